# Tavrel Account Recovery : textes du catalogue de services, des champs de la fiche de récupération et du bilan de sécurité.
# Langue : fr (français).
# Règles : toutes les langues ont les mêmes clés, dans le même ordre, avec les mêmes variables.
# Uniquement des messages : ni termes, ni attributs, ni références à d'autres messages, ni fonctions.
# Ce fichier n'a pas de placeables : chaque texte est une ligne de texte simple.
# Clés en minuscules avec des tirets ; un identifiant écrit « _ » comme « - » (dois_fatores donne dois-fatores).
# Les étapes et les conseils sont numérotés à partir de 1, sans trou ; le pt-BR décide combien s'affichent.
# Le produit s'écrit « Tavrel Account Recovery » et l'entreprise « Tavrel System ».

## Services : prov-<service>-inclui, -senha-N, -dois-fatores-N, -invadida-N, -dica-N et -prazo

prov-google-inclui = Gmail, YouTube, Google Photos, Android
prov-google-senha-1 = Ouvrez la page officielle de récupération de Google sur l'ordinateur ou le téléphone que vous utilisez le plus pour vous connecter à ce compte, à la maison ou au travail, là où vous vous connectez d'habitude.
prov-google-senha-2 = Saisissez l'adresse e-mail ou le numéro de téléphone du compte et répondez aux questions de Google. Quand il vous demande le dernier mot de passe dont vous vous souvenez, utilisez celui de votre fiche, même s'il est ancien.
prov-google-senha-3 = Si Google envoie un code à votre téléphone ou à votre adresse e-mail de récupération, utilisez le code reçu. Ne transmettez jamais ce code à personne.
prov-google-senha-4 = Si « Essayer une autre méthode » s'affiche, parcourez les options jusqu'à en trouver une à laquelle vous pouvez répondre. Prenez votre temps : trop de réponses au hasard peuvent retarder l'examen de la demande.
prov-google-senha-5 = Une fois connecté, changez le mot de passe, vérifiez le téléphone et l'adresse e-mail de récupération, et générez de nouveaux codes de secours à garder dans le coffre-fort.
prov-google-dois-fatores-1 = Si vous avez perdu le téléphone de la validation en deux étapes, essayez d'abord un code de secours (les 8 chiffres gardés dans le coffre-fort ou imprimés).
prov-google-dois-fatores-2 = Sans codes, utilisez « Essayer une autre méthode » sur l'écran de connexion : Google peut proposer un autre téléphone connecté au compte, une clé d'accès ou le téléphone de récupération.
prov-google-dois-fatores-3 = Si rien ne fonctionne, lancez la récupération du compte depuis un appareil et un lieu que vous avez déjà utilisés. C'est le signal qui compte le plus en votre faveur.
prov-google-invadida-1 = Essayez de vous connecter et de changer le mot de passe sur la page officielle de récupération. Si le pirate a changé le téléphone ou l'adresse e-mail de récupération, Google peut encore accepter les anciennes informations pendant quelque temps.
prov-google-invadida-2 = Une fois connecté, ouvrez le Check-up Sécurité et déconnectez tous les appareils que vous ne reconnaissez pas.
prov-google-invadida-3 = Dans Gmail, vérifiez dans les Paramètres s'il y a un transfert automatique, des filtres ou des réponses automatiques que vous n'avez pas créés, et supprimez-les.
prov-google-invadida-4 = Passez en revue les applications qui ont accès au compte et retirez celles que vous ne connaissez pas.
prov-google-invadida-5 = Changez le mot de passe des autres services qui utilisaient le même, en commençant par ceux qui touchent à l'argent (banque, boutiques en ligne).
prov-google-dica-1 = Google compare la demande avec votre historique : un appareil, un réseau et une ville connus comptent beaucoup.
prov-google-dica-2 = Évitez plusieurs tentatives d'affilée depuis des appareils différents. Si cela n'a pas marché, attendez un jour et réessayez depuis votre appareil habituel.
prov-google-prazo = Cela peut être immédiat si le code arrive ; si Google doit examiner la demande, la réponse peut prendre quelques jours.

