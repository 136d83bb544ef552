# Tavrel Account Recovery : textes des écrans (barre de titre, menu latéral, guide, coffre-fort et comptes, volet du compte, recherche de preuves, compte piraté, données d'exemple).
# Langue : fr (français).
# Règles : les neuf langues ont les mêmes clés, dans le même ordre, avec les mêmes variables ; aucune clé ne reprend une clé de contas.ftl ou de catalogo.ftl.
# Uniquement des messages : ni termes, ni attributs, ni références à d'autres messages, ni fonctions, ni littéraux de texte.
# Dans une phrase avec un nombre, $n choisit la variante et $qtd est ce même nombre déjà écrit avec les chiffres de la langue ; $n n'est jamais affiché.
# Clés en minuscules avec des tirets, qui commencent par un préfixe par écran.
# Le produit s'écrit « Tavrel Account Recovery » et l'entreprise « Tavrel System ».

## Barre de titre

tb-selo = Canaux officiels uniquement · nous ne demandons jamais votre mot de passe
tb-idioma = Langue
tb-tema = Thème clair/sombre
tb-trancar = Verrouiller le coffre-fort
tb-minimizar = Réduire
tb-maximizar = Agrandir
tb-fechar = Fermer

## Boutons communs

abrir = Ouvrir
cancelar = Annuler
copiar = Copier
copiada = Copié
mostrar = Afficher
esconder = Masquer
dialogo-cofre = Coffre-fort Tavrel Account Recovery

## Menu latéral

rail-titulo = Ce dont vous avez besoin
nav-guia = Récupérer un compte
nav-guia-sub = Pas à pas officiel
nav-contas = Mes comptes
nav-contas-sub = Coffre-fort, fiche et bilan de sécurité
nav-contas-abertas =
    { $n ->
        [one] { $qtd } compte · coffre-fort ouvert
       *[other] { $qtd } comptes · coffre-fort ouvert
    }
nav-provas = Chercher des preuves sur le PC
nav-provas-sub = Anciens e-mails et reçus
nav-invadida = Compte piraté
nav-invadida-sub = Que faire maintenant
rail-ajuda-titulo = Uniquement pour vos propres comptes
rail-ajuda = Le programme ne se connecte jamais à aucun compte : il vous montre la voie officielle et organise vos preuves.
rail-versao = Version { $versao }

## Récupérer un compte

guia-titulo = Quel compte voulez-vous récupérer ?
guia-lead = Choisissez le service. Le programme vous montre la voie officielle, ce que le service va vous demander et comment répondre. C'est toujours le service lui-même qui décide s'il vous rend l'accès.
guia-outro-sub = Banque, boutique, streaming, jeu…
guia-rodape = Liens officiels vérifiés le { $data }. Le programme ne se connecte jamais aux comptes.
guia-outro-eyebrow = Récupérer un compte · autre service
guia-outro-titulo = Comment trouver la voie officielle
guia-outro-1 = Tapez l'adresse du service dans le navigateur, ou ouvrez l'application officielle. N'utilisez pas pour cela les liens des publicités, des messages ou des e-mails.
guia-outro-2 = Sur l'écran de connexion, cherchez « Mot de passe oublié », « Impossible de se connecter » ou « Besoin d'aide ? ».
guia-outro-3 = Banques et cartes : appelez le numéro au dos de la carte ou rendez-vous en agence. Votre banque ne vous demande jamais votre mot de passe complet ni un code par téléphone.
guia-outro-4 = Avant de répondre, rassemblez ce qui peut prouver que le compte est à vous : anciens e-mails du service, reçus et relevés. La recherche de preuves vous y aide.
guia-outro-5 = Notez chaque demande et chaque numéro de dossier. Si cela n'a pas marché, attendez la réponse avant de faire une nouvelle demande.
guia-outro-golpe = Personne ne peut « débloquer » de l'extérieur le compte de quelqu'un d'autre. Ceux qui le proposent, souvent contre un paiement d'avance, sont des escrocs.
guia-outros = Autres services
guia-montar = Préparer la fiche de ce compte
guia-pergunta = Ce que { $servico } demande en général
guia-so-oficial = Les boutons n'ouvrent que le site officiel de { $servico }.
sit-senha = J'ai oublié le mot de passe
sit-senha-sub = ou l'e-mail et le téléphone ont changé
sit-dois-fatores = J'ai perdu le téléphone ou le code
sit-dois-fatores-sub = de la validation en deux étapes
sit-invadida = Quelqu'un est entré dans le compte
sit-invadida-sub = a changé le mot de passe ou l'utilise
papel-abrir-recuperacao = Ouvrir la page officielle de récupération
papel-formulario = Formulaire officiel de récupération
papel-ajuda = Aide officielle
papel-espera = À propos du délai d'attente
papel-dicas = Conseils officiels
papel-ajuda-dois-fatores = Aide officielle sur la validation en deux étapes
papel-codigos = À propos des codes de secours
papel-chave = À propos de la clé de récupération
papel-recuperacao = Page officielle de récupération
papel-abrir-invadida = Ouvrir la page officielle pour les comptes piratés
papel-seguranca = Page de sécurité du compte
papel-contato = Contact officiel

