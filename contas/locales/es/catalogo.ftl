# Tavrel Account Recovery: textos del catálogo de servicios, de los campos de la ficha de recuperación y del chequeo.
# Idioma: es (español).
# Reglas: todos los idiomas tienen las mismas claves, en el mismo orden y con las mismas variables.
# Solo mensajes: sin términos, atributos, referencias a otros mensajes ni funciones.
# Este archivo no tiene placeables: cada texto es una línea de texto simple.
# Claves en minúsculas con guiones; un identificador escribe "_" como "-" (dois_fatores da dois-fatores).
# Los pasos y los consejos se numeran desde 1, sin saltar números; el pt-BR decide cuántos aparecen.
# El producto se escribe "Tavrel Account Recovery" y la empresa "Tavrel System".

## Servicios: prov-<servicio>-inclui, -senha-N, -dois-fatores-N, -invadida-N, -dica-N y -prazo

prov-google-inclui = Gmail, YouTube, Google Fotos, Android
prov-google-senha-1 = Abre la página oficial de recuperación de Google en el equipo o el teléfono que más usas para entrar en esta cuenta, en casa o en el trabajo, donde sueles iniciar sesión.
prov-google-senha-2 = Escribe el correo o el teléfono de la cuenta y responde a lo que Google te pregunte. Cuando te pida la última contraseña que recuerdes, usa la de tu ficha, aunque sea antigua.
prov-google-senha-3 = Si Google envía un código a tu teléfono o correo de recuperación, usa el código que recibiste. Nunca le pases ese código a nadie.
prov-google-senha-4 = Si aparece «Probar otra manera», recorre las opciones hasta llegar a una que puedas responder. Sin prisa: demasiados intentos a ciegas pueden retrasar la revisión.
prov-google-senha-5 = Cuando entres, cambia la contraseña, revisa el teléfono y el correo de recuperación y genera nuevos códigos de respaldo para guardarlos en la caja fuerte.
prov-google-dois-fatores-1 = Si perdiste el teléfono de la verificación en dos pasos, prueba primero con un código de respaldo (los 8 dígitos guardados en la caja fuerte o impresos).
prov-google-dois-fatores-2 = Sin códigos, usa «Probar otra manera» en la pantalla de inicio de sesión: Google puede ofrecerte otro teléfono con la sesión iniciada en la cuenta, una llave de acceso o el teléfono de recuperación.
prov-google-dois-fatores-3 = Si nada funciona, haz la recuperación de la cuenta desde un dispositivo y un lugar que ya hayas usado antes. Es la señal que más cuenta a tu favor.
prov-google-invadida-1 = Intenta entrar y cambiar la contraseña en la página oficial de recuperación. Si el intruso cambió el teléfono o el correo de recuperación, Google todavía puede aceptar los datos antiguos durante un tiempo.
prov-google-invadida-2 = Cuando entres, abre la Revisión de seguridad y cierra la sesión en todos los dispositivos que no reconozcas.
prov-google-invadida-3 = En Gmail, mira en Configuración si hay reenvío automático, filtros o respuestas automáticas que no creaste, y bórralos.
prov-google-invadida-4 = Revisa las aplicaciones con acceso a la cuenta y quita las que no conozcas.
prov-google-invadida-5 = Cambia la contraseña de los demás servicios que usaban la misma contraseña, empezando por los que manejan dinero (banco, tiendas).
prov-google-dica-1 = Google compara la solicitud con tu historial: un dispositivo, una red y una ciudad conocidos pesan mucho.
prov-google-dica-2 = Evita varios intentos seguidos desde dispositivos distintos. Si no funcionó, espera un día y vuelve a intentarlo desde tu dispositivo de siempre.
prov-google-prazo = Puede ser inmediato si llega el código; si Google necesita revisar la solicitud, la respuesta puede tardar unos días.