prov-microsoft-inclui = Outlook.com, Hotmail, Xbox, Skype, OneDrive, Windows
prov-microsoft-senha-1 = Ouvrez la page officielle de réinitialisation du mot de passe de Microsoft, de préférence sur un appareil et un réseau que vous avez déjà utilisés avec ce compte.
prov-microsoft-senha-2 = Saisissez l'adresse e-mail, le numéro de téléphone ou le nom Skype du compte et choisissez où recevoir le code de sécurité : l'adresse e-mail secondaire, le téléphone ou l'application Microsoft Authenticator.
prov-microsoft-senha-3 = Saisissez le code reçu et créez un nouveau mot de passe que vous n'avez jamais utilisé sur ce compte.
prov-microsoft-senha-4 = Si vous ne pouvez recevoir aucun code, choisissez l'option indiquant que vous n'avez aucun de ces moyens et remplissez le formulaire officiel de récupération, avec une adresse e-mail de contact à laquelle vous avez accès et qui n'est pas le compte bloqué.
prov-microsoft-senha-5 = Dans le formulaire, répondez à autant de questions que possible à l'aide de votre fiche : anciens mots de passe, objets d'e-mails envoyés, contacts et achats. Si la réponse est négative, vous pouvez renvoyer le formulaire avec plus de détails, jusqu'à deux fois par jour.
prov-microsoft-dois-fatores-1 = Si vous avez perdu le téléphone avec Authenticator ou les codes, choisissez un autre moyen de vérification sur l'écran de connexion : l'adresse e-mail secondaire, un autre téléphone ou un autre appareil connecté.
prov-microsoft-dois-fatores-2 = Si vous avez gardé le code de récupération de 25 caractères, utilisez-le pour vous connecter : il supprime les anciennes informations de sécurité pour que vous puissiez en ajouter de nouvelles. Générez ensuite un nouveau code et gardez-le dans le coffre-fort.
prov-microsoft-dois-fatores-3 = Sans rien de tout cela, utilisez le formulaire officiel de récupération. Quand toutes les informations de sécurité sont remplacées, Microsoft attend 30 jours avant d'appliquer le changement, pour protéger le compte.
prov-microsoft-invadida-1 = Essayez de vous connecter ; si le mot de passe ne fonctionne plus, réinitialisez-le sur la page officielle. Si Microsoft a bloqué le compte pour activité inhabituelle, suivez les instructions à l'écran pour le débloquer avec un code par SMS.
prov-microsoft-invadida-2 = Si le pirate a changé les informations de sécurité, utilisez tout de suite le formulaire de récupération, avec une adresse e-mail de contact différente du compte bloqué.
prov-microsoft-invadida-3 = Une fois connecté, ouvrez la page Activité récente, marquez « Ce n'était pas moi » pour les connexions que vous ne reconnaissez pas et vérifiez les informations de sécurité.
prov-microsoft-invadida-4 = Dans Outlook, vérifiez le transfert, les règles de la boîte de réception et les réponses automatiques, et supprimez ce que vous n'avez pas créé. Activez ensuite la validation en deux étapes.
prov-microsoft-dica-1 = Le formulaire compare vos réponses avec ce que Microsoft sait : les objets exacts d'e-mails récents et les adresses complètes de vos contacts comptent beaucoup.
prov-microsoft-dica-2 = Remplissez le formulaire depuis un appareil et un réseau déjà utilisés avec le compte, et répondez même à ce dont vous ne vous souvenez qu'approximativement.
prov-microsoft-prazo = Le code arrive en quelques minutes ; Microsoft répond généralement au formulaire sous 24 heures, et le remplacement de toutes les informations de sécurité prend 30 jours.

