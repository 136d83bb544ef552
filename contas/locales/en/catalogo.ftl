# Tavrel Account Recovery: texts of the service catalogue, of the recovery-sheet fields and of the check-up.
# Language: en (English).
# Rules: every language has the same keys, in the same order, with the same variables.
# Messages only: no terms, attributes, references to other messages or functions.
# This file has no placeables: each text is one line of plain text.
# Keys are lower case with hyphens; an identifier writes "_" as "-" (dois_fatores gives dois-fatores).
# Steps and tips are numbered from 1 without gaps; pt-BR decides how many are shown.
# The product is written "Tavrel Account Recovery" and the company "Tavrel System".

## Services: prov-<service>-inclui, -senha-N, -dois-fatores-N, -invadida-N, -dica-N and -prazo

prov-google-inclui = Gmail, YouTube, Google Photos, Android
prov-google-senha-1 = Open Google's official recovery page on the computer or phone you use most to sign in to this account, from home or work, wherever you usually sign in.
prov-google-senha-2 = Enter the account's email or phone number and answer what Google asks. When it asks for the last password you remember, use the one from your sheet, even if it is old.
prov-google-senha-3 = If Google sends a code to your recovery phone or email, use the code you received. Never pass that code on to anyone.
prov-google-senha-4 = If you see "Try another way", go through the options until you reach one you can answer. Take your time: too many guesses can delay the review.
prov-google-senha-5 = Once you are in, change the password, check the recovery phone and email, and generate new backup codes to keep in the vault.
prov-google-dois-fatores-1 = If you lost the phone used for 2-Step Verification, first try a backup code (the 8 digits kept in the vault or printed).
prov-google-dois-fatores-2 = Without codes, use "Try another way" on the sign-in screen: Google may offer another phone signed in to the account, a passkey or the recovery phone.
prov-google-dois-fatores-3 = If nothing works, go through account recovery from a device and place you have used before. That is the signal that counts most in your favor.
prov-google-invadida-1 = Try to sign in and change the password through the official recovery page. If the intruder changed the recovery phone or email, Google may still accept the old details for a while.
prov-google-invadida-2 = Once in, open the Security Checkup and sign out of every device you don't recognize.
prov-google-invadida-3 = In Gmail, check Settings for automatic forwarding, filters or auto-replies you didn't create, and delete them.
prov-google-invadida-4 = Review the apps with access to the account and remove the ones you don't know.
prov-google-invadida-5 = Change the password of other services that used the same password, starting with the ones that handle money (bank, shops).
prov-google-dica-1 = Google compares the request with your history: a known device, network and city weigh a lot.
prov-google-dica-2 = Avoid several attempts in a row from different devices. If it didn't work, wait a day and try again from your usual device.
prov-google-prazo = It can be instant when the code arrives; when Google needs to review the request, the answer may take a few days.