prov-microsoft-inclui = Outlook.com, Hotmail, Xbox, Skype, OneDrive, Windows
prov-microsoft-senha-1 = Abre la página oficial de restablecimiento de contraseña de Microsoft, a ser posible en un dispositivo y una red que ya hayas usado con esta cuenta.
prov-microsoft-senha-2 = Escribe el correo, el teléfono o el nombre de Skype de la cuenta y elige dónde recibir el código de seguridad: el correo alternativo, el teléfono o la aplicación Microsoft Authenticator.
prov-microsoft-senha-3 = Escribe el código que recibiste y crea una contraseña nueva que nunca hayas usado en esta cuenta.
prov-microsoft-senha-4 = Si no puedes recibir ningún código, elige la opción que indica que no tienes ninguno de esos medios y completa el formulario oficial de recuperación, con un correo de contacto al que puedas acceder y que no sea la cuenta bloqueada.
prov-microsoft-senha-5 = En el formulario, responde todo lo que puedas con tu ficha: contraseñas antiguas, asuntos de correos enviados, contactos y compras. Si la respuesta es negativa, puedes volver a enviar el formulario con más detalles, hasta dos veces al día.
prov-microsoft-dois-fatores-1 = Si perdiste el teléfono con Authenticator o con los códigos, elige otra forma de verificación en la pantalla de inicio de sesión: el correo alternativo, otro teléfono u otro dispositivo con la sesión iniciada.
prov-microsoft-dois-fatores-2 = Si guardaste el código de recuperación de 25 caracteres, úsalo para entrar: quita la información de seguridad antigua para que puedas añadir la nueva. Después genera un código nuevo y guárdalo en la caja fuerte.
prov-microsoft-dois-fatores-3 = Sin nada de esto, usa el formulario oficial de recuperación. Cuando se reemplaza toda la información de seguridad, Microsoft espera 30 días antes de aplicar el cambio, para proteger la cuenta.
prov-microsoft-invadida-1 = Intenta entrar; si la contraseña ya no funciona, restablécela en la página oficial. Si Microsoft bloqueó la cuenta por actividad inusual, sigue las instrucciones de la pantalla para desbloquearla con un código por SMS.
prov-microsoft-invadida-2 = Si el intruso cambió la información de seguridad, usa cuanto antes el formulario de recuperación, con un correo de contacto distinto de la cuenta bloqueada.
prov-microsoft-invadida-3 = Cuando entres, abre la página de actividad reciente, marca como «No fui yo» los accesos que no reconozcas y revisa la información de seguridad.
prov-microsoft-invadida-4 = En Outlook, revisa el reenvío, las reglas de la bandeja de entrada y las respuestas automáticas, y borra lo que no creaste. Después activa la verificación en dos pasos.
prov-microsoft-dica-1 = El formulario compara tus respuestas con lo que Microsoft sabe: los asuntos exactos de correos recientes y las direcciones completas de tus contactos cuentan mucho.
prov-microsoft-dica-2 = Completa el formulario desde un dispositivo y una red que ya hayas usado con la cuenta, y responde incluso lo que solo recuerdes más o menos.
prov-microsoft-prazo = El código llega en minutos; Microsoft suele responder al formulario en un plazo de 24 horas, y un cambio de toda la información de seguridad tarda 30 días.