prov-apple-inclui = iCloud, iPhone, iPad, Mac, App Store, Apple Music
prov-apple-senha-1 = Si vous avez un iPhone, un iPad ou un Mac connecté au compte, réinitialisez le mot de passe sur cet appareil, dans Réglages, votre nom, Connexion et sécurité : c'est le plus rapide.
prov-apple-senha-2 = Sans appareil à vous, utilisez l'app Assistance Apple sur l'iPhone ou l'iPad d'un proche, dans l'option de réinitialisation du mot de passe, ou rendez-vous dans un Apple Store et demandez à utiliser un appareil du magasin.
prov-apple-senha-3 = Sur un ordinateur, allez sur iforgot.apple.com en tapant l'adresse vous-même, puis saisissez l'adresse e-mail ou le numéro de téléphone du compte Apple.
prov-apple-senha-4 = Si vous ne pouvez confirmer ni le numéro de confiance ni un appareil, lancez la récupération du compte et attendez le message d'Apple. Si vous avez configuré un contact de récupération, il peut vous donner un code.
prov-apple-dois-fatores-1 = Demandez à votre opérateur une nouvelle carte SIM avec le même numéro : le code pourra arriver par SMS ou par appel sur le numéro de confiance.
prov-apple-dois-fatores-2 = Si vous avez créé une clé de récupération, il vous la faudra avec un appareil ou un numéro de confiance : sans elle, Apple ne peut pas vous rendre l'accès.
prov-apple-dois-fatores-3 = Si vous n'avez ni le numéro, ni un appareil, ni la clé, lancez la récupération du compte sur iforgot.apple.com et éteignez les autres appareils connectés au compte jusqu'à ce qu'elle soit terminée.
prov-apple-invadida-1 = Essayez tout de suite de vous connecter ou de réinitialiser le mot de passe ; si vous y arrivez, changez le mot de passe et vérifiez l'adresse e-mail et les numéros de téléphone de confiance.
prov-apple-invadida-2 = Dans Connexion et sécurité, supprimez les numéros et les adresses e-mail qui ne sont pas à vous et, dans la liste des appareils, retirez ceux que vous ne reconnaissez pas.
prov-apple-invadida-3 = Si vous ne pouvez pas vous connecter, lancez la récupération du compte et contactez l'Assistance Apple uniquement par le site ou l'app officiels d'Apple.
prov-apple-invadida-4 = Vérifiez Localiser, le partage et les moyens de paiement, et regardez dans l'historique des achats s'il y a quelque chose que vous n'avez pas acheté.
prov-apple-dica-1 = Ne relancez pas la récupération du compte encore et encore : chaque nouvelle demande peut faire repartir le délai d'attente à zéro.
prov-apple-dica-2 = Pendant l'attente, évitez d'utiliser l'appareil depuis lequel vous avez fait la demande dans le navigateur, et gardez le numéro de confiance en service : Apple y envoie les instructions.
prov-apple-prazo = Avec un appareil ou un code, quelques minutes suffisent ; la récupération du compte peut prendre plusieurs jours ou plus, et Apple vous indique par e-mail sous 72 heures quand vous pourrez vous reconnecter.

prov-whatsapp-inclui = Discussions, groupes, appels, WhatsApp Web
prov-whatsapp-senha-1 = WhatsApp n'a pas de mot de passe : on se connecte avec le numéro de téléphone et le code à 6 chiffres reçu par SMS ou par appel.
prov-whatsapp-senha-2 = Installez WhatsApp sur le téléphone qui contient la carte SIM du compte, puis saisissez le numéro et le code. Ne transmettez jamais ce code à personne, pas même à votre famille.
prov-whatsapp-senha-3 = Si vous avez perdu la carte SIM ou le téléphone, demandez d'abord à votre opérateur de bloquer la ligne et de vous fournir une nouvelle carte SIM avec le même numéro.
prov-whatsapp-senha-4 = Si l'app demande le code PIN de la vérification en deux étapes et que vous l'avez oublié, touchez « PIN oublié ? » pour recevoir un lien par e-mail, si vous avez ajouté une adresse.
prov-whatsapp-dois-fatores-1 = Sans le PIN et sans adresse e-mail enregistrée, WhatsApp vous fait attendre 7 jours avant de pouvoir enregistrer le numéro sans le PIN ; les messages en attente peuvent être perdus.
prov-whatsapp-dois-fatores-2 = Pour recevoir le code par SMS, la ligne doit fonctionner : demandez à votre opérateur une nouvelle carte SIM avec le même numéro et utilisez-la dans un téléphone de confiance.
prov-whatsapp-invadida-1 = Connectez-vous à WhatsApp avec votre numéro et saisissez le code à 6 chiffres reçu par SMS : l'autre personne est aussitôt déconnectée.
prov-whatsapp-invadida-2 = Si l'app demande un PIN que vous n'avez pas créé, le pirate a activé la vérification en deux étapes : vous devrez attendre 7 jours, mais il est déjà déconnecté.
prov-whatsapp-invadida-3 = Prévenez votre famille et vos amis que quelqu'un utilise peut-être votre nom dans les discussions et les groupes pour demander de l'argent.
prov-whatsapp-invadida-4 = Une fois connecté, ouvrez Appareils connectés et déconnectez tous les ordinateurs que vous ne reconnaissez pas.
prov-whatsapp-invadida-5 = Si vous ne pouvez pas revenir sur votre compte, écrivez à WhatsApp depuis la page de contact officielle, avec « Perdu/Volé : veuillez désactiver mon compte » et le numéro complet avec l'indicatif du pays.
prov-whatsapp-dica-1 = L'assistance WhatsApp ne demande jamais le code reçu par SMS ni le PIN : celui qui les demande, même sous le nom d'un ami, est un escroc.
prov-whatsapp-dica-2 = Activez la vérification en deux étapes avec un PIN et une adresse e-mail de récupération, et gardez le PIN dans le coffre-fort.
prov-whatsapp-prazo = C'est immédiat quand le code SMS arrive ; sans le PIN, il faut attendre 7 jours.