prov-microsoft-inclui = Outlook.com, Hotmail, Xbox, Skype, OneDrive, Windows
prov-microsoft-senha-1 = Open Microsoft's official password reset page, preferably on a device and network you have used with this account before.
prov-microsoft-senha-2 = Enter the account's email, phone number or Skype name and choose where to get the security code: the alternate email, the phone or the Microsoft Authenticator app.
prov-microsoft-senha-3 = Enter the code you received and create a new password that you have never used on this account.
prov-microsoft-senha-4 = If you can't receive any code, choose the option saying you don't have any of these, and fill in the official recovery form with a contact email you can access that is not the locked account.
prov-microsoft-senha-5 = In the form, answer as much as you can from your sheet: old passwords, subjects of emails you sent, contacts and purchases. If the answer is no, you can send the form again with more details, up to two times a day.
prov-microsoft-dois-fatores-1 = If you lost the phone with the Authenticator app or the codes, choose another way to verify on the sign-in screen: the alternate email, another phone or another signed-in device.
prov-microsoft-dois-fatores-2 = If you saved the 25-character recovery code, use it to get in: it removes the old security info so you can add new details. Then generate a new code and keep it in the vault.
prov-microsoft-dois-fatores-3 = Without any of these, use the official recovery form. When all your security info is replaced, Microsoft waits 30 days before the change takes effect, to protect the account.
prov-microsoft-invadida-1 = Try to sign in; if the password no longer works, reset it through the official page. If Microsoft blocked the account for unusual activity, follow the steps on the screen to unblock it with a code by text message.
prov-microsoft-invadida-2 = If the intruder changed the security info, use the recovery form right away, with a contact email that is different from the locked account.
prov-microsoft-invadida-3 = Once in, open the Recent activity page, mark the sign-ins you don't recognize as "This wasn't me" and check the security info.
prov-microsoft-invadida-4 = In Outlook, check forwarding, inbox rules and automatic replies, and delete what you didn't create. Then turn on two-step verification.
prov-microsoft-dica-1 = The form compares your answers with what Microsoft knows: exact subjects of recent emails and full addresses of contacts count a lot.
prov-microsoft-dica-2 = Fill in the form from a device and network you have used with the account before, and answer even what you only remember roughly.
prov-microsoft-prazo = The code arrives in minutes; Microsoft usually answers the recovery form within 24 hours, and a change of all security info takes 30 days.

prov-apple-inclui = iCloud, iPhone, iPad, Mac, App Store, Apple Music
prov-apple-senha-1 = If you have an iPhone, iPad or Mac signed in to the account, reset the password there, in Settings, under your name, Sign-In & Security: it is the quickest way.
prov-apple-senha-2 = Without a device of your own, use the Apple Support app on a family member's or friend's iPhone or iPad, in the option to reset a password, or go to an Apple Store and ask to use a device there.
prov-apple-senha-3 = On a computer, go to iforgot.apple.com, typing the address yourself, and enter the Apple Account email or phone number.
prov-apple-senha-4 = If you can't confirm the trusted phone number or a device, start account recovery and wait for Apple's message. If you set up a recovery contact, they can give you a code.
prov-apple-dois-fatores-1 = Ask your carrier for a new SIM with the same number: the code can then arrive by text message or phone call to the trusted number.
prov-apple-dois-fatores-2 = If you created a recovery key, you will need it together with a trusted device or phone number: without it, Apple cannot let you back in.
prov-apple-dois-fatores-3 = Without the number, a device or the key, start account recovery at iforgot.apple.com and turn off the other devices signed in to the account until it is over.
prov-apple-invadida-1 = Try to sign in or reset the password at once; if you can, change the password and check the email and the trusted phone numbers.
prov-apple-invadida-2 = In Sign-In & Security, remove phone numbers and emails that are not yours, and in the device list remove the ones you don't recognize.
prov-apple-invadida-3 = If you can't get in, start account recovery, and contact Apple Support only through Apple's official website or app.
prov-apple-invadida-4 = Check Find My, sharing and payment methods, and look in your purchase history for anything you didn't buy.
prov-apple-dica-1 = Don't keep starting account recovery again: each new request may start the waiting period over.
prov-apple-dica-2 = During the wait, avoid using the device where you made the request in the browser, and keep the trusted number working: Apple sends the instructions there.
prov-apple-prazo = With a device or a code it takes minutes; account recovery can take several days or longer, and Apple tells you by email within 72 hours when you can expect to get back in.

