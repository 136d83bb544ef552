# Tavrel Account Recovery: textos de las pantallas (barra de título, menú lateral, guía, caja fuerte y cuentas, panel de la cuenta, búsqueda de pruebas, cuenta hackeada, datos de ejemplo).
# Idioma: es (español).
# Reglas: los nueve idiomas tienen las mismas claves, en el mismo orden, con las mismas variables; ninguna clave repite una de contas.ftl o catalogo.ftl.
# Solo mensajes: sin términos, atributos, referencias a otros mensajes, funciones ni literales de texto.
# En una frase con un número, $n elige la variante y $qtd es el mismo número ya escrito con las cifras del idioma; $n nunca se muestra.
# Claves en minúsculas con guiones, que empiezan por un prefijo por pantalla.
# El producto se escribe "Tavrel Account Recovery" y la empresa "Tavrel System".

## Barra de título

tb-selo = Solo canales oficiales · nunca te pedimos la contraseña
tb-idioma = Idioma
tb-tema = Tema claro/oscuro
tb-trancar = Bloquear la caja fuerte
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Cerrar

## Botones comunes

abrir = Abrir
cancelar = Cancelar
copiar = Copiar
copiada = Copiado
mostrar = Mostrar
esconder = Ocultar
dialogo-cofre = Caja fuerte de Tavrel Account Recovery

## Menú lateral

rail-titulo = Qué necesitas
nav-guia = Recuperar una cuenta
nav-guia-sub = Paso a paso oficial
nav-contas = Mis cuentas
nav-contas-sub = Caja fuerte, ficha y chequeo
nav-contas-abertas =
    { $n ->
        [one] { $qtd } cuenta · caja fuerte abierta
       *[other] { $qtd } cuentas · caja fuerte abierta
    }
nav-provas = Buscar pruebas en el equipo
nav-provas-sub = Correos antiguos y recibos
nav-invadida = Cuenta hackeada
nav-invadida-sub = Qué hacer ahora
rail-ajuda-titulo = Solo para tus propias cuentas
rail-ajuda = El programa nunca inicia sesión en ninguna cuenta: te muestra el camino oficial y organiza tus pruebas.
rail-versao = Versión { $versao }

## Recuperar una cuenta

guia-titulo = ¿Qué cuenta quieres recuperar?
guia-lead = Elige el servicio. El programa te muestra el camino oficial, lo que te pedirá el servicio y cómo responder. Siempre es el propio servicio quien decide si te devuelve el acceso.
guia-outro-sub = Banco, tienda, streaming, juego…
guia-rodape = Enlaces oficiales verificados el { $data }. El programa nunca inicia sesión en las cuentas.
guia-outro-eyebrow = Recuperar una cuenta · otro servicio
guia-outro-titulo = Cómo encontrar el camino oficial
guia-outro-1 = Escribe la dirección del servicio en el navegador o abre la aplicación oficial. No uses para esto enlaces de anuncios, mensajes o correos.
guia-outro-2 = En la pantalla de inicio de sesión, busca «¿Olvidaste tu contraseña?», «No puedo iniciar sesión» o «¿Necesitas ayuda?».
guia-outro-3 = Bancos y tarjetas: llama al número que aparece en el reverso de la tarjeta o ve a una sucursal. Tu banco nunca te pide la contraseña completa ni un código por teléfono.
guia-outro-4 = Antes de responder, reúne lo que pueda demostrar que la cuenta es tuya: correos antiguos del servicio, recibos y extractos. La búsqueda de pruebas te ayuda con eso.
guia-outro-5 = Anota cada solicitud y cada número de caso. Si no funcionó, espera la respuesta antes de abrir otra solicitud.
guia-outro-golpe = Nadie puede «desbloquear» desde fuera la cuenta de otra persona. Quien lo ofrece, normalmente cobrando por adelantado, intenta estafarte.
guia-outros = Otros servicios
guia-montar = Preparar la ficha de esta cuenta
guia-pergunta = Lo que { $servico } suele pedir
guia-so-oficial = Los botones solo abren el sitio web oficial de { $servico }.
sit-senha = Olvidé la contraseña
sit-senha-sub = o el correo y el teléfono cambiaron
sit-dois-fatores = Perdí el teléfono o el código
sit-dois-fatores-sub = de la verificación en dos pasos
sit-invadida = Alguien entró en la cuenta
sit-invadida-sub = cambió la contraseña o la está usando
papel-abrir-recuperacao = Abrir la página oficial de recuperación
papel-formulario = Formulario oficial de recuperación
papel-ajuda = Ayuda oficial
papel-espera = Sobre el período de espera
papel-dicas = Consejos oficiales
papel-ajuda-dois-fatores = Ayuda oficial sobre la verificación en dos pasos
papel-codigos = Sobre los códigos de respaldo
papel-chave = Sobre la clave de recuperación
papel-recuperacao = Página oficial de recuperación
papel-abrir-invadida = Abrir la página oficial para cuentas hackeadas
papel-seguranca = Página de seguridad de la cuenta
papel-contato = Contacto oficial