prov-apple-inclui = iCloud, iPhone, iPad, Mac, App Store, Apple Music
prov-apple-senha-1 = Si tienes un iPhone, iPad o Mac con la sesión iniciada en la cuenta, restablece la contraseña en él, en Ajustes, en tu nombre, en Inicio de sesión y seguridad: es el camino más rápido.
prov-apple-senha-2 = Sin un dispositivo tuyo, usa la app Soporte de Apple en el iPhone o iPad de un familiar o amigo, en la opción para restablecer la contraseña, o ve a un Apple Store y pide usar un dispositivo de la tienda.
prov-apple-senha-3 = En un equipo, entra en iforgot.apple.com escribiendo tú mismo la dirección, e indica el correo o el teléfono de tu cuenta de Apple.
prov-apple-senha-4 = Si no puedes confirmar el número de confianza ni un dispositivo, inicia la recuperación de la cuenta y espera el mensaje de Apple. Si configuraste un contacto de recuperación, esa persona puede darte un código.
prov-apple-dois-fatores-1 = Pide a tu operador una SIM nueva con el mismo número: el código puede llegar por SMS o llamada al número de confianza.
prov-apple-dois-fatores-2 = Si creaste una clave de recuperación, la necesitarás junto con un dispositivo o número de confianza: sin ella, Apple no puede devolverte el acceso.
prov-apple-dois-fatores-3 = Si no tienes el número, ningún dispositivo ni la clave, inicia la recuperación de la cuenta en iforgot.apple.com y apaga los demás dispositivos con la sesión iniciada en la cuenta hasta que termine.
prov-apple-invadida-1 = Intenta entrar o restablecer la contraseña cuanto antes; si lo consigues, cambia la contraseña y revisa el correo y los números de teléfono de confianza.
prov-apple-invadida-2 = En Inicio de sesión y seguridad, quita los teléfonos y correos que no sean tuyos, y en la lista de dispositivos quita los que no reconozcas.
prov-apple-invadida-3 = Si no puedes entrar, inicia la recuperación de la cuenta y contacta con el Soporte de Apple solo desde el sitio web o la app oficiales de Apple.
prov-apple-invadida-4 = Revisa Buscar, la función de compartir y los métodos de pago, y mira en el historial de compras si hay algo que no compraste.
prov-apple-dica-1 = No vuelvas a iniciar la recuperación de la cuenta una y otra vez: cada solicitud nueva puede reiniciar el período de espera.
prov-apple-dica-2 = Durante la espera, evita usar el dispositivo desde el que hiciste la solicitud en el navegador y mantén activo el número de confianza: Apple envía ahí las instrucciones.
prov-apple-prazo = Con un dispositivo o un código tarda minutos; la recuperación de la cuenta puede tardar varios días o más, y, en un plazo de 72 horas, Apple te avisa por correo de cuándo podrás volver a entrar.

prov-whatsapp-inclui = Chats, grupos, llamadas, WhatsApp Web
prov-whatsapp-senha-1 = WhatsApp no tiene contraseña: se entra con el número de teléfono y el código de 6 dígitos que llega por SMS o llamada.
prov-whatsapp-senha-2 = Instala WhatsApp en el teléfono con la SIM de la cuenta y escribe el número y el código. Nunca le pases ese código a nadie, ni siquiera a tu familia.
prov-whatsapp-senha-3 = Si perdiste la SIM o el teléfono, antes que nada pide a tu operador que bloquee la línea y emita una SIM nueva con el mismo número.
prov-whatsapp-senha-4 = Si la app te pide el PIN de la verificación en dos pasos y lo olvidaste, toca «¿Olvidaste tu PIN?» para recibir un enlace por correo, si registraste uno.
prov-whatsapp-dois-fatores-1 = Sin el PIN y sin correo registrado, WhatsApp te hace esperar 7 días para registrar el número sin el PIN; los mensajes pendientes pueden perderse.
prov-whatsapp-dois-fatores-2 = Para recibir el código por SMS, la línea tiene que funcionar: pide a tu operador una SIM nueva con el mismo número y úsala en un teléfono de confianza.
prov-whatsapp-invadida-1 = Entra en WhatsApp con tu número y escribe el código de 6 dígitos del SMS: así la otra persona queda desconectada al instante.
prov-whatsapp-invadida-2 = Si la app te pide un PIN que no creaste, el intruso activó la verificación en dos pasos: tendrás que esperar 7 días, pero ya quedó desconectado.
prov-whatsapp-invadida-3 = Avisa a tu familia y a tus amigos de que alguien puede estar usando tu nombre en chats y grupos para pedir dinero.
prov-whatsapp-invadida-4 = Cuando entres, abre Dispositivos vinculados y cierra la sesión en todos los equipos que no reconozcas.
prov-whatsapp-invadida-5 = Si no puedes volver a entrar, escribe a WhatsApp desde la página oficial de contacto, con «Perdido/Robado: Por favor, desactiven mi cuenta» y el número completo con el código del país.
prov-whatsapp-dica-1 = El soporte de WhatsApp nunca pide el código del SMS ni el PIN: quien te los pida, aunque use el nombre de un amigo, es un estafador.
prov-whatsapp-dica-2 = Activa la verificación en dos pasos con un PIN y un correo de recuperación, y guarda el PIN en la caja fuerte.
prov-whatsapp-prazo = Es inmediato cuando llega el código del SMS; sin el PIN, la espera es de 7 días.

