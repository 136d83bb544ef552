# Tavrel Account Recovery: the screens' texts (title bar, side menu, guide, vault and accounts, account pane, proof search, hacked account, sample data).
# Language: en (English).
# Rules: all nine languages have the same keys, in the same order, with the same variables; no key repeats one of contas.ftl or catalogo.ftl.
# Messages only: no terms, attributes, references to other messages, functions or string literals.
# In a phrase with a count, $n picks the variant and $qtd is the same count already written in the language's digits; $n itself is never shown.
# Keys in lower case with hyphens, beginning with one prefix per screen.
# The product is written "Tavrel Account Recovery" and the company "Tavrel System".

## Title bar

tb-selo = Official channels only · we never ask for your password
tb-idioma = Language
tb-tema = Light/dark theme
tb-trancar = Lock the vault
tb-minimizar = Minimize
tb-maximizar = Maximize
tb-fechar = Close

## Common buttons

abrir = Open
cancelar = Cancel
copiar = Copy
copiada = Copied
mostrar = Show
esconder = Hide
dialogo-cofre = Tavrel Account Recovery vault

## Side menu

rail-titulo = What you need
nav-guia = Recover an account
nav-guia-sub = Official step by step
nav-contas = My accounts
nav-contas-sub = Vault, sheet and check-up
nav-contas-abertas =
    { $n ->
        [one] { $qtd } account · vault open
       *[other] { $qtd } accounts · vault open
    }
nav-provas = Find proof on the PC
nav-provas-sub = Old emails and receipts
nav-invadida = Hacked account
nav-invadida-sub = What to do now
rail-ajuda-titulo = Only for your own accounts
rail-ajuda = The program never signs in to any account: it shows the official path and organizes your proof.
rail-versao = Version { $versao }

## Recover an account

guia-titulo = Which account do you want to recover?
guia-lead = Choose the service. The program shows the official path, what the service will ask and how to answer. The service itself always decides whether to give access back.
guia-outro-sub = Bank, store, streaming, game…
guia-rodape = Official links checked on { $data }. The program never signs in to the accounts.
guia-outro-eyebrow = Recover an account · other service
guia-outro-titulo = How to find the official path
guia-outro-1 = Type the service's address in the browser, or open the official app. Don't use links from ads, messages or emails for this.
guia-outro-2 = On the sign-in screen, look for “Forgot password”, “Can't sign in” or “Need help?”.
guia-outro-3 = Banks and cards: call the number on the back of the card or go to a branch. Your bank never asks for your full password or for a code over the phone.
guia-outro-4 = Before answering, gather what can prove the account is yours: old emails from the service, receipts and statements. The proof search helps with that.
guia-outro-5 = Write down every request and ticket number. If it didn't work, wait for the answer before opening another request.
guia-outro-golpe = Nobody can “unlock” someone else's account from the outside. Whoever offers that, usually for a fee up front, is running a scam.
guia-outros = Other services
guia-montar = Build this account's sheet
guia-pergunta = What { $servico } usually asks
guia-so-oficial = The buttons only open the official { $servico } website.
sit-senha = I forgot the password
sit-senha-sub = or the email and phone changed
sit-dois-fatores = I lost the phone or the code
sit-dois-fatores-sub = for 2-step verification
sit-invadida = Someone got into the account
sit-invadida-sub = changed the password or is using it
papel-abrir-recuperacao = Open the official recovery page
papel-formulario = Official recovery form
papel-ajuda = Official help
papel-espera = About the waiting period
papel-dicas = Official tips
papel-ajuda-dois-fatores = Official 2-step verification help
papel-codigos = About backup codes
papel-chave = About the recovery key
papel-recuperacao = Official recovery page
papel-abrir-invadida = Open the official hacked account page
papel-seguranca = Account security page
papel-contato = Official contact

## My accounts: the vault