prov-instagram-inclui = Profil, publications, messages privés, Threads
prov-instagram-senha-1 = Sur l'écran de connexion, touchez « Mot de passe oublié ? » et saisissez le nom d'utilisateur, l'adresse e-mail ou le numéro de téléphone du compte.
prov-instagram-senha-2 = Choisissez où recevoir le lien ou le code : l'adresse e-mail ou le téléphone du compte. Ouvrez le lien sur l'appareil depuis lequel vous avez fait la demande.
prov-instagram-senha-3 = Si vous n'y avez plus accès, suivez l'aide que l'app propose sur cet écran : Instagram peut demander un selfie vidéo ou envoyer un code à l'adresse e-mail utilisée lors de la création du compte.
prov-instagram-dois-fatores-1 = Si vous avez perdu le téléphone avec l'application d'authentification ou les SMS, utilisez l'un des codes de secours gardés dans le coffre-fort.
prov-instagram-dois-fatores-2 = Sans codes, choisissez « Essayer une autre méthode » sur l'écran du code et confirmez votre identité comme Instagram le propose, depuis un appareil sur lequel vous vous êtes déjà connecté.
prov-instagram-invadida-1 = Cherchez dans votre messagerie l'e-mail de security@mail.instagram.com au sujet du changement d'adresse : il contient un lien pour annuler le changement et sécuriser le compte.
prov-instagram-invadida-2 = Si vous ne pouvez pas vous connecter, ouvrez instagram.com/hacked sur l'appareil que vous utilisez d'habitude et suivez les étapes pour confirmer que le compte est à vous.
prov-instagram-invadida-3 = Instagram peut demander un selfie vidéo en tournant la tête, pour le comparer aux photos du compte ; faites-le uniquement dans l'app officielle.
prov-instagram-invadida-4 = Une fois connecté, changez le mot de passe, retirez les appareils inconnus dans l'Espace Comptes et vérifiez les applications, l'adresse e-mail et le téléphone du compte.
prov-instagram-dica-1 = Personne chez Instagram n'envoie de message privé pour demander un mot de passe ou un code, ni pour proposer un badge vérifié.
prov-instagram-dica-2 = Faites la demande depuis le téléphone et le réseau que vous utilisez toujours : un appareil connu compte en votre faveur.
prov-instagram-prazo = Le lien ou le code arrive en quelques minutes ; un examen avec selfie vidéo prend généralement quelques jours.

prov-facebook-inclui = Profil, Messenger, Marketplace, Pages
prov-facebook-senha-1 = Ouvrez la page officielle de recherche de compte de Facebook et retrouvez votre compte par adresse e-mail, numéro de téléphone, nom ou nom d'utilisateur.
prov-facebook-senha-2 = Choisissez de recevoir un code par e-mail ou par SMS, saisissez-le et créez un nouveau mot de passe.
prov-facebook-senha-3 = Si vous n'avez plus cette adresse ou ce numéro, choisissez l'option indiquant que vous n'y avez plus accès et suivez ce que Facebook propose, comme un selfie vidéo ou un code envoyé à une adresse que vous avez déjà utilisée.
prov-facebook-dois-fatores-1 = Utilisez un code de récupération du coffre-fort ou approuvez la connexion depuis un autre appareil sur lequel vous êtes encore connecté.
prov-facebook-dois-fatores-2 = Sans codes ni autre appareil, choisissez « Essayer une autre méthode » sur l'écran du code et suivez la vérification d'identité que Facebook propose.
prov-facebook-invadida-1 = Cherchez l'e-mail de security@facebookmail.com au sujet du changement d'adresse e-mail ou de mot de passe, et utilisez son lien pour annuler le changement et sécuriser le compte.
prov-facebook-invadida-2 = Si vous ne pouvez pas vous connecter, ouvrez facebook.com/hacked et suivez les étapes pour sécuriser le compte.
prov-facebook-invadida-3 = Une fois connecté, changez le mot de passe, fermez les sessions que vous ne reconnaissez pas et vérifiez l'adresse e-mail, le téléphone et les applications liées au compte.
prov-facebook-invadida-4 = Supprimez les publications et les messages envoyés par le pirate, et prévenez vos amis de n'envoyer ni argent ni codes.
prov-facebook-dica-1 = Pour savoir si un e-mail vient vraiment de Facebook, cherchez-le dans la liste des e-mails récents de Facebook, dans les paramètres de sécurité.
prov-facebook-dica-2 = Essayez depuis l'appareil et le lieu d'où vous vous connectez d'habitude : Facebook les reconnaît et propose plus d'options.
prov-facebook-prazo = Le code arrive en quelques minutes ; une vérification d'identité peut prendre quelques jours.