prov-instagram-inclui = Perfil, publicaciones, mensajes directos, Threads
prov-instagram-senha-1 = En la pantalla de inicio de sesión, toca «¿Olvidaste tu contraseña?» e indica el nombre de usuario, el correo o el teléfono de la cuenta.
prov-instagram-senha-2 = Elige dónde recibir el enlace o el código: el correo o el teléfono de la cuenta. Abre el enlace en el mismo dispositivo desde el que hiciste la solicitud.
prov-instagram-senha-3 = Si ya no tienes acceso a ellos, sigue la ayuda que ofrece la app en esa pantalla: Instagram puede pedirte una selfie en vídeo o enviar un código al correo que usaste al crear la cuenta.
prov-instagram-dois-fatores-1 = Si perdiste el teléfono con la app de autenticación o los SMS, usa uno de los códigos de respaldo guardados en la caja fuerte.
prov-instagram-dois-fatores-2 = Sin códigos, elige «Probar otra manera» en la pantalla del código y confirma tu identidad como te lo ofrezca Instagram, desde un dispositivo en el que ya hayas iniciado sesión.
prov-instagram-invadida-1 = Busca en tu correo el mensaje de security@mail.instagram.com sobre el cambio de correo: trae un enlace para deshacer el cambio y proteger la cuenta.
prov-instagram-invadida-2 = Si no puedes entrar, abre instagram.com/hacked en el dispositivo que sueles usar y sigue los pasos para confirmar que la cuenta es tuya.
prov-instagram-invadida-3 = Instagram puede pedirte una selfie en vídeo girando la cabeza, para compararla con las fotos de la cuenta; hazlo solo en la app oficial.
prov-instagram-invadida-4 = Cuando entres, cambia la contraseña, quita los dispositivos desconocidos en el Centro de cuentas y revisa las apps, el correo y el teléfono de la cuenta.
prov-instagram-dica-1 = Nadie de Instagram envía mensajes directos pidiendo tu contraseña o un código, ni ofreciendo la insignia de verificación.
prov-instagram-dica-2 = Haz la solicitud desde el teléfono y la red que usas siempre: un dispositivo conocido cuenta a tu favor.
prov-instagram-prazo = El enlace o el código llega en minutos; una revisión con selfie en vídeo suele tardar unos días.

prov-facebook-inclui = Perfil, Messenger, Marketplace, páginas
prov-facebook-senha-1 = Abre la página oficial de búsqueda de cuentas de Facebook y encuentra tu cuenta por el correo, el teléfono, el nombre o el nombre de usuario.
prov-facebook-senha-2 = Elige recibir un código por correo o SMS, escríbelo y crea una contraseña nueva.
prov-facebook-senha-3 = Si ya no tienes ese correo o número, elige la opción que indica que no tienes acceso a ellos y sigue lo que te ofrezca Facebook, como una selfie en vídeo o un código enviado a una dirección que ya usaste.
prov-facebook-dois-fatores-1 = Usa un código de recuperación de la caja fuerte o aprueba el inicio de sesión desde otro dispositivo en el que todavía tengas la sesión iniciada.
prov-facebook-dois-fatores-2 = Sin códigos ni otro dispositivo, elige «Probar otra manera» en la pantalla del código y sigue la confirmación de identidad que te ofrezca Facebook.
prov-facebook-invadida-1 = Busca el correo de security@facebookmail.com sobre el cambio de correo o de contraseña y usa su enlace para deshacer el cambio y proteger la cuenta.
prov-facebook-invadida-2 = Si no puedes entrar, abre facebook.com/hacked y sigue los pasos para proteger la cuenta.
prov-facebook-invadida-3 = Cuando entres, cambia la contraseña, cierra las sesiones que no reconozcas y revisa el correo, el teléfono y las apps conectadas a la cuenta.
prov-facebook-invadida-4 = Borra las publicaciones y los mensajes que envió el intruso, y avisa a tus amigos para que no envíen dinero ni códigos.
prov-facebook-dica-1 = Para saber si un correo vino de verdad de Facebook, búscalo en la lista de correos recientes de Facebook en la configuración de seguridad.
prov-facebook-dica-2 = Inténtalo desde el dispositivo y el lugar donde sueles iniciar sesión: Facebook los reconoce y te ofrece más opciones.
prov-facebook-prazo = El código llega en minutos; una confirmación de identidad puede tardar unos días.