## Mis cuentas: la caja fuerte

cofre-senha-errada = La contraseña de la caja fuerte es incorrecta. Comprueba si tienes activado el Bloq Mayús.
cofre-senha-fraca = La contraseña de la caja fuerte debe tener al menos { $minimo } caracteres. Una frase que solo tú conozcas funciona bien.
cofre-ja-existe = Aquí ya hay una caja fuerte. Abre la caja fuerte que ya existe o elige otro lugar.
cofre-sem-declaracao = Marca la confirmación de que las cuentas son tuyas.
cofre-senhas-diferentes = Las dos contraseñas no coinciden.
cofre-criar-titulo = Crea tu caja fuerte
cofre-abrir-titulo = Abre tu caja fuerte
cofre-criar-lead = La caja fuerte guarda tus cuentas, lo que recuerdas de ellas (contraseñas antiguas, teléfonos, fechas) y tus códigos de respaldo. Se queda solo en tu equipo, cifrada con una contraseña que solo tú conoces.
cofre-abrir-lead = Escribe la contraseña de la caja fuerte. Se bloquea sola tras 10 minutos sin uso.
cofre-repita = Repite la contraseña
cofre-senha-dica = Al menos 10 caracteres. Una frase que solo tú conozcas funciona bien. Anótala en papel y guárdala: sin ella nadie puede abrir la caja fuerte, ni siquiera Tavrel System.
cofre-declaracao-b = Solo guardaré y recuperaré mis propias cuentas,
cofre-declaracao = o las de alguien que me pidió ayuda y está conmigo, con su autorización. Sé que el programa no inicia sesión en las cuentas y que entrar en la cuenta de otra persona sin permiso es un delito.
cofre-em = Caja fuerte en
cofre-onde-criar = Dónde crear la caja fuerte (puede ser una memoria USB)
cofre-outro-lugar = Crearla en otro lugar (memoria USB)
cofre-ja-tenho = Ya tengo una caja fuerte
cofre-abrir-um = Abrir una caja fuerte
cofre-abrir-outro = Abrir otra caja fuerte
cofre-criar-novo = Crear una caja fuerte nueva
cofre-rodape = Cifrado XChaCha20-Poly1305 con clave Argon2id. Nada sale del equipo.
cofre-criar = Crear la caja fuerte
contas-titulo = Cuentas en la caja fuerte
contas-vazio = Todavía no hay cuentas. Empieza por la que quieres recuperar o por las más importantes (primero el correo).
contas-adicionar = Añadir cuenta
contas-escolha = Elige una cuenta para ver su ficha y su chequeo.
contas-onde = La caja fuerte se queda en tu equipo, cifrada con tu contraseña:

## Nueva cuenta

nova-eyebrow = Nueva cuenta
nova-titulo = ¿Qué cuenta va a la caja fuerte?
nova-servico = Servicio
nova-nome-servico = Nombre del servicio
nova-nome-servico-ex = Ej.: banco, tienda, streaming
nova-identificador = Correo, teléfono o nombre de usuario de la cuenta
nova-apelido = Cómo llamas a esta cuenta (opcional)
nova-apelido-ex = Ej.: Gmail personal, Instagram de la tienda
nova-guardar = Guardar en la caja fuerte
nova-conta-padrao = Cuenta

## Una cuenta: ficha, chequeo y notas (claves folha-: el botón de la hoja de emergencia; claves senha-: el cambio de la contraseña de la caja fuerte)