prov-whatsapp-inclui = Chats, groups, calls, WhatsApp Web
prov-whatsapp-senha-1 = WhatsApp has no password: you get in with the phone number and the 6-digit code that arrives by text message or call.
prov-whatsapp-senha-2 = Install WhatsApp on the phone with the account's SIM, enter the number and then the code. Never pass that code on to anyone, not even family.
prov-whatsapp-senha-3 = If you lost the SIM or the phone, first ask your carrier to block the line and issue a new SIM with the same number.
prov-whatsapp-senha-4 = If the app asks for the two-step verification PIN and you forgot it, tap "Forgot PIN?" to get a reset link by email, if you added one.
prov-whatsapp-dois-fatores-1 = Without the PIN and without an email on file, WhatsApp makes you wait 7 days before you can register the number without the PIN; pending messages may be lost.
prov-whatsapp-dois-fatores-2 = To get the code by text message, the line has to work: ask your carrier for a new SIM with the same number and use it in a phone you trust.
prov-whatsapp-invadida-1 = Sign in to WhatsApp with your number and enter the 6-digit code from the text message: that signs the other person out at once.
prov-whatsapp-invadida-2 = If the app asks for a PIN you didn't create, the intruder turned on two-step verification: you will have to wait 7 days, but they were already signed out.
prov-whatsapp-invadida-3 = Warn family and friends that someone may be using your name in chats and groups to ask for money.
prov-whatsapp-invadida-4 = Once in, open Linked devices and log out of every computer you don't recognize.
prov-whatsapp-invadida-5 = If you can't get back in, write to WhatsApp through the official contact page, with "Lost/Stolen: Please deactivate my account" and the full number with the country code.
prov-whatsapp-dica-1 = WhatsApp Support never asks for the text message code or the PIN: whoever asks for them, even with a friend's name, is a scammer.
prov-whatsapp-dica-2 = Turn on two-step verification with a PIN and a recovery email, and keep the PIN in the vault.
prov-whatsapp-prazo = It is instant when the text message code arrives; without the PIN, the wait is 7 days.

prov-instagram-inclui = Profile, posts, direct messages, Threads
prov-instagram-senha-1 = On the sign-in screen, tap "Forgot password?" and enter the username, email or phone number of the account.
prov-instagram-senha-2 = Choose where to get the link or code: the account's email or phone. Open the link on the same device where you asked for it.
prov-instagram-senha-3 = If you no longer have access to them, follow the help the app offers on that screen: Instagram may ask for a video selfie or send a code to the email used when the account was created.
prov-instagram-dois-fatores-1 = If you lost the phone with the authentication app or the text messages, use one of the backup codes kept in the vault.
prov-instagram-dois-fatores-2 = Without codes, choose "Try another way" on the code screen and confirm your identity the way Instagram offers, from a device you have signed in with before.
prov-instagram-invadida-1 = Look in your email for the message from security@mail.instagram.com about the email change: it has a link to reverse the change and secure the account.
prov-instagram-invadida-2 = If you can't get in, open instagram.com/hacked on the device you usually use and follow the steps to confirm that the account is yours.
prov-instagram-invadida-3 = Instagram may ask for a video selfie turning your head, to compare with the account's photos; do it only in the official app.
prov-instagram-invadida-4 = Once in, change the password, remove unknown devices in Accounts Center, and review the apps, the email and the phone of the account.
prov-instagram-dica-1 = Nobody from Instagram sends direct messages asking for your password or a code, or offering a verified badge.
prov-instagram-dica-2 = Make the request from the phone and network you always use: a known device counts in your favor.
prov-instagram-prazo = The link or code arrives in minutes; a review with a video selfie usually takes a few days.

prov-facebook-inclui = Profile, Messenger, Marketplace, Pages
prov-facebook-senha-1 = Open Facebook's official account search page and find your account by email, phone number, name or username.
prov-facebook-senha-2 = Choose to get a code by email or text message, enter it and create a new password.
prov-facebook-senha-3 = If you no longer have that email or number, choose the option saying you have no access to them and follow what Facebook offers, such as a video selfie or a code sent to an address you used before.
prov-facebook-dois-fatores-1 = Use a recovery code from the vault, or approve the login from another device where you are still logged in.
prov-facebook-dois-fatores-2 = Without codes or another device, choose "Try another way" on the code screen and follow the identity check that Facebook offers.
prov-facebook-invadida-1 = Look for the email from security@facebookmail.com about the email or password change and use its link to reverse the change and secure the account.
prov-facebook-invadida-2 = If you can't get in, open facebook.com/hacked and follow the steps to secure the account.
prov-facebook-invadida-3 = Once in, change the password, end the sessions you don't recognize and review the email, the phone and the apps connected to the account.
prov-facebook-invadida-4 = Delete the posts and messages the intruder sent, and warn your friends not to send money or codes.
prov-facebook-dica-1 = To check whether an email really came from Facebook, look for it in the list of recent emails from Facebook in the security settings.
prov-facebook-dica-2 = Try from the device and place where you usually log in: Facebook recognizes them and offers more options.
prov-facebook-prazo = The code arrives in minutes; an identity check can take a few days.

