# Tavrel Account Recovery: testi del motore (errori, tipi di prova, nomi dei file, scheda di recupero e foglio di emergenza).
# Lingua: it (italiano).
# Regole: le nove lingue hanno le stesse chiavi, nello stesso ordine, con le stesse variabili.
# Solo messaggi: niente termini, attributi, riferimenti ad altri messaggi o funzioni.
# Selezioni solo nelle frasi "cli-"; lì $n sceglie la variante e $qtd è il numero già scritto.
# Chiavi in minuscolo con trattini; un identificatore scrive "_" come "-" (nao_existe diventa nao-existe). Anche le schermate caricano questo file.
# Il prodotto si scrive "Tavrel Account Recovery" e l'azienda "Tavrel System".

## Errori della cassaforte e altri errori

erro-cofre-nao-existe = Qui non c'è nessuna cassaforte.
erro-cofre-ja-existe = Qui c'è già una cassaforte.
erro-cofre-sem-declaracao = Conferma che conserverai solo i tuoi account, o quelli di una persona che ti ha autorizzato ed è con te.
erro-cofre-senha-errada = La password della cassaforte è errata.
erro-cofre-senha-fraca = La password della cassaforte deve avere almeno { $minimo } caratteri.
erro-cofre-corrompido = Questo file non è una cassaforte di Tavrel Account Recovery, oppure è stato modificato.
erro-cofre-conta-nao-encontrada = Questo account non è nella cassaforte.
erro-cofre-disco = Impossibile leggere o salvare la cassaforte ({ $erro }).
erro-cofre-trancado = La cassaforte è bloccata.
erro-busca-sem-termos = Inserisci l'email, il numero di telefono o il nome utente dell'account (almeno { $minimo } caratteri).
erro-busca-sem-pastas = Scegli almeno una cartella.
erro-busca-cancelada = Ricerca annullata.
erro-so-local = Apre solo cartelle e file di questo computer.
erro-link-nao-oficial = Questo indirizzo non è un canale ufficiale del catalogo.

## Tipi di prova

prova-boas-vindas = Benvenuto o conferma di registrazione
prova-recibo = Ricevuta, ordine o abbonamento
prova-seguranca = Avviso di sicurezza o di accesso
prova-mensagem = Email che cita l'account
prova-arquivo = File che cita l'account
prova-sem-assunto = (nessun oggetto)

## Nomi dei file e scheda di recupero

arquivo-ficha = Scheda di recupero - { $conta }
arquivo-folha = Foglio di emergenza
ficha-outro-servico = Altro servizio
ficha-titulo = Scheda di recupero - { $servico }
ficha-h1 = Scheda di recupero: { $servico }
ficha-sub = { $conta } · creata il { $data } con Tavrel Account Recovery · link verificati il { $versao }
ficha-aviso = Usa questa scheda solo per compilare tu stesso il modulo ufficiale del servizio, dal dispositivo e dalla rete che usi di solito. Nessuno di Tavrel System, del servizio o dell'assistenza ti chiede la password attuale o i tuoi codici. Chi si fa pagare per «recuperare account» di solito è un truffatore.
ficha-aviso-segredos = Questa scheda contiene vecchie password e codici. Stampala o usala, poi elimina il file.
ficha-onde-pedir = Dove fare richiesta
ficha-prazo = Tempi: { $prazo }
ficha-o-que-responder = Cosa rispondere
ficha-no-cofre = salvato nella cassaforte (non incluso in questa scheda)
ficha-se-esqueceu = Se hai dimenticato la password
ficha-se-perdeu = Se hai perso il telefono o il codice
ficha-se-invadida = Se qualcuno è entrato nell'account
ficha-dicas = Consigli
ficha-provas = Prove trovate sul computer
ficha-provas-sub = Email e file che citano l'account. I più vecchi aiutano a dimostrare quando è stato creato.
ficha-col-data = Data
ficha-col-tipo = Che cos'è
ficha-col-assunto = Oggetto o file
ficha-anotacoes = Note
ficha-link-recuperar = Recupera l'accesso
ficha-link-formulario = Modulo di recupero
ficha-link-invadida = Account violato
ficha-link-ajuda-recuperar = Guida ufficiale al recupero
ficha-link-dicas = Consigli ufficiali
ficha-link-espera = Sul periodo di attesa
ficha-link-dois-fatores = Verifica in due passaggi
ficha-link-ajuda = Centro assistenza

## Foglio di emergenza

folha-titulo = Foglio di emergenza
folha-sub = Creato il { $data } con Tavrel Account Recovery
folha-aviso = Stampalo, conservalo in un posto sicuro (lontano dal computer e dal telefono) ed elimina questo file. Ogni codice di backup vale una sola volta: cancella con una riga quelli che usi.
folha-recuperar = Recupera

## Frasi usate anche dalle schermate

cli-arquivos =
    { $n ->
        [one] { $qtd } file
       *[other] { $qtd } file
    }
cli-senha = Password della cassaforte
cli-senha-nova = Nuova password della cassaforte