det-aba-ficha = Ficha
det-aba-checkup = Chequeo { $feitos }/{ $total }
det-ficha-lead = Anota lo que recuerdes, en el orden en que { $servico } suele pedirlo. Cuando rellenes el formulario oficial, solo tienes que copiar de aquí. Si no te acuerdas, déjalo en blanco: un dato equivocado estorba más que ayuda.
det-no-cofre = en la caja fuerte
det-ja-sei = Sé hacerlo si el servicio lo pide.
det-todos-campos = Mostrar todos los campos
det-provas =
    { $n ->
        [one] { $qtd } correo o archivo que menciona esta cuenta se incluye en la ficha guardada.
       *[other] { $qtd } correos y archivos que mencionan esta cuenta se incluyen en la ficha guardada.
    }
det-ficha-titulo = Ficha para el formulario oficial
det-ficha-sub = Un archivo para abrir junto al formulario o para imprimir: qué responder, los enlaces oficiales y los pasos.
det-segredos-b = Incluir contraseñas antiguas y códigos
det-segredos = en la ficha. Déjalo sin marcar si vas a imprimirla o a enseñársela a alguien.
det-gravar-ficha = Guardar la ficha
det-onde-ficha = Dónde guardar la ficha
det-ficha-gravada = Ficha guardada.
det-ficha-gravada-segredos = Ficha guardada con contraseñas antiguas y códigos. Borra el archivo cuando termines de usarlo.
det-checkup-lead = Lo que hace que esta cuenta sea fácil de recuperar y difícil de robar. Marca lo que ya hiciste; el programa te recuerda revisarlo cada 6 meses.
det-ultima-revisao = Última revisión: { $data }.
det-abrir-seguranca = Abrir la página oficial de seguridad
det-como-dois-fatores = Cómo activar la verificación en dos pasos
det-heranca = Contacto de legado
det-codigos-novos = ¿Generaste códigos de respaldo nuevos? Anótalos en la pestaña Ficha, en «{ $campo }». Se quedan cifrados en la caja fuerte.
det-notas-ex = Ej.: el día en que pedí la recuperación, lo que respondió el soporte…
det-nome-conta = Nombre de la cuenta
det-tirar-pergunta = ¿Quitar esta cuenta de la caja fuerte? Sus notas y sus códigos desaparecerán.
det-tirar = Quitar de la caja fuerte
det-pagina-oficial = Página oficial de { $servico }
det-nao-salvo = Cambios sin guardar
det-salvo = Todo guardado en la caja fuerte
det-salvar = Guardar en la caja fuerte
folha-dica = Códigos de respaldo y claves de todas las cuentas, para imprimir y guardar
folha-onde = Dónde guardar la hoja de emergencia
folha-gravada = Hoja guardada. Imprímela y borra el archivo.
senha-trocar-link = Cambiar la contraseña de la caja fuerte
senha-atual = Contraseña actual
senha-nova = Contraseña nueva
senha-nova-regra = 10 caracteres o más
senha-trocada = Contraseña cambiada. Anota la nueva.
senha-trocar = Cambiar

## Buscar pruebas en el equipo

provas-titulo = Pruebas de que la cuenta es tuya
provas-lead = El correo de bienvenida de hace años, los recibos y los avisos de seguridad ayudan a responder cuándo creaste la cuenta y dónde sueles usarla. El programa busca en correos guardados (.eml), buzones exportados (.mbox de Google Takeout o Thunderbird) y archivos de texto. Solo lee, y nada sale del equipo.
provas-termos = Correo, teléfono o nombre de usuario de la cuenta (uno por línea)
provas-com-cofre = Con la caja fuerte abierta, los correos de tus cuentas ya aparecen aquí.
provas-abrir-cofre = Abrir la caja fuerte
provas-onde = Dónde buscar
provas-tirar = Quitar de la lista
provas-escolher = Elige las carpetas donde buscar
provas-adicionar = Añadir carpeta
provas-dica = Consejo: exporta Gmail con Google Takeout y elige la carpeta del .mbox.
provas-comecando = Empezando…
provas-achadas =
    { $n ->
        [0] No se encontró ninguna prueba
        [one] { $qtd } prueba encontrada
       *[other] { $qtd } pruebas encontradas
    }