cofre-senha-errada = Wrong vault password. Check whether Caps Lock is on.
cofre-senha-fraca = The vault password must have at least { $minimo } characters. A sentence only you know works well.
cofre-ja-existe = There is already a vault here. Open the existing vault or choose another place.
cofre-sem-declaracao = Tick the confirmation that the accounts are yours.
cofre-senhas-diferentes = The two passwords don't match.
cofre-criar-titulo = Create your vault
cofre-abrir-titulo = Open your vault
cofre-criar-lead = The vault keeps your accounts, what you remember about them (old passwords, phone numbers, dates) and your backup codes. It stays only on your computer, encrypted with a password only you know.
cofre-abrir-lead = Enter the vault password. It locks itself after 10 minutes without use.
cofre-repita = Repeat the password
cofre-senha-dica = At least 10 characters. A sentence only you know works well. Write it down on paper and keep it: without it nobody can open the vault, not even Tavrel System.
cofre-declaracao-b = I will only keep and recover my own accounts,
cofre-declaracao = or those of someone who asked me for help and is with me, with their authorization. I know the program doesn't sign in to accounts and that getting into someone else's account without permission is a crime.
cofre-em = Vault at
cofre-onde-criar = Where to create the vault (it can be a USB drive)
cofre-outro-lugar = Create it somewhere else (USB drive)
cofre-ja-tenho = I already have a vault
cofre-abrir-um = Open a vault
cofre-abrir-outro = Open another vault
cofre-criar-novo = Create a new vault
cofre-rodape = XChaCha20-Poly1305 encryption with an Argon2id key. Nothing leaves the computer.
cofre-criar = Create the vault
contas-titulo = Accounts in the vault
contas-vazio = No accounts yet. Start with the one you want to recover, or with the most important ones (email first).
contas-adicionar = Add account
contas-escolha = Choose an account to see its sheet and check-up.
contas-onde = The vault stays on your computer, encrypted with your password:

## New account

nova-eyebrow = New account
nova-titulo = Which account goes into the vault?
nova-servico = Service
nova-nome-servico = Service name
nova-nome-servico-ex = E.g.: bank, store, streaming
nova-identificador = Account email, phone number or username
nova-apelido = What you call this account (optional)
nova-apelido-ex = E.g.: Personal Gmail, Shop Instagram
nova-guardar = Save in the vault
nova-conta-padrao = Account

## One account: sheet, check-up and notes (folha- keys: the emergency-sheet button; senha- keys: the change of the vault password)

det-aba-ficha = Sheet
det-aba-checkup = Check-up { $feitos }/{ $total }
det-ficha-lead = Write down what you remember, in the order { $servico } usually asks. When you fill in the official form, just copy from here. If you don't remember, leave it blank: a wrong guess gets in the way.
det-no-cofre = in the vault
det-ja-sei = I know how to do it if the service asks.
det-todos-campos = Show all fields
det-provas =
    { $n ->
        [one] { $qtd } email or file that mentions this account goes into the saved sheet.
       *[other] { $qtd } emails and files that mention this account go into the saved sheet.
    }
det-ficha-titulo = Sheet for the official form
det-ficha-sub = A file to open next to the form, or to print: what to answer, the official links and the steps.
det-segredos-b = Include old passwords and codes
det-segredos = in the sheet. Leave it unticked if you will print it or show it to someone.
det-gravar-ficha = Save the sheet
det-onde-ficha = Where to save the sheet
det-ficha-gravada = Sheet saved.
det-ficha-gravada-segredos = Sheet saved with old passwords and codes. Delete the file after using it.
det-checkup-lead = What makes this account easy to recover and hard to steal. Tick what you have done; the program reminds you to review it every 6 months.
det-ultima-revisao = Last review: { $data }.
det-abrir-seguranca = Open the official security page
det-como-dois-fatores = How to turn on 2-step verification
det-heranca = Legacy contact
det-codigos-novos = Saved new backup codes? Write them down on the Sheet tab, under “{ $campo }”. They stay encrypted in the vault.
det-notas-ex = E.g.: the day I asked for recovery, what support replied…
det-nome-conta = Account name
det-tirar-pergunta = Remove this account from the vault? Its notes and codes will be gone.
det-tirar = Remove from the vault
det-pagina-oficial = Official { $servico } page
det-nao-salvo = Unsaved changes
det-salvo = Everything saved in the vault
det-salvar = Save in the vault
folha-dica = Backup codes and keys for every account, to print and keep
folha-onde = Where to save the emergency sheet
folha-gravada = Sheet saved. Print it and delete the file.
senha-trocar-link = Change the vault password
senha-atual = Current password
senha-nova = New password
senha-nova-regra = 10 or more characters
senha-trocada = Password changed. Write the new one down.
senha-trocar = Change