prov-tiktok-inclui = Profile, videos, messages, LIVE
prov-tiktok-senha-1 = On the sign-in screen, tap "Forgot password?" and choose phone or email to get the code.
prov-tiktok-senha-2 = Enter the code and create a new password. If you signed up with Google, Apple or Facebook, sign in through that account instead.
prov-tiktok-dois-fatores-1 = If you lost the device that gets the codes, try the other verification methods TikTok offers on the code screen, such as email or text message.
prov-tiktok-dois-fatores-2 = Without any method, use the help on the sign-in screen to contact support, from the device you usually use, and follow the answer.
prov-tiktok-invadida-1 = Try to reset the password at once by phone or email; if the intruder changed them, contact support through "Report a problem" in the app, saying that the account was hacked.
prov-tiktok-invadida-2 = Once in, change the password, check the email and phone, and remove unknown devices in Settings, Security.
prov-tiktok-invadida-3 = Delete videos and messages you didn't post, and turn on 2-step verification.
prov-tiktok-dica-1 = Support may ask for the date you created the account, the device you used and the last videos you posted: note them all on your sheet.
prov-tiktok-prazo = The code arrives in minutes; a support review usually takes a few days.

prov-x-inclui = Profile, posts, direct messages
prov-x-senha-1 = Open X's official password reset page and enter the email, phone number or username of the account.
prov-x-senha-2 = Get the code by email or text message, enter it and create a new password that you don't use anywhere else.
prov-x-dois-fatores-1 = If you lost the device for two-factor authentication, sign in with one of the backup codes kept in the vault.
prov-x-dois-fatores-2 = Without backup codes, send a request through the account access form of the official Help Center; without them, X may not be able to restore access.
prov-x-invadida-1 = Request a password reset at once; if the intruder changed the email, look in the old email for X's message about the change.
prov-x-invadida-2 = If you can't get in, report the hacked account through the official form of the Help Center.
prov-x-invadida-3 = Once in, revoke the apps you don't know, check the sessions, change the password and turn on two-factor authentication.
prov-x-dica-1 = Keep the backup code in the vault: without it and without the device, recovering an account with two-factor authentication is very hard.
prov-x-prazo = The code arrives in minutes; a request to the Help Center can take from a few days to a few weeks.

prov-yahoo-inclui = Yahoo Mail, Yahoo News, Flickr
prov-yahoo-senha-1 = Open Yahoo's official sign-in help page and enter the email or phone number of the account.
prov-yahoo-senha-2 = Get the code on the recovery phone or email, enter it and create a new password.
prov-yahoo-dois-fatores-1 = If you lost the phone or the authenticator app, choose another way on the verification screen, such as the recovery email, and update the account's security once you are in.
prov-yahoo-invadida-1 = Reset the password through the official page; once in, check the Recent activity page and sign out of the sessions you don't recognize.
prov-yahoo-invadida-2 = In Yahoo Mail, check forwarding, filters and the recovery email and phone, and remove what you didn't add.
prov-yahoo-dica-1 = Yahoo does not recover accounts by phone and never asks for your password; phone numbers that offer this service are scams.
prov-yahoo-prazo = It is instant, once the code reaches the recovery phone or email.