## Mes comptes : le coffre-fort

cofre-senha-errada = Mot de passe du coffre-fort incorrect. Vérifiez si la touche Verr. Maj est activée.
cofre-senha-fraca = Le mot de passe du coffre-fort doit contenir au moins { $minimo } caractères. Une phrase que vous seul connaissez fait très bien l'affaire.
cofre-ja-existe = Il y a déjà un coffre-fort à cet endroit. Ouvrez le coffre-fort existant ou choisissez un autre emplacement.
cofre-sem-declaracao = Cochez la case confirmant que les comptes sont à vous.
cofre-senhas-diferentes = Les deux mots de passe ne correspondent pas.
cofre-criar-titulo = Créez votre coffre-fort
cofre-abrir-titulo = Ouvrez votre coffre-fort
cofre-criar-lead = Le coffre-fort conserve vos comptes, ce dont vous vous souvenez à leur sujet (anciens mots de passe, numéros de téléphone, dates) et vos codes de secours. Il reste uniquement sur votre ordinateur, chiffré avec un mot de passe que vous seul connaissez.
cofre-abrir-lead = Saisissez le mot de passe du coffre-fort. Il se verrouille tout seul après 10 minutes d'inactivité.
cofre-repita = Répétez le mot de passe
cofre-senha-dica = Au moins 10 caractères. Une phrase que vous seul connaissez fait très bien l'affaire. Notez-la sur papier et gardez-la : sans elle, personne ne peut ouvrir le coffre-fort, pas même Tavrel System.
cofre-declaracao-b = Je ne conserverai et ne récupérerai que mes propres comptes,
cofre-declaracao = ou ceux d'une personne qui m'a demandé de l'aide et qui est avec moi, avec son autorisation. Je sais que le programme ne se connecte pas aux comptes et qu'entrer dans le compte de quelqu'un d'autre sans autorisation est un délit.
cofre-em = Emplacement du coffre-fort :
cofre-onde-criar = Où créer le coffre-fort (une clé USB convient)
cofre-outro-lugar = Le créer ailleurs (clé USB)
cofre-ja-tenho = J'ai déjà un coffre-fort
cofre-abrir-um = Ouvrir un coffre-fort
cofre-abrir-outro = Ouvrir un autre coffre-fort
cofre-criar-novo = Créer un nouveau coffre-fort
cofre-rodape = Chiffrement XChaCha20-Poly1305 avec une clé Argon2id. Rien ne quitte l'ordinateur.
cofre-criar = Créer le coffre-fort
contas-titulo = Comptes du coffre-fort
contas-vazio = Aucun compte pour l'instant. Commencez par celui que vous voulez récupérer, ou par les plus importants (l'e-mail d'abord).
contas-adicionar = Ajouter un compte
contas-escolha = Choisissez un compte pour voir sa fiche et son bilan de sécurité.
contas-onde = Le coffre-fort reste sur votre ordinateur, chiffré avec votre mot de passe :

## Nouveau compte

nova-eyebrow = Nouveau compte
nova-titulo = Quel compte mettre dans le coffre-fort ?
nova-servico = Service
nova-nome-servico = Nom du service
nova-nome-servico-ex = Ex. : banque, boutique, streaming
nova-identificador = Adresse e-mail, téléphone ou nom d'utilisateur du compte
nova-apelido = Comment vous appelez ce compte (facultatif)
nova-apelido-ex = Ex. : Gmail perso, Instagram de la boutique
nova-guardar = Enregistrer dans le coffre-fort
nova-conta-padrao = Compte

## Un compte : fiche, bilan de sécurité et notes (clés folha- : le bouton de la feuille d'urgence ; clés senha- : le changement du mot de passe du coffre-fort)

