# Tavrel Account Recovery: the engine's texts (errors, kinds of proof, file names, recovery sheet and emergency sheet).
# Language: en (English).
# Rules: all nine languages have the same keys, in the same order, with the same variables.
# Messages only: no terms, attributes, references to other messages or functions.
# Select expressions only in the "cli-" phrases; there $n picks the variant and $qtd is the count as written.
# Keys in lower case with hyphens; an identifier writes "_" as "-" (nao_existe gives nao-existe). The screens load this file too.
# The product is written "Tavrel Account Recovery" and the company "Tavrel System".

## Vault errors and other errors

erro-cofre-nao-existe = There is no vault here.
erro-cofre-ja-existe = There is already a vault here.
erro-cofre-sem-declaracao = Confirm that you will only keep your own accounts, or those of someone who authorized you and is with you.
erro-cofre-senha-errada = Wrong vault password.
erro-cofre-senha-fraca = The vault password must have at least { $minimo } characters.
erro-cofre-corrompido = This file is not a Tavrel Account Recovery vault, or it was changed.
erro-cofre-conta-nao-encontrada = That account is not in the vault.
erro-cofre-disco = Could not read or write the vault ({ $erro }).
erro-cofre-trancado = The vault is locked.
erro-busca-sem-termos = Enter the account's email, phone number or username (at least { $minimo } characters).
erro-busca-sem-pastas = Choose at least one folder.
erro-busca-cancelada = Search canceled.
erro-so-local = Only opens folders and files on this computer.
erro-link-nao-oficial = That address is not an official channel in the catalog.

## Kinds of proof

prova-boas-vindas = Welcome or sign-up confirmation
prova-recibo = Receipt, order or subscription
prova-seguranca = Security or sign-in alert
prova-mensagem = Email that mentions the account
prova-arquivo = File that mentions the account
prova-sem-assunto = (no subject)

## File names and the recovery sheet

arquivo-ficha = Recovery sheet - { $conta }
arquivo-folha = Emergency sheet
ficha-outro-servico = Other service
ficha-titulo = Recovery sheet - { $servico }
ficha-h1 = Recovery sheet: { $servico }
ficha-sub = { $conta } · created on { $data } by Tavrel Account Recovery · links checked on { $versao }
ficha-aviso = Use this sheet only to fill in the service's official form yourself, from your usual device and network. Nobody from Tavrel System, the service or support asks for your current password or your codes. People who charge to "recover accounts" are usually scammers.
ficha-aviso-segredos = This sheet contains old passwords and codes. Print it or use it, then delete the file.
ficha-onde-pedir = Where to ask
ficha-prazo = How long: { $prazo }
ficha-o-que-responder = What to answer
ficha-no-cofre = saved in the vault (not included in this sheet)
ficha-se-esqueceu = If you forgot the password
ficha-se-perdeu = If you lost the phone or the code
ficha-se-invadida = If someone got into the account
ficha-dicas = Tips
ficha-provas = Proof found on the computer
ficha-provas-sub = Emails and files that mention the account. The oldest ones help show when it was created.
ficha-col-data = Date
ficha-col-tipo = What it is
ficha-col-assunto = Subject or file
ficha-anotacoes = Notes
ficha-link-recuperar = Recover access
ficha-link-formulario = Recovery form
ficha-link-invadida = Hacked account
ficha-link-ajuda-recuperar = Official help on recovery
ficha-link-dicas = Official tips
ficha-link-espera = About the waiting period
ficha-link-dois-fatores = 2-step verification
ficha-link-ajuda = Help Center

## Emergency sheet

folha-titulo = Emergency sheet
folha-sub = Created on { $data } by Tavrel Account Recovery
folha-aviso = Print it, keep it somewhere safe (away from the computer and the phone) and delete this file. Each backup code works once: cross out the ones you use.
folha-recuperar = Recover

## Phrases the screens use too

cli-arquivos =
    { $n ->
        [one] { $qtd } file
       *[other] { $qtd } files
    }
cli-senha = Vault password
cli-senha-nova = New vault password