prov-tiktok-inclui = Perfil, vídeos, mensajes, LIVE
prov-tiktok-senha-1 = En la pantalla de inicio de sesión, toca «¿Olvidaste tu contraseña?» y elige el teléfono o el correo para recibir el código.
prov-tiktok-senha-2 = Escribe el código y crea una contraseña nueva. Si te registraste con Google, Apple o Facebook, entra con esa cuenta.
prov-tiktok-dois-fatores-1 = Si perdiste el dispositivo que recibe los códigos, prueba las otras formas de verificación que TikTok ofrece en la pantalla del código, como el correo o el SMS.
prov-tiktok-dois-fatores-2 = Si no tienes ninguna forma de verificación, usa la ayuda de la pantalla de inicio de sesión para contactar con el soporte, desde el dispositivo que sueles usar, y sigue la respuesta.
prov-tiktok-invadida-1 = Intenta restablecer la contraseña cuanto antes con el teléfono o el correo; si el intruso los cambió, contacta con el soporte desde la opción «Informar de un problema» de la app y di que hackearon la cuenta.
prov-tiktok-invadida-2 = Cuando entres, cambia la contraseña, revisa el correo y el teléfono y quita los dispositivos desconocidos en Configuración, Seguridad.
prov-tiktok-invadida-3 = Borra los vídeos y mensajes que no publicaste y activa la verificación en dos pasos.
prov-tiktok-dica-1 = El soporte puede preguntarte la fecha en que creaste la cuenta, el dispositivo que usabas y los últimos vídeos que publicaste: anótalo todo en tu ficha.
prov-tiktok-prazo = El código llega en minutos; una revisión del soporte suele tardar unos días.

prov-x-inclui = Perfil, posts, mensajes directos
prov-x-senha-1 = Abre la página oficial de restablecimiento de contraseña de X e indica el correo, el teléfono o el nombre de usuario de la cuenta.
prov-x-senha-2 = Recibe el código por correo o SMS, escríbelo y crea una contraseña nueva que no uses en ningún otro sitio.
prov-x-dois-fatores-1 = Si perdiste el dispositivo de la autenticación en dos fases, entra con uno de los códigos de respaldo guardados en la caja fuerte.
prov-x-dois-fatores-2 = Sin códigos de respaldo, haz una solicitud con el formulario de acceso a la cuenta del Centro de ayuda oficial; sin ellos, es posible que X no pueda devolverte el acceso.
prov-x-invadida-1 = Pide de inmediato el restablecimiento de la contraseña; si el intruso cambió el correo, busca en el correo antiguo el mensaje de X sobre el cambio.
prov-x-invadida-2 = Si no puedes entrar, denuncia la cuenta hackeada con el formulario oficial del Centro de ayuda.
prov-x-invadida-3 = Cuando entres, revoca el acceso de las apps que no conozcas, revisa las sesiones, cambia la contraseña y activa la autenticación en dos fases.
prov-x-dica-1 = Guarda el código de respaldo en la caja fuerte: sin él y sin el dispositivo, recuperar una cuenta con autenticación en dos fases es muy difícil.
prov-x-prazo = El código llega en minutos; una solicitud al Centro de ayuda puede tardar desde unos días hasta unas semanas.