det-aba-ficha = Fiche
det-aba-checkup = Bilan { $feitos }/{ $total }
det-ficha-lead = Notez ce dont vous vous souvenez, dans l'ordre où { $servico } le demande en général. Quand vous remplirez le formulaire officiel, il suffira de copier d'ici. Si vous ne vous en souvenez pas, laissez le champ vide : une supposition erronée vous dessert.
det-no-cofre = dans le coffre-fort
det-ja-sei = Je sais le faire si le service le demande.
det-todos-campos = Afficher tous les champs
det-provas =
    { $n ->
        [one] { $qtd } e-mail ou fichier qui mentionne ce compte ira dans la fiche enregistrée.
       *[other] { $qtd } e-mails et fichiers qui mentionnent ce compte iront dans la fiche enregistrée.
    }
det-ficha-titulo = Fiche pour le formulaire officiel
det-ficha-sub = Un fichier à ouvrir à côté du formulaire, ou à imprimer : ce qu'il faut répondre, les liens officiels et les étapes.
det-segredos-b = Inclure les anciens mots de passe et les codes
det-segredos = dans la fiche. Laissez la case décochée si vous allez l'imprimer ou la montrer à quelqu'un.
det-gravar-ficha = Enregistrer la fiche
det-onde-ficha = Où enregistrer la fiche
det-ficha-gravada = Fiche enregistrée.
det-ficha-gravada-segredos = Fiche enregistrée avec les anciens mots de passe et les codes. Supprimez le fichier après l'avoir utilisé.
det-checkup-lead = Ce qui rend ce compte facile à récupérer et difficile à voler. Cochez ce que vous avez fait ; le programme vous rappelle de faire le point tous les 6 mois.
det-ultima-revisao = Dernier bilan : { $data }.
det-abrir-seguranca = Ouvrir la page de sécurité officielle
det-como-dois-fatores = Comment activer la validation en deux étapes
det-heranca = Contact légataire
det-codigos-novos = Vous avez généré de nouveaux codes de secours ? Notez-les dans l'onglet Fiche, sous « { $campo } ». Ils restent chiffrés dans le coffre-fort.
det-notas-ex = Ex. : le jour où j'ai demandé la récupération, ce que le support a répondu…
det-nome-conta = Nom du compte
det-tirar-pergunta = Retirer ce compte du coffre-fort ? Ses notes et ses codes seront perdus.
det-tirar = Retirer du coffre-fort
det-pagina-oficial = Page officielle de { $servico }
det-nao-salvo = Modifications non enregistrées
det-salvo = Tout est enregistré dans le coffre-fort
det-salvar = Enregistrer dans le coffre-fort
folha-dica = Codes de secours et clés de tous les comptes, à imprimer et à conserver
folha-onde = Où enregistrer la feuille d'urgence
folha-gravada = Feuille enregistrée. Imprimez-la et supprimez le fichier.
senha-trocar-link = Changer le mot de passe du coffre-fort
senha-atual = Mot de passe actuel
senha-nova = Nouveau mot de passe
senha-nova-regra = 10 caractères ou plus
senha-trocada = Mot de passe changé. Notez le nouveau.
senha-trocar = Changer

## Chercher des preuves sur le PC

provas-titulo = Des preuves que le compte est à vous
provas-lead = L'e-mail de bienvenue d'il y a des années, les reçus et les alertes de sécurité aident à établir quand vous avez créé le compte et où vous l'utilisez d'habitude. Le programme fouille les e-mails enregistrés (.eml), les boîtes mail exportées (.mbox de Google Takeout ou de Thunderbird) et les fichiers texte. Il ne fait que lire, et rien ne quitte l'ordinateur.
provas-termos = Adresse e-mail, téléphone ou nom d'utilisateur du compte (un par ligne)
provas-com-cofre = Avec le coffre-fort ouvert, les adresses e-mail de vos comptes s'affichent déjà ici.
provas-abrir-cofre = Ouvrir le coffre-fort
provas-onde = Où chercher
provas-tirar = Retirer de la liste
provas-escolher = Choisissez les dossiers où chercher
provas-adicionar = Ajouter un dossier
provas-dica = Astuce : exportez Gmail avec Google Takeout et choisissez le dossier du .mbox.
provas-comecando = Démarrage…
provas-achadas =
    { $n ->
        [0] Aucune preuve trouvée
        [one] { $qtd } preuve trouvée
       *[other] { $qtd } preuves trouvées
    }