prov-linkedin-inclui = Professional profile, connections, messages, jobs
prov-linkedin-senha-1 = Open LinkedIn's official password reset page and enter the email or phone number of the account.
prov-linkedin-senha-2 = Use the link or code that arrives and create a new password; if you no longer have that email or phone, ask the Help Center and keep a photo ID at hand.
prov-linkedin-dois-fatores-1 = If you lost the phone for two-step verification, use the recovery code if you saved it, or ask the official Help Center; LinkedIn may ask for a photo ID.
prov-linkedin-invadida-1 = Reset the password at once; if you can't, report the hacked account through the official form of the Help Center.
prov-linkedin-invadida-2 = Once in, sign out of all sessions, check the email and phone and turn on two-step verification.
prov-linkedin-dica-1 = Send a document only through your own request in the Help Center, never by message or email to someone who offers help.
prov-linkedin-prazo = The link arrives in minutes; a check with a photo ID can take a few days.

prov-steam-inclui = Game library, inventory, Steam Wallet
prov-steam-senha-1 = Open Steam's official help page for sign-in problems and choose that you forgot the account name or password.
prov-steam-senha-2 = Enter the account's email or phone number and use the code to reset the password. Without access to them, ask Steam Support from that same page.
prov-steam-dois-fatores-1 = If you lost the phone with the Steam Guard Mobile Authenticator, use the revocation code (it begins with R) to remove it.
prov-steam-dois-fatores-2 = Without that code, choose the lost phone option on Steam's help page and follow the steps; you may be asked for proof of purchase.
prov-steam-invadida-1 = Try to reset the password; if the intruder changed the email, open a request with Steam Support through the official help page, with proof that the account is yours.
prov-steam-invadida-2 = Once in, deauthorize all other devices, check Steam Guard and the email, and revoke any API key you didn't create.
prov-steam-dica-1 = Support accepts as proof a game's product key, receipts and the last digits of the card used for purchases: write them on your sheet.
prov-steam-prazo = The code arrives in minutes; a request to Steam Support usually takes from a few hours to a few days.

prov-govbr-inclui = Meu INSS, digital work card, digital driver's license, Federal Revenue
prov-govbr-senha-1 = On the gov.br sign-in page, enter your CPF and choose "Esqueci minha senha" (I forgot my password).
prov-govbr-senha-2 = Choose how to confirm your identity: facial recognition in the gov.br app, the website or app of an accredited bank, or a code by email or text message.
prov-govbr-senha-3 = Create a new password. Recovering by email or text message may lower the account's level (gold or silver); you can raise it again later in the app.
prov-govbr-dois-fatores-1 = The two-step verification code is in the gov.br app: install the app on the new phone and sign in; if you can't, use "Esqueci minha senha" with facial recognition or an accredited bank.
prov-govbr-invadida-1 = Recover the password at once through "Esqueci minha senha" on the gov.br sign-in page, preferably with facial recognition or an accredited bank.
prov-govbr-invadida-2 = Once in, check the connected devices in the gov.br app, turn on two-step verification and check the Central Bank's Registrato for loans or accounts opened in your name.
prov-govbr-dica-1 = gov.br never asks for your password or codes by phone, text message or WhatsApp; messages like that are scams.
prov-govbr-prazo = It is instant through the app, a bank, email or text message; a request to the service desk can take a few days.

## Recovery-sheet fields: campo-<field> and campo-<field>-ajuda