prov-yahoo-inclui = Yahoo Mail, Yahoo Noticias, Flickr
prov-yahoo-senha-1 = Abre la página oficial de ayuda para iniciar sesión de Yahoo e indica el correo o el teléfono de la cuenta.
prov-yahoo-senha-2 = Recibe el código en el teléfono o el correo de recuperación, escríbelo y crea una contraseña nueva.
prov-yahoo-dois-fatores-1 = Si perdiste el teléfono o la app de autenticación, elige otra forma en la pantalla de verificación, como el correo de recuperación, y actualiza la seguridad de la cuenta cuando entres.
prov-yahoo-invadida-1 = Restablece la contraseña en la página oficial; cuando entres, revisa la página de actividad reciente y cierra las sesiones que no reconozcas.
prov-yahoo-invadida-2 = En Yahoo Mail, revisa el reenvío, los filtros y el correo y el teléfono de recuperación, y quita lo que no añadiste tú.
prov-yahoo-dica-1 = Yahoo no recupera cuentas por teléfono ni pide tu contraseña; los números que ofrecen ese servicio son una estafa.
prov-yahoo-prazo = Es inmediato, en cuanto el código llega al teléfono o al correo de recuperación.

prov-linkedin-inclui = Perfil profesional, contactos, mensajes, empleos
prov-linkedin-senha-1 = Abre la página oficial de restablecimiento de contraseña de LinkedIn e indica el correo o el teléfono de la cuenta.
prov-linkedin-senha-2 = Usa el enlace o el código que llegue y crea una contraseña nueva; si ya no tienes ese correo o teléfono, pide ayuda en el Centro de ayuda y ten a mano un documento de identidad con foto.
prov-linkedin-dois-fatores-1 = Si perdiste el teléfono de la verificación en dos pasos, usa el código de recuperación, si lo guardaste, o pide ayuda en el Centro de ayuda oficial; LinkedIn puede pedirte un documento de identidad con foto.
prov-linkedin-invadida-1 = Restablece la contraseña de inmediato; si no puedes, denuncia la cuenta hackeada con el formulario oficial del Centro de ayuda.
prov-linkedin-invadida-2 = Cuando entres, cierra todas las sesiones, revisa el correo y el teléfono y activa la verificación en dos pasos.
prov-linkedin-dica-1 = Envía el documento solo desde tu propia solicitud en el Centro de ayuda, nunca por mensaje o correo a quien se ofrezca a ayudarte.
prov-linkedin-prazo = El enlace llega en minutos; una comprobación con documento puede tardar unos días.

prov-steam-inclui = Biblioteca de juegos, inventario, Monedero de Steam
prov-steam-senha-1 = Abre la página oficial de ayuda de Steam para problemas al iniciar sesión e indica que olvidaste el nombre de la cuenta o la contraseña.
prov-steam-senha-2 = Indica el correo o el teléfono de la cuenta y usa el código para restablecer la contraseña. Si no tienes acceso a ellos, pide ayuda al Soporte de Steam en esa misma página.
prov-steam-dois-fatores-1 = Si perdiste el teléfono con el autenticador móvil de Steam Guard, usa el código de revocación (empieza por R) para quitarlo.
prov-steam-dois-fatores-2 = Sin ese código, elige la opción de teléfono perdido en la ayuda de Steam y sigue los pasos; pueden pedirte comprobantes de compra.
prov-steam-invadida-1 = Intenta restablecer la contraseña; si el intruso cambió el correo, abre una solicitud al Soporte de Steam desde la página oficial de ayuda, con pruebas de que la cuenta es tuya.
prov-steam-invadida-2 = Cuando entres, retira la autorización a todos los demás dispositivos, revisa Steam Guard y el correo, y revoca las claves de API que no creaste.
prov-steam-dica-1 = El soporte acepta como prueba la clave de producto de un juego, recibos y los últimos dígitos de la tarjeta usada en las compras: anótalo todo en tu ficha.
prov-steam-prazo = El código llega en minutos; una solicitud al Soporte de Steam suele tardar desde unas horas hasta unos días.