prov-tiktok-inclui = Profil, vidéos, messages, LIVE
prov-tiktok-senha-1 = Sur l'écran de connexion, touchez « Mot de passe oublié ? » et choisissez le téléphone ou l'adresse e-mail pour recevoir le code.
prov-tiktok-senha-2 = Saisissez le code et créez un nouveau mot de passe. Si vous vous êtes inscrit avec Google, Apple ou Facebook, connectez-vous plutôt avec ce compte.
prov-tiktok-dois-fatores-1 = Si vous avez perdu l'appareil qui reçoit les codes, essayez les autres méthodes de vérification que TikTok propose sur l'écran du code, comme l'e-mail ou le SMS.
prov-tiktok-dois-fatores-2 = Sans aucune méthode, utilisez l'aide de l'écran de connexion pour contacter l'assistance, depuis l'appareil que vous utilisez d'habitude, et suivez la réponse.
prov-tiktok-invadida-1 = Essayez tout de suite de réinitialiser le mot de passe par téléphone ou par e-mail ; si le pirate les a changés, contactez l'assistance via « Signaler un problème » dans l'app, en précisant que le compte a été piraté.
prov-tiktok-invadida-2 = Une fois connecté, changez le mot de passe, vérifiez l'adresse e-mail et le téléphone, et retirez les appareils inconnus dans Paramètres, Sécurité.
prov-tiktok-invadida-3 = Supprimez les vidéos et les messages que vous n'avez pas publiés, et activez la validation en deux étapes.
prov-tiktok-dica-1 = L'assistance peut vous demander la date de création du compte, l'appareil que vous utilisiez et les dernières vidéos publiées : notez tout sur votre fiche.
prov-tiktok-prazo = Le code arrive en quelques minutes ; un examen par l'assistance prend généralement quelques jours.

prov-x-inclui = Profil, posts, messages privés
prov-x-senha-1 = Ouvrez la page officielle de réinitialisation du mot de passe de X et saisissez l'adresse e-mail, le numéro de téléphone ou le nom d'utilisateur du compte.
prov-x-senha-2 = Recevez le code par e-mail ou par SMS, saisissez-le et créez un nouveau mot de passe que vous n'utilisez nulle part ailleurs.
prov-x-dois-fatores-1 = Si vous avez perdu l'appareil de l'authentification à deux facteurs, connectez-vous avec l'un des codes de secours gardés dans le coffre-fort.
prov-x-dois-fatores-2 = Sans codes de secours, faites une demande avec le formulaire d'accès au compte du Centre d'assistance officiel ; sans eux, X risque de ne pas pouvoir vous rendre l'accès.
prov-x-invadida-1 = Demandez tout de suite la réinitialisation du mot de passe ; si le pirate a changé l'adresse e-mail, cherchez dans l'ancienne le message de X au sujet du changement.
prov-x-invadida-2 = Si vous ne pouvez pas vous connecter, signalez le compte piraté avec le formulaire officiel du Centre d'assistance.
prov-x-invadida-3 = Une fois connecté, révoquez les applications que vous ne connaissez pas, vérifiez les sessions, changez le mot de passe et activez l'authentification à deux facteurs.
prov-x-dica-1 = Gardez le code de secours dans le coffre-fort : sans lui et sans l'appareil, récupérer un compte protégé par l'authentification à deux facteurs est très difficile.
prov-x-prazo = Le code arrive en quelques minutes ; une demande au Centre d'assistance peut prendre de quelques jours à quelques semaines.