provas-lidos =
    { $n ->
        [one] { $qtd } archivo leído
       *[other] { $qtd } archivos leídos
    }
provas-sem-permissao =
    { $n ->
        [one] { $qtd } sin permiso
       *[other] { $qtd } sin permiso
    }
provas-nada = Prueba otras carpetas, el correo antiguo de la cuenta o el teléfono solo con números. Si tus correos están solo en la nube, expórtalos con Google Takeout o con Outlook.
provas-cortado = La búsqueda se detuvo en las primeras { $limite } pruebas. Elige carpetas más concretas.
provas-rodape = Busca solo lo que escribiste, solo en las carpetas que elegiste.
provas-procurar = Buscar pruebas
tipo-boas-vindas = Bienvenida o registro
tipo-recibo = Recibo o pedido
tipo-seguranca = Aviso de seguridad
tipo-mensagem = Correo
tipo-arquivo = Archivo

## Cuenta hackeada

invadida-titulo = Alguien entró en tu cuenta
invadida-lead = Respira hondo. En la mayoría de los casos puedes recuperarla por el camino oficial. Sigue este orden y marca lo que ya hiciste.
invadida-1 = Empieza por tu correo
invadida-1-sub = Quien controla tu correo puede cambiar la contraseña de casi todo. Recupera y protege tu correo antes que las redes sociales.
invadida-2 = Usa solo la página oficial
invadida-2-sub = En la pantalla Recuperar una cuenta, cada servicio tiene su enlace para cuentas hackeadas. No hagas clic en enlaces que te llegaron en un mensaje.
invadida-3 = Busca el correo de aviso
invadida-3-sub = Cuando alguien cambia el correo o la contraseña, el servicio suele enviar un aviso con un enlace para deshacer el cambio. Busca en la bandeja de entrada y en spam.
invadida-4 = Avisa a tus contactos
invadida-4-sub = Los estafadores piden dinero y transferencias en nombre de la persona hackeada. Avisa a la gente por otra vía (una llamada, otra red).
invadida-5 = Cambia las contraseñas repetidas
invadida-5-sub = Si usabas la misma contraseña en otro sitio, cámbiala también allí, empezando por tu banco y las tiendas en línea.
invadida-6 = Cuando vuelvas a entrar
invadida-6-sub = Cierra la sesión en todos los dispositivos, activa la verificación en dos pasos, revisa el teléfono y el correo de recuperación y guarda códigos nuevos en la caja fuerte.
invadida-7 = ¿Perdiste dinero?
invadida-7-sub = Presenta una denuncia (en muchos lugares puedes hacerlo por internet) y avisa a tu banco enseguida, llamando a su número oficial.
invadida-mensagem-titulo = Mensaje listo para tus contactos
invadida-mensagem = ¡Hola! Me hackearon la cuenta. Si te llega un mensaje mío pidiendo dinero, una transferencia, un código o un enlace, no respondas: no soy yo. Ya estoy recuperando la cuenta por el canal oficial.
golpe-titulo = Cuidado con la estafa de la recuperación
golpe-1 = Nadie «desbloquea» una cuenta desde fuera. Los perfiles y sitios web que cobran por recuperar cuentas suelen desaparecer con el dinero.
golpe-2 = El soporte de verdad nunca te pide la contraseña, el código que te llegó por SMS ni acceso remoto a tu equipo.
golpe-3 = Los servicios no cobran por devolverte la cuenta.
golpe-4 = Tavrel System tampoco te pide nunca la contraseña ni acceso a tu equipo.
golpe-guia = Cómo reconocer la estafa
invadida-rodape =
    { $n ->
        [one] { $qtd } servicio con enlace oficial para cuentas hackeadas.
       *[other] { $qtd } servicios con enlace oficial para cuentas hackeadas.
    }
invadida-escolher = Elegir el servicio

## Datos de ejemplo (solo cuando las pantallas se abren en un navegador, para revisarlas y hacer capturas)

ex-conta-gmail = Gmail personal
ex-conta-loja = Instagram de la tienda
ex-assunto-boas-vindas = Te damos la bienvenida a Gmail
ex-assunto-recibo = Tu recibo de Apple
ex-assunto-seguranca = Alerta de seguridad