prov-govbr-inclui = Meu INSS, cartera de trabajo digital, permiso de conducir digital, Receita Federal
prov-govbr-senha-1 = En la página de inicio de sesión de gov.br, escribe tu CPF y elige «Esqueci minha senha» (olvidé mi contraseña).
prov-govbr-senha-2 = Elige cómo confirmar tu identidad: reconocimiento facial en la app gov.br, el sitio web o la app de un banco autorizado, o un código por correo o SMS.
prov-govbr-senha-3 = Crea una contraseña nueva. Recuperarla por correo o SMS puede bajar el nivel de la cuenta (oro o plata); después puedes volver a subirlo desde la app.
prov-govbr-dois-fatores-1 = El código de la verificación en dos pasos está en la app gov.br: instala la app en el teléfono nuevo e inicia sesión; si no puedes, usa «Esqueci minha senha» con reconocimiento facial o un banco autorizado.
prov-govbr-invadida-1 = Recupera la contraseña cuanto antes con «Esqueci minha senha» en la página de inicio de sesión de gov.br, preferiblemente con reconocimiento facial o un banco autorizado.
prov-govbr-invadida-2 = Cuando entres, revisa los dispositivos conectados en la app gov.br, activa la verificación en dos pasos y consulta el Registrato del Banco Central de Brasil para ver si abrieron préstamos o cuentas a tu nombre.
prov-govbr-dica-1 = gov.br nunca pide tu contraseña ni códigos por teléfono, SMS o WhatsApp; los mensajes así son una estafa.
prov-govbr-prazo = Es inmediato con la app, el banco, el correo o el SMS; una solicitud al servicio de atención puede tardar unos días.

## Campos de la ficha de recuperación: campo-<campo> y campo-<campo>-ajuda

campo-identificador = Correo, teléfono o nombre de usuario de la cuenta
campo-identificador-ajuda = Exactamente como lo escribes para entrar.
campo-senha-antiga = Contraseñas antiguas que recuerdas
campo-senha-antiga-ajuda = Una por línea, de la más reciente a la más antigua. No es la contraseña actual de otra cuenta: es la que usabas en esta.
campo-telefone-recuperacao = Teléfono de recuperación
campo-telefone-recuperacao-ajuda = El número registrado en la cuenta, aunque ya no tengas la SIM.
campo-email-recuperacao = Correo de recuperación
campo-email-recuperacao-ajuda = El correo alternativo registrado en la cuenta.
campo-data-criacao = Cuándo creaste la cuenta
campo-data-criacao-ajuda = Mes y año, aunque sean aproximados. Un correo de bienvenida antiguo ayuda a averiguarlo.
campo-dispositivo-habitual = Dispositivo desde el que sueles entrar
campo-dispositivo-habitual-ajuda = Ej.: portátil de casa, teléfono Samsung. Haz la solicitud desde él, si puedes.
campo-local-habitual = Ciudad y red habituales
campo-local-habitual-ajuda = Ej.: Sevilla, internet de casa. Los servicios lo comparan con tu historial.
campo-codigos-backup = Códigos de respaldo
campo-codigos-backup-ajuda = Los códigos de un solo uso que te dio el servicio cuando activaste la verificación en dos pasos.
campo-chave-recuperacao = Clave o código de recuperación
campo-chave-recuperacao-ajuda = Apple: clave de 28 caracteres. Microsoft: código de 25 caracteres.
campo-contato-recuperacao = Contacto de recuperación
campo-contato-recuperacao-ajuda = La persona de confianza que puede generar un código para ti (Apple).
campo-nome-cadastro = Nombre y fecha de nacimiento de la cuenta
campo-nome-cadastro-ajuda = Tal como están en la cuenta, aunque no coincidan con los reales.
campo-assuntos-emails = Asuntos de correos que enviaste
campo-assuntos-emails-ajuda = Uno por línea, exactos, de mensajes enviados hace poco desde esa cuenta.
campo-contatos-frequentes = Personas con las que te escribes por correo
campo-contatos-frequentes-ajuda = Direcciones completas, una por línea.
campo-compras = Compras hechas con la cuenta
campo-compras-ajuda = Tienda, fecha e importe. De la tarjeta, solo la marca y los últimos 4 dígitos.
campo-email-cadastro-original = Correo usado al crear la cuenta
campo-email-cadastro-original-ajuda = Si cambiaste de correo después, el original también ayuda.
campo-numero-chip = La SIM del número de la cuenta
campo-numero-chip-ajuda = Si tienes la SIM, si funciona y de qué operador es.
campo-selfie-video = Selfie en vídeo
campo-selfie-video-ajuda = Algunos servicios piden un vídeo de tu cara para compararlo con las fotos de la cuenta. Hazlo solo en la app oficial.
campo-documento = Documento de identidad con foto
campo-documento-ajuda = Algunos servicios piden verificarlo. Envíalo solo por el canal oficial; el programa no guarda el documento.
campo-protocolo = Números de solicitud y de caso
campo-protocolo-ajuda = Anota cada solicitud que hagas, con la fecha, para no repetirla en vano.