prov-yahoo-inclui = Yahoo Mail, Yahoo Actualités, Flickr
prov-yahoo-senha-1 = Ouvrez la page officielle d'aide à la connexion de Yahoo et saisissez l'adresse e-mail ou le numéro de téléphone du compte.
prov-yahoo-senha-2 = Recevez le code sur le téléphone ou l'adresse e-mail de récupération, saisissez-le et créez un nouveau mot de passe.
prov-yahoo-dois-fatores-1 = Si vous avez perdu le téléphone ou l'application d'authentification, choisissez un autre moyen sur l'écran de vérification, comme l'adresse e-mail de récupération, et mettez à jour la sécurité du compte une fois connecté.
prov-yahoo-invadida-1 = Réinitialisez le mot de passe sur la page officielle ; une fois connecté, consultez la page Activité récente et fermez les sessions que vous ne reconnaissez pas.
prov-yahoo-invadida-2 = Dans Yahoo Mail, vérifiez le transfert, les filtres, ainsi que l'adresse e-mail et le téléphone de récupération, et supprimez ce que vous n'avez pas ajouté.
prov-yahoo-dica-1 = Yahoo ne récupère pas de comptes par téléphone et ne demande jamais votre mot de passe ; les numéros qui proposent ce service sont des arnaques.
prov-yahoo-prazo = C'est immédiat, dès que le code arrive sur le téléphone ou l'adresse e-mail de récupération.

prov-linkedin-inclui = Profil professionnel, relations, messages, offres d'emploi
prov-linkedin-senha-1 = Ouvrez la page officielle de réinitialisation du mot de passe de LinkedIn et saisissez l'adresse e-mail ou le numéro de téléphone du compte.
prov-linkedin-senha-2 = Utilisez le lien ou le code reçu et créez un nouveau mot de passe ; si vous n'avez plus cette adresse ou ce téléphone, demandez de l'aide au Centre d'aide et gardez une pièce d'identité avec photo à portée de main.
prov-linkedin-dois-fatores-1 = Si vous avez perdu le téléphone de la validation en deux étapes, utilisez le code de récupération si vous l'avez gardé, ou demandez de l'aide au Centre d'aide officiel ; LinkedIn peut demander une pièce d'identité avec photo.
prov-linkedin-invadida-1 = Réinitialisez tout de suite le mot de passe ; si vous n'y arrivez pas, signalez le compte piraté avec le formulaire officiel du Centre d'aide.
prov-linkedin-invadida-2 = Une fois connecté, fermez toutes les sessions, vérifiez l'adresse e-mail et le téléphone, et activez la validation en deux étapes.
prov-linkedin-dica-1 = N'envoyez la pièce d'identité que dans votre propre demande au Centre d'aide, jamais par message ou par e-mail à quelqu'un qui propose son aide.
prov-linkedin-prazo = Le lien arrive en quelques minutes ; une vérification avec pièce d'identité peut prendre quelques jours.

prov-steam-inclui = Bibliothèque de jeux, inventaire, porte-monnaie Steam
prov-steam-senha-1 = Ouvrez la page d'aide officielle de Steam pour les problèmes de connexion et indiquez que vous avez oublié le nom du compte ou le mot de passe.
prov-steam-senha-2 = Saisissez l'adresse e-mail ou le numéro de téléphone du compte et utilisez le code pour réinitialiser le mot de passe. Si vous n'y avez plus accès, demandez de l'aide au Support Steam sur cette même page.
prov-steam-dois-fatores-1 = Si vous avez perdu le téléphone avec le Steam Guard Mobile Authenticator, utilisez le code de révocation (il commence par R) pour le retirer.
prov-steam-dois-fatores-2 = Sans ce code, choisissez l'option de téléphone perdu dans l'aide de Steam et suivez les étapes ; des preuves d'achat peuvent vous être demandées.
prov-steam-invadida-1 = Essayez de réinitialiser le mot de passe ; si le pirate a changé l'adresse e-mail, ouvrez une demande auprès du Support Steam depuis la page d'aide officielle, avec des preuves que le compte est à vous.
prov-steam-invadida-2 = Une fois connecté, retirez l'autorisation de tous les autres appareils, vérifiez Steam Guard et l'adresse e-mail, et révoquez les clés d'API que vous n'avez pas créées.
prov-steam-dica-1 = L'assistance accepte comme preuve la clé de produit d'un jeu, des reçus et les derniers chiffres de la carte utilisée pour les achats : notez tout sur votre fiche.
prov-steam-prazo = Le code arrive en quelques minutes ; une demande au Support Steam prend généralement de quelques heures à quelques jours.