provas-lidos =
    { $n ->
        [one] { $qtd } fichier lu
       *[other] { $qtd } fichiers lus
    }
provas-sem-permissao =
    { $n ->
        [one] { $qtd } sans autorisation
       *[other] { $qtd } sans autorisation
    }
provas-nada = Essayez d'autres dossiers, l'ancienne adresse e-mail du compte ou le numéro de téléphone en chiffres seulement. Si vos e-mails ne sont que dans le cloud, exportez-les avec Google Takeout ou Outlook.
provas-cortado = La recherche s'est arrêtée aux { $limite } premières preuves. Choisissez des dossiers plus précis.
provas-rodape = Cherche seulement ce que vous avez saisi, et seulement dans les dossiers que vous avez choisis.
provas-procurar = Chercher des preuves
tipo-boas-vindas = Bienvenue ou inscription
tipo-recibo = Reçu ou commande
tipo-seguranca = Alerte de sécurité
tipo-mensagem = E-mail
tipo-arquivo = Fichier

## Compte piraté

invadida-titulo = Quelqu'un est entré dans votre compte
invadida-lead = Respirez un grand coup. Dans la plupart des cas, vous pouvez le récupérer par la voie officielle. Suivez cet ordre et cochez ce que vous avez fait.
invadida-1 = Commencez par votre e-mail
invadida-1-sub = Quiconque contrôle votre e-mail peut changer le mot de passe de presque tout. Récupérez et sécurisez votre e-mail avant les réseaux sociaux.
invadida-2 = N'utilisez que la page officielle
invadida-2-sub = Dans l'écran Récupérer un compte, chaque service a son lien pour les comptes piratés. Ne cliquez pas sur les liens reçus dans un message.
invadida-3 = Cherchez l'e-mail d'alerte
invadida-3-sub = Quand quelqu'un change l'adresse e-mail ou le mot de passe, le service envoie en général une alerte avec un lien pour annuler le changement. Regardez dans votre boîte de réception et dans les spams.
invadida-4 = Prévenez vos contacts
invadida-4-sub = Les escrocs demandent de l'argent et des virements au nom de la personne piratée. Prévenez vos proches par un autre moyen (un appel, un autre réseau).
invadida-5 = Changez les mots de passe réutilisés
invadida-5-sub = Si le même mot de passe servait ailleurs, changez-le là aussi, en commençant par votre banque et les boutiques en ligne.
invadida-6 = Une fois le compte récupéré
invadida-6-sub = Déconnectez tous les appareils, activez la validation en deux étapes, vérifiez le téléphone et l'adresse e-mail de récupération et gardez de nouveaux codes dans le coffre-fort.
invadida-7 = Vous avez perdu de l'argent ?
invadida-7-sub = Portez plainte (c'est souvent possible en ligne) et prévenez tout de suite votre banque, à son numéro officiel.
invadida-mensagem-titulo = Message prêt à envoyer à vos contacts
invadida-mensagem = Bonjour ! Mon compte a été piraté. Si vous recevez un message de ma part qui demande de l'argent, un virement, un code ou un lien, ne répondez pas : ce n'est pas moi. Je suis déjà en train de récupérer le compte par le canal officiel.
golpe-titulo = Attention à l'arnaque à la récupération
golpe-1 = Personne ne « débloque » un compte de l'extérieur. Les profils et les sites qui font payer la récupération de comptes disparaissent en général avec l'argent.
golpe-2 = Le vrai support ne vous demande jamais votre mot de passe, le code reçu par SMS ni un accès à distance à votre ordinateur.
golpe-3 = Les services ne font pas payer pour vous rendre votre compte.
golpe-4 = Tavrel System ne vous demande jamais non plus votre mot de passe ni l'accès à votre ordinateur.
golpe-guia = Comment reconnaître l'arnaque
invadida-rodape =
    { $n ->
        [one] { $qtd } service avec un lien officiel pour les comptes piratés.
       *[other] { $qtd } services avec un lien officiel pour les comptes piratés.
    }
invadida-escolher = Choisir le service

## Données d'exemple (uniquement quand les écrans s'ouvrent dans un navigateur, pour les vérifier et faire des captures d'écran)

ex-conta-gmail = Gmail perso
ex-conta-loja = Instagram de la boutique
ex-assunto-boas-vindas = Bienvenue dans Gmail
ex-assunto-recibo = Votre reçu Apple
ex-assunto-seguranca = Alerte de sécurité