## Elementos del chequeo: item-<elemento> e item-<elemento>-por-que

item-dois-fatores = Verificación en dos pasos activada
item-dois-fatores-por-que = Aunque tengan la contraseña, nadie entra sin el segundo paso.
item-telefone = Teléfono de recuperación actualizado
item-telefone-por-que = Es el camino más rápido para recibir el código cuando olvidas la contraseña.
item-email-recuperacao = Correo de recuperación al que aún puedes acceder
item-email-recuperacao-por-que = Un correo viejo y olvidado no sirve de nada en un apuro.
item-codigos = Códigos de respaldo guardados
item-codigos-por-que = Te salvan cuando desaparece el teléfono de la verificación. Guárdalos en la caja fuerte o imprímelos.
item-chave-acesso = Llave de acceso (passkey) creada
item-chave-acesso-por-que = Entras con el desbloqueo del teléfono o del equipo, sin contraseña que se pueda filtrar.
item-chave-recuperacao = Clave o código de recuperación guardado
item-chave-recuperacao-por-que = En Apple, si la clave existe, es obligatoria para recuperar la cuenta.
item-contato-recuperacao = Contacto de recuperación configurado
item-contato-recuperacao-por-que = Una persona de confianza puede generar un código para ti.
item-revisar-dispositivos = Dispositivos y sesiones revisados
item-revisar-dispositivos-por-que = Cierra la sesión en los dispositivos que ya no usas y en los que no reconoces.
item-senha-unica = Contraseña que no usas en ningún otro sitio
item-senha-unica-por-que = Cuando se filtran los datos de un sitio, los estafadores prueban la misma contraseña en todos los demás.
item-email-seguro = El correo de la cuenta también está protegido
item-email-seguro-por-que = Quien entra en tu correo puede cambiar la contraseña de tus redes sociales.
item-contato-heranca = Contacto de legado o de cuenta inactiva
item-contato-heranca-por-que = Indica qué pasa con la cuenta si te ocurre algo.
item-pin-whatsapp = Verificación en dos pasos (PIN) de WhatsApp
item-pin-whatsapp-por-que = Impide que alguien registre tu número en otro teléfono.
item-pin-chip = PIN de la SIM del teléfono
item-pin-chip-por-que = Si te roban el teléfono, no pueden usar la SIM para recibir tus códigos.
item-backup-conversas = Copia de seguridad de los chats activada
item-backup-conversas-por-que = Sin copia de seguridad, los chats no vuelven cuando reinstalas la app.
