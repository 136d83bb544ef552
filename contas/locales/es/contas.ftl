# Tavrel Account Recovery: textos del motor (errores, tipos de prueba, nombres de archivo, ficha de recuperación y hoja de emergencia).
# Idioma: es (español).
# Reglas: los nueve idiomas tienen las mismas claves, en el mismo orden y con las mismas variables.
# Solo mensajes: sin términos, atributos, referencias a otros mensajes ni funciones.
# Selecciones solo en las frases "cli-"; en ellas $n elige la variante y $qtd es el número ya escrito.
# Claves en minúsculas con guiones; un identificador escribe "_" como "-" (nao_existe da nao-existe). Las pantallas también cargan este archivo.
# El producto se escribe "Tavrel Account Recovery" y la empresa "Tavrel System".

## Errores de la caja fuerte y otros errores

erro-cofre-nao-existe = Aquí no hay ninguna caja fuerte.
erro-cofre-ja-existe = Aquí ya hay una caja fuerte.
erro-cofre-sem-declaracao = Confirma que solo guardarás tus propias cuentas, o las de alguien que te dio permiso y está contigo.
erro-cofre-senha-errada = La contraseña de la caja fuerte es incorrecta.
erro-cofre-senha-fraca = La contraseña de la caja fuerte debe tener al menos { $minimo } caracteres.
erro-cofre-corrompido = Este archivo no es una caja fuerte de Tavrel Account Recovery o fue modificado.
erro-cofre-conta-nao-encontrada = Esa cuenta no está en la caja fuerte.
erro-cofre-disco = No se pudo leer o guardar la caja fuerte ({ $erro }).
erro-cofre-trancado = La caja fuerte está bloqueada.
erro-busca-sem-termos = Escribe el correo electrónico, el teléfono o el nombre de usuario de la cuenta (al menos { $minimo } caracteres).
erro-busca-sem-pastas = Elige al menos una carpeta.
erro-busca-cancelada = Búsqueda cancelada.
erro-so-local = Solo abre carpetas y archivos de este equipo.
erro-link-nao-oficial = Esa dirección no es un canal oficial del catálogo.

## Tipos de prueba

prova-boas-vindas = Bienvenida o confirmación de registro
prova-recibo = Recibo, pedido o suscripción
prova-seguranca = Aviso de seguridad o de inicio de sesión
prova-mensagem = Correo que menciona la cuenta
prova-arquivo = Archivo que menciona la cuenta
prova-sem-assunto = (sin asunto)

## Nombres de archivo y ficha de recuperación

arquivo-ficha = Ficha de recuperación - { $conta }
arquivo-folha = Hoja de emergencia
ficha-outro-servico = Otro servicio
ficha-titulo = Ficha de recuperación - { $servico }
ficha-h1 = Ficha de recuperación: { $servico }
ficha-sub = { $conta } · creada el { $data } con Tavrel Account Recovery · enlaces verificados el { $versao }
ficha-aviso = Usa esta ficha solo para completar tú mismo el formulario oficial del servicio, desde tu dispositivo y tu red de siempre. Nadie de Tavrel System, del servicio ni del soporte te pide tu contraseña actual ni tus códigos. Quien cobra por «recuperar cuentas» suele ser un estafador.
ficha-aviso-segredos = Esta ficha contiene contraseñas antiguas y códigos. Imprímela o úsala y después borra el archivo.
ficha-onde-pedir = Dónde hacer la solicitud
ficha-prazo = Plazo: { $prazo }
ficha-o-que-responder = Qué responder
ficha-no-cofre = guardado en la caja fuerte (no se incluye en esta ficha)
ficha-se-esqueceu = Si olvidaste la contraseña
ficha-se-perdeu = Si perdiste el teléfono o el código
ficha-se-invadida = Si alguien entró en la cuenta
ficha-dicas = Consejos
ficha-provas = Pruebas encontradas en el equipo
ficha-provas-sub = Correos y archivos que mencionan la cuenta. Los más antiguos ayudan a mostrar cuándo se creó.
ficha-col-data = Fecha
ficha-col-tipo = Qué es
ficha-col-assunto = Asunto o archivo
ficha-anotacoes = Notas
ficha-link-recuperar = Recuperar el acceso
ficha-link-formulario = Formulario de recuperación
ficha-link-invadida = Cuenta hackeada
ficha-link-ajuda-recuperar = Ayuda oficial sobre la recuperación
ficha-link-dicas = Consejos oficiales
ficha-link-espera = Sobre el período de espera
ficha-link-dois-fatores = Verificación en dos pasos
ficha-link-ajuda = Centro de ayuda

## Hoja de emergencia

folha-titulo = Hoja de emergencia
folha-sub = Creada el { $data } con Tavrel Account Recovery
folha-aviso = Imprímela, guárdala en un lugar seguro (lejos del equipo y del teléfono) y borra este archivo. Cada código de respaldo sirve una sola vez: tacha los que uses.
folha-recuperar = Recuperar

## Frases que también usan las pantallas

cli-arquivos =
    { $n ->
        [one] { $qtd } archivo
       *[other] { $qtd } archivos
    }
cli-senha = Contraseña de la caja fuerte
cli-senha-nova = Nueva contraseña de la caja fuerte
