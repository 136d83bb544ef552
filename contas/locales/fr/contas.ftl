# Tavrel Account Recovery : textes du moteur (erreurs, types de preuve, noms de fichier, fiche de récupération et feuille d'urgence).
# Langue : fr (français).
# Règles : les neuf langues ont les mêmes clés, dans le même ordre, avec les mêmes variables.
# Uniquement des messages : ni termes, ni attributs, ni références à d'autres messages, ni fonctions.
# Sélections uniquement dans les phrases « cli- » ; $n y choisit la variante et $qtd est le nombre déjà écrit.
# Clés en minuscules avec des tirets ; un identifiant écrit « _ » comme « - » (nao_existe donne nao-existe). Les écrans chargent aussi ce fichier.
# Le produit s'écrit « Tavrel Account Recovery » et l'entreprise « Tavrel System ».

## Erreurs du coffre-fort et autres erreurs

erro-cofre-nao-existe = Il n'y a pas de coffre-fort à cet endroit.
erro-cofre-ja-existe = Il y a déjà un coffre-fort à cet endroit.
erro-cofre-sem-declaracao = Confirmez que vous ne conserverez que vos propres comptes, ou ceux d'une personne qui vous y a autorisé et qui est avec vous.
erro-cofre-senha-errada = Mot de passe du coffre-fort incorrect.
erro-cofre-senha-fraca = Le mot de passe du coffre-fort doit contenir au moins { $minimo } caractères.
erro-cofre-corrompido = Ce fichier n'est pas un coffre-fort de Tavrel Account Recovery, ou il a été modifié.
erro-cofre-conta-nao-encontrada = Ce compte n'est pas dans le coffre-fort.
erro-cofre-disco = Impossible de lire ou d'enregistrer le coffre-fort ({ $erro }).
erro-cofre-trancado = Le coffre-fort est verrouillé.
erro-busca-sem-termos = Saisissez l'adresse e-mail, le numéro de téléphone ou le nom d'utilisateur du compte (au moins { $minimo } caractères).
erro-busca-sem-pastas = Choisissez au moins un dossier.
erro-busca-cancelada = Recherche annulée.
erro-so-local = N'ouvre que les dossiers et fichiers de cet ordinateur.
erro-link-nao-oficial = Cette adresse n'est pas un canal officiel du catalogue.

## Types de preuve

prova-boas-vindas = Bienvenue ou confirmation d'inscription
prova-recibo = Reçu, commande ou abonnement
prova-seguranca = Alerte de sécurité ou de connexion
prova-mensagem = E-mail qui mentionne le compte
prova-arquivo = Fichier qui mentionne le compte
prova-sem-assunto = (sans objet)

## Noms de fichier et fiche de récupération

arquivo-ficha = Fiche de récupération - { $conta }
arquivo-folha = Feuille d'urgence
ficha-outro-servico = Autre service
ficha-titulo = Fiche de récupération - { $servico }
ficha-h1 = Fiche de récupération : { $servico }
ficha-sub = { $conta } · créée le { $data } par Tavrel Account Recovery · liens vérifiés le { $versao }
ficha-aviso = Utilisez cette fiche uniquement pour remplir vous-même le formulaire officiel du service, depuis votre appareil et votre réseau habituels. Personne chez Tavrel System, chez le service ou au support ne vous demande votre mot de passe actuel ni vos codes. Ceux qui se font payer pour « récupérer des comptes » sont le plus souvent des escrocs.
ficha-aviso-segredos = Cette fiche contient d'anciens mots de passe et des codes. Imprimez-la ou utilisez-la, puis supprimez le fichier.
ficha-onde-pedir = Où faire la demande
ficha-prazo = Délai : { $prazo }
ficha-o-que-responder = Ce qu'il faut répondre
ficha-no-cofre = enregistré dans le coffre-fort (non inclus dans cette fiche)
ficha-se-esqueceu = Si vous avez oublié le mot de passe
ficha-se-perdeu = Si vous avez perdu le téléphone ou le code
ficha-se-invadida = Si quelqu'un s'est introduit dans le compte
ficha-dicas = Conseils
ficha-provas = Preuves trouvées sur l'ordinateur
ficha-provas-sub = E-mails et fichiers qui mentionnent le compte. Les plus anciens aident à montrer quand il a été créé.
ficha-col-data = Date
ficha-col-tipo = De quoi il s'agit
ficha-col-assunto = Objet ou fichier
ficha-anotacoes = Notes
ficha-link-recuperar = Récupérer l'accès
ficha-link-formulario = Formulaire de récupération
ficha-link-invadida = Compte piraté
ficha-link-ajuda-recuperar = Aide officielle sur la récupération
ficha-link-dicas = Conseils officiels
ficha-link-espera = À propos du délai d'attente
ficha-link-dois-fatores = Validation en deux étapes
ficha-link-ajuda = Centre d'aide

## Feuille d'urgence

folha-titulo = Feuille d'urgence
folha-sub = Créée le { $data } par Tavrel Account Recovery
folha-aviso = Imprimez-la, rangez-la en lieu sûr (loin de l'ordinateur et du téléphone) et supprimez ce fichier. Chaque code de secours ne fonctionne qu'une fois : barrez ceux que vous utilisez.
folha-recuperar = Récupérer

## Phrases que les écrans utilisent aussi

cli-arquivos =
    { $n ->
        [one] { $qtd } fichier
       *[other] { $qtd } fichiers
    }
cli-senha = Mot de passe du coffre-fort
cli-senha-nova = Nouveau mot de passe du coffre-fort