## Find proof on the PC

provas-titulo = Proof that the account is yours
provas-lead = The welcome email from years ago, receipts and security alerts help answer when you created the account and where you usually use it. The program searches saved emails (.eml), exported mailboxes (.mbox from Google Takeout or Thunderbird) and text files. It only reads, and nothing leaves the computer.
provas-termos = Account email, phone number or username (one per line)
provas-com-cofre = With the vault open, your accounts' emails already show up here.
provas-abrir-cofre = Open the vault
provas-onde = Where to search
provas-tirar = Remove from the list
provas-escolher = Choose folders to search
provas-adicionar = Add folder
provas-dica = Tip: export Gmail with Google Takeout and choose the .mbox folder.
provas-comecando = Starting…
provas-achadas =
    { $n ->
        [0] No proof found
        [one] { $qtd } piece of proof found
       *[other] { $qtd } pieces of proof found
    }
provas-lidos =
    { $n ->
        [one] { $qtd } file read
       *[other] { $qtd } files read
    }
provas-sem-permissao =
    { $n ->
        [one] { $qtd } without permission
       *[other] { $qtd } without permission
    }
provas-nada = Try other folders, the account's old email or the phone number with digits only. If your emails are only in the cloud, export them with Google Takeout or Outlook.
provas-cortado = The search stopped at the first { $limite }. Choose more specific folders.
provas-rodape = Searches only for what you typed, only in the folders you chose.
provas-procurar = Search for proof
tipo-boas-vindas = Welcome or sign-up
tipo-recibo = Receipt or order
tipo-seguranca = Security alert
tipo-mensagem = Email
tipo-arquivo = File

## Hacked account

invadida-titulo = Someone got into your account
invadida-lead = Take a breath. In most cases you can recover it through the official path. Follow this order and tick what you have done.
invadida-1 = Start with your email
invadida-1-sub = Whoever controls your email can change the password of almost everything. Recover and secure your email before social media.
invadida-2 = Use only the official page
invadida-2-sub = On the Recover an account screen, each service has its hacked account link. Don't click links that came in a message.
invadida-3 = Look for the warning email
invadida-3-sub = When someone changes the email or password, the service usually sends a warning with a link to undo it. Look in your inbox and in spam.
invadida-4 = Warn your contacts
invadida-4-sub = Scammers ask for money and transfers in the name of the person who was hacked. Warn people another way (a call, another network).
invadida-5 = Change reused passwords
invadida-5-sub = If the same password was used elsewhere, change it there too, starting with your bank and online stores.
invadida-6 = Once you're back in
invadida-6-sub = Sign out of every device, turn on 2-step verification, check the recovery phone and email and keep new codes in the vault.
invadida-7 = Did you lose money?
invadida-7-sub = File a police report (in many places you can do it online) and tell your bank right away, using its official number.
invadida-mensagem-titulo = Ready-made message for your contacts
invadida-mensagem = Hi! My account was hacked. If you get a message from me asking for money, a transfer, a code or a link, don't reply: it isn't me. I'm already recovering the account through the official channel.
golpe-titulo = Watch out for the recovery scam
golpe-1 = Nobody “unlocks” an account from the outside. Profiles and websites that charge to recover accounts usually vanish with the money.
golpe-2 = Real support never asks for your password, the code you got by text message or remote access to your computer.
golpe-3 = Services don't charge to give your account back.
golpe-4 = Tavrel System never asks for your password or access to your computer either.
golpe-guia = How to recognize the scam
invadida-rodape =
    { $n ->
        [one] { $qtd } service with an official hacked account link.
       *[other] { $qtd } services with an official hacked account link.
    }
invadida-escolher = Choose the service

## Sample data (only when the screens open in a browser, to check them and take screenshots)

ex-conta-gmail = Personal Gmail
ex-conta-loja = Shop Instagram
ex-assunto-boas-vindas = Welcome to Gmail
ex-assunto-recibo = Your receipt from Apple
ex-assunto-seguranca = Security alert