prov-govbr-inclui = Meu INSS, carnet de travail numérique, permis de conduire numérique, Receita Federal
prov-govbr-senha-1 = Sur la page de connexion de gov.br, saisissez votre CPF et choisissez « Esqueci minha senha » (j'ai oublié mon mot de passe).
prov-govbr-senha-2 = Choisissez comment confirmer votre identité : reconnaissance faciale dans l'app gov.br, le site ou l'app d'une banque agréée, ou un code par e-mail ou par SMS.
prov-govbr-senha-3 = Créez un nouveau mot de passe. Une récupération par e-mail ou par SMS peut faire baisser le niveau du compte (or ou argent) ; vous pourrez le remonter ensuite dans l'app.
prov-govbr-dois-fatores-1 = Le code de la validation en deux étapes se trouve dans l'app gov.br : installez l'app sur le nouveau téléphone et connectez-vous ; si vous n'y arrivez pas, utilisez « Esqueci minha senha » avec la reconnaissance faciale ou une banque agréée.
prov-govbr-invadida-1 = Récupérez tout de suite le mot de passe via « Esqueci minha senha » sur la page de connexion de gov.br, de préférence avec la reconnaissance faciale ou une banque agréée.
prov-govbr-invadida-2 = Une fois connecté, vérifiez les appareils connectés dans l'app gov.br, activez la validation en deux étapes et consultez le Registrato de la Banque centrale du Brésil pour voir si des prêts ou des comptes ont été ouverts à votre nom.
prov-govbr-dica-1 = gov.br ne demande jamais votre mot de passe ni vos codes par téléphone, SMS ou WhatsApp ; ces messages sont des arnaques.
prov-govbr-prazo = C'est immédiat par l'app, la banque, l'e-mail ou le SMS ; une demande à l'assistance peut prendre quelques jours.

## Champs de la fiche de récupération : campo-<champ> et campo-<champ>-ajuda

campo-identificador = Adresse e-mail, téléphone ou nom d'utilisateur du compte
campo-identificador-ajuda = Exactement comme vous le saisissez pour vous connecter.
campo-senha-antiga = Anciens mots de passe dont vous vous souvenez
campo-senha-antiga-ajuda = Un par ligne, du plus récent au plus ancien. Pas le mot de passe actuel d'un autre compte : celui que vous utilisiez sur celui-ci.
campo-telefone-recuperacao = Téléphone de récupération
campo-telefone-recuperacao-ajuda = Le numéro enregistré sur le compte, même si vous n'avez plus la carte SIM.
campo-email-recuperacao = Adresse e-mail de récupération
campo-email-recuperacao-ajuda = L'adresse e-mail secondaire enregistrée sur le compte.
campo-data-criacao = Quand vous avez créé le compte
campo-data-criacao-ajuda = Mois et année, même approximatifs. Un ancien e-mail de bienvenue aide à le retrouver.
campo-dispositivo-habitual = Appareil depuis lequel vous vous connectez d'habitude
campo-dispositivo-habitual-ajuda = Ex. : ordinateur portable de la maison, téléphone Samsung. Faites la demande depuis cet appareil si vous le pouvez.
campo-local-habitual = Ville et réseau habituels
campo-local-habitual-ajuda = Ex. : Lyon, connexion internet de la maison. Les services comparent avec votre historique.
campo-codigos-backup = Codes de secours
campo-codigos-backup-ajuda = Les codes à usage unique que le service vous a donnés quand vous avez activé la validation en deux étapes.
campo-chave-recuperacao = Clé ou code de récupération
campo-chave-recuperacao-ajuda = Apple : clé de 28 caractères. Microsoft : code de 25 caractères.
campo-contato-recuperacao = Contact de récupération
campo-contato-recuperacao-ajuda = La personne de confiance qui peut générer un code pour vous (Apple).
campo-nome-cadastro = Nom et date de naissance indiqués sur le compte
campo-nome-cadastro-ajuda = Tels qu'ils figurent sur le compte, même s'ils diffèrent des vrais.
campo-assuntos-emails = Objets d'e-mails que vous avez envoyés
campo-assuntos-emails-ajuda = Un par ligne, exacts, de messages envoyés récemment depuis ce compte.
campo-contatos-frequentes = Personnes avec qui vous échangez des e-mails
campo-contatos-frequentes-ajuda = Adresses complètes, une par ligne.
campo-compras = Achats faits avec le compte
campo-compras-ajuda = Magasin, date et montant. Pour la carte, seulement le réseau et les 4 derniers chiffres.
campo-email-cadastro-original = Adresse e-mail utilisée à la création du compte
campo-email-cadastro-original-ajuda = Si vous avez changé d'adresse par la suite, l'adresse d'origine aide aussi.
campo-numero-chip = La carte SIM du numéro du compte
campo-numero-chip-ajuda = Si vous avez la carte SIM, si elle fonctionne et de quel opérateur elle est.
campo-selfie-video = Selfie vidéo
campo-selfie-video-ajuda = Certains services demandent une vidéo de votre visage pour la comparer aux photos du compte. Faites-la uniquement dans l'application officielle.
campo-documento = Pièce d'identité avec photo
campo-documento-ajuda = Certains services demandent à la vérifier. Envoyez-la uniquement par le canal officiel ; le programme ne garde pas le document.
campo-protocolo = Numéros de demande et de dossier
campo-protocolo-ajuda = Notez chaque demande faite, avec la date, pour ne pas la répéter pour rien.

## Éléments du bilan de sécurité : item-<élément> et item-<élément>-por-que

item-dois-fatores = Validation en deux étapes activée
item-dois-fatores-por-que = Même avec le mot de passe, personne n'entre sans la deuxième étape.
item-telefone = Téléphone de récupération à jour
item-telefone-por-que = C'est le moyen le plus rapide de recevoir le code quand vous oubliez le mot de passe.
item-email-recuperacao = Adresse e-mail de récupération à laquelle vous avez encore accès
item-email-recuperacao-por-que = Une vieille adresse oubliée ne sert à rien le jour où vous en avez besoin.
item-codigos = Codes de secours conservés
item-codigos-por-que = Ils vous sauvent quand le téléphone de la validation disparaît. Gardez-les dans le coffre-fort ou imprimez-les.
item-chave-acesso = Clé d'accès (passkey) créée
item-chave-acesso-por-que = Vous vous connectez avec le déverrouillage du téléphone ou de l'ordinateur, sans mot de passe susceptible de fuiter.
item-chave-recuperacao = Clé ou code de récupération conservé
item-chave-recuperacao-por-que = Chez Apple, si la clé existe, elle est obligatoire pour récupérer le compte.
item-contato-recuperacao = Contact de récupération configuré
item-contato-recuperacao-por-que = Une personne de confiance peut générer un code pour vous.
item-revisar-dispositivos = Appareils et sessions vérifiés
item-revisar-dispositivos-por-que = Déconnectez les appareils que vous n'utilisez plus et ceux que vous ne reconnaissez pas.
item-senha-unica = Mot de passe qui n'est utilisé nulle part ailleurs
item-senha-unica-por-que = Quand un site subit une fuite de données, les escrocs essaient le même mot de passe sur tous les autres.
item-email-seguro = L'adresse e-mail du compte est protégée elle aussi
item-email-seguro-por-que = Qui entre dans votre messagerie peut changer le mot de passe de vos réseaux sociaux.
item-contato-heranca = Contact légataire ou de compte inactif
item-contato-heranca-por-que = Il précise ce qu'il advient du compte s'il vous arrive quelque chose.
item-pin-whatsapp = Vérification en deux étapes (PIN) de WhatsApp
item-pin-whatsapp-por-que = Elle empêche quelqu'un d'enregistrer votre numéro sur un autre téléphone.
item-pin-chip = Code PIN de la carte SIM
item-pin-chip-por-que = Si le téléphone est volé, la carte SIM ne pourra pas servir à recevoir vos codes.
item-backup-conversas = Sauvegarde des discussions activée
item-backup-conversas-por-que = Sans sauvegarde, les discussions ne reviennent pas quand vous réinstallez l'app.