campo-identificador = Account email, phone number or username
campo-identificador-ajuda = Exactly as you use it to sign in.
campo-senha-antiga = Old passwords you remember
campo-senha-antiga-ajuda = One per line, from the newest to the oldest. Not the current password of another account: the one you used on this one.
campo-telefone-recuperacao = Recovery phone
campo-telefone-recuperacao-ajuda = The number saved on the account, even if you no longer have the SIM.
campo-email-recuperacao = Recovery email
campo-email-recuperacao-ajuda = The alternate email saved on the account.
campo-data-criacao = When you created the account
campo-data-criacao-ajuda = Month and year, even roughly. An old welcome email helps you find out.
campo-dispositivo-habitual = Device you usually sign in from
campo-dispositivo-habitual-ajuda = E.g.: home laptop, Samsung phone. Make the request from it, if you can.
campo-local-habitual = Usual city and network
campo-local-habitual-ajuda = E.g.: Fortaleza, home internet. Services compare it with your history.
campo-codigos-backup = Backup codes
campo-codigos-backup-ajuda = The one-time codes the service gave you when you turned on 2-step verification.
campo-chave-recuperacao = Recovery key or code
campo-chave-recuperacao-ajuda = Apple: 28-character key. Microsoft: 25-character code.
campo-contato-recuperacao = Recovery contact
campo-contato-recuperacao-ajuda = The trusted person who can generate a code for you (Apple).
campo-nome-cadastro = Name and date of birth on the account
campo-nome-cadastro-ajuda = As they are on the account, even if they differ from the real ones.
campo-assuntos-emails = Subjects of emails you sent
campo-assuntos-emails-ajuda = One per line, exact, from messages recently sent from this account.
campo-contatos-frequentes = People you email
campo-contatos-frequentes-ajuda = Full addresses, one per line.
campo-compras = Purchases made with the account
campo-compras-ajuda = Store, date and amount. Of the card, only the brand and the last 4 digits.
campo-email-cadastro-original = Email used when the account was created
campo-email-cadastro-original-ajuda = If you changed your email later, the original one helps too.
campo-numero-chip = The SIM of the account's number
campo-numero-chip-ajuda = Whether you have the SIM, whether it works, and which carrier it is from.
campo-selfie-video = Video selfie
campo-selfie-video-ajuda = Some services ask for a video of your face to compare with the account's photos. Do it only in the official app.
campo-documento = Photo ID
campo-documento-ajuda = Some services ask to check it. Send it only through the official channel; the program does not keep the document.
campo-protocolo = Request and ticket numbers
campo-protocolo-ajuda = Write down each request you make, with the date, so you don't repeat it for nothing.

## Check-up items: item-<item> and item-<item>-por-que

item-dois-fatores = 2-step verification turned on
item-dois-fatores-por-que = Even with the password, nobody gets in without the second step.
item-telefone = Recovery phone up to date
item-telefone-por-que = It is the quickest way to get the code when you forget the password.
item-email-recuperacao = Recovery email you can still access
item-email-recuperacao-por-que = An old, forgotten email is no help when you are in a tight spot.
item-codigos = Backup codes saved
item-codigos-por-que = They save you when the verification phone is gone. Keep them in the vault or print them.
item-chave-acesso = Passkey created
item-chave-acesso-por-que = It signs you in with your phone's or computer's unlock, with no password to leak.
item-chave-recuperacao = Recovery key or code saved
item-chave-recuperacao-por-que = At Apple, if the key exists, it is required to recover the account.
item-contato-recuperacao = Recovery contact set up
item-contato-recuperacao-por-que = A trusted person can generate a code for you.
item-revisar-dispositivos = Devices and sessions checked
item-revisar-dispositivos-por-que = Sign out of the devices you no longer use and of the ones you don't recognize.
item-senha-unica = Password not used anywhere else
item-senha-unica-por-que = When one site leaks, scammers try the same password on all the others.
item-email-seguro = The account's email is protected too
item-email-seguro-por-que = Whoever gets into your email can change the password of your social networks.
item-contato-heranca = Legacy or inactive account contact
item-contato-heranca-por-que = It says what happens to the account if something happens to you.
item-pin-whatsapp = WhatsApp two-step verification (PIN)
item-pin-whatsapp-por-que = It stops someone from registering your number on another phone.
item-pin-chip = SIM card PIN
item-pin-chip-por-que = If the phone is stolen, they can't use the SIM to get your codes.
item-backup-conversas = Chat backup turned on
item-backup-conversas-por-que = Without a backup, chats don't come back when you reinstall.
