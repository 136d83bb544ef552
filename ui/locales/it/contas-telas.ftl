# Tavrel Account Recovery: testi delle schermate (barra del titolo, menu laterale, guida, cassaforte e account, pannello dell'account, ricerca delle prove, account violato, dati di esempio).
# Lingua: it (italiano).
# Regole: tutte e nove le lingue hanno le stesse chiavi, nello stesso ordine, con le stesse variabili; nessuna chiave ripete una di contas.ftl o catalogo.ftl.
# Solo messaggi: niente termini, attributi, riferimenti ad altri messaggi, funzioni o letterali di testo.
# In una frase con un numero, $n sceglie la variante e $qtd è lo stesso numero già scritto con le cifre della lingua; $n non viene mai mostrato.
# Chiavi in minuscolo con trattini, che iniziano con un prefisso per schermata.
# Il prodotto si scrive "Tavrel Account Recovery" e l'azienda "Tavrel System".

## Barra del titolo

tb-selo = Solo canali ufficiali · non ti chiediamo mai la password
tb-idioma = Lingua
tb-tema = Tema chiaro/scuro
tb-trancar = Blocca la cassaforte
tb-minimizar = Riduci a icona
tb-maximizar = Ingrandisci
tb-fechar = Chiudi

## Pulsanti comuni

abrir = Apri
cancelar = Annulla
copiar = Copia
copiada = Copiato
mostrar = Mostra
esconder = Nascondi
dialogo-cofre = Cassaforte di Tavrel Account Recovery

## Menu laterale

rail-titulo = Di cosa hai bisogno
nav-guia = Recupera un account
nav-guia-sub = La procedura ufficiale passo passo
nav-contas = I miei account
nav-contas-sub = Cassaforte, scheda e controllo di sicurezza
nav-contas-abertas =
    { $n ->
        [one] { $qtd } account · cassaforte aperta
       *[other] { $qtd } account · cassaforte aperta
    }
nav-provas = Cerca prove sul PC
nav-provas-sub = Vecchie email e ricevute
nav-invadida = Account violato
nav-invadida-sub = Cosa fare adesso
rail-ajuda-titulo = Solo per i tuoi account
rail-ajuda = Il programma non accede mai a nessun account: ti mostra la strada ufficiale e mette in ordine le tue prove.
rail-versao = Versione { $versao }

## Recupera un account

guia-titulo = Quale account vuoi recuperare?
guia-lead = Scegli il servizio. Il programma ti mostra la strada ufficiale, cosa ti chiederà il servizio e come rispondere. È sempre il servizio a decidere se restituirti l'accesso.
guia-outro-sub = Banca, negozio, streaming, gioco…
guia-rodape = Link ufficiali verificati il { $data }. Il programma non accede mai agli account.
guia-outro-eyebrow = Recupera un account · altro servizio
guia-outro-titulo = Come trovare la strada ufficiale
guia-outro-1 = Digita tu l'indirizzo del servizio nel browser oppure apri l'app ufficiale. Non usare per questo i link di annunci, messaggi o email.
guia-outro-2 = Nella schermata di accesso cerca «Password dimenticata», «Non riesco ad accedere» o «Serve aiuto?».
guia-outro-3 = Banche e carte: chiama il numero sul retro della carta o vai in filiale. La tua banca non ti chiede mai la password completa né un codice al telefono.
guia-outro-4 = Prima di rispondere, raccogli ciò che può dimostrare che l'account è tuo: vecchie email del servizio, ricevute ed estratti conto. La ricerca delle prove ti aiuta in questo.
guia-outro-5 = Annota ogni richiesta e ogni numero di pratica. Se non ha funzionato, aspetta la risposta prima di aprire un'altra richiesta.
guia-outro-golpe = Nessuno può «sbloccare» dall'esterno l'account di un'altra persona. Chi lo offre, di solito in cambio di un pagamento anticipato, sta tentando una truffa.
guia-outros = Altri servizi
guia-montar = Prepara la scheda di questo account
guia-pergunta = Cosa chiede di solito { $servico }
guia-so-oficial = I pulsanti aprono solo il sito ufficiale di { $servico }.
sit-senha = Ho dimenticato la password
sit-senha-sub = oppure email e telefono sono cambiati
sit-dois-fatores = Ho perso il telefono o il codice
sit-dois-fatores-sub = della verifica in due passaggi
sit-invadida = Qualcuno è entrato nell'account
sit-invadida-sub = ha cambiato la password o lo sta usando
papel-abrir-recuperacao = Apri la pagina ufficiale di recupero
papel-formulario = Modulo ufficiale di recupero
papel-ajuda = Assistenza ufficiale
papel-espera = Sul periodo di attesa
papel-dicas = Consigli ufficiali
papel-ajuda-dois-fatores = Assistenza ufficiale sulla verifica in due passaggi
papel-codigos = Sui codici di backup
papel-chave = Sulla chiave di recupero
papel-recuperacao = Pagina ufficiale di recupero
papel-abrir-invadida = Apri la pagina ufficiale per gli account violati
papel-seguranca = Pagina di sicurezza dell'account
papel-contato = Contatto ufficiale

## I miei account: la cassaforte

cofre-senha-errada = La password della cassaforte è errata. Controlla se il Blocco maiuscole è attivo.
cofre-senha-fraca = La password della cassaforte deve avere almeno { $minimo } caratteri. Una frase che conosci solo tu va benissimo.
cofre-ja-existe = Qui c'è già una cassaforte. Apri la cassaforte esistente o scegli un altro posto.
cofre-sem-declaracao = Spunta la casella per confermare che gli account sono tuoi.
cofre-senhas-diferentes = Le due password non coincidono.
cofre-criar-titulo = Crea la tua cassaforte
cofre-abrir-titulo = Apri la tua cassaforte
cofre-criar-lead = La cassaforte conserva i tuoi account, quello che ricordi di loro (vecchie password, numeri di telefono, date) e i tuoi codici di backup. Resta solo sul tuo computer, cifrata con una password che conosci solo tu.
cofre-abrir-lead = Inserisci la password della cassaforte. Si blocca da sola dopo 10 minuti di inattività.
cofre-repita = Ripeti la password
cofre-senha-dica = Almeno 10 caratteri. Una frase che conosci solo tu va benissimo. Scrivila su un foglio e conservalo: senza password nessuno può aprire la cassaforte, nemmeno Tavrel System.
cofre-declaracao-b = Conserverò e recupererò solo i miei account,
cofre-declaracao = o quelli di una persona che mi ha chiesto aiuto ed è con me, con la sua autorizzazione. So che il programma non accede agli account e che entrare nell'account di un'altra persona senza permesso è reato.
cofre-em = Posizione della cassaforte:
cofre-onde-criar = Dove creare la cassaforte (può essere una chiavetta USB)
cofre-outro-lugar = Creala in un altro posto (chiavetta USB)
cofre-ja-tenho = Ho già una cassaforte
cofre-abrir-um = Apri una cassaforte
cofre-abrir-outro = Apri un'altra cassaforte
cofre-criar-novo = Crea una nuova cassaforte
cofre-rodape = Cifratura XChaCha20-Poly1305 con chiave Argon2id. Niente lascia il computer.
cofre-criar = Crea la cassaforte
contas-titulo = Account nella cassaforte
contas-vazio = Ancora nessun account. Inizia da quello che vuoi recuperare, o dai più importanti (prima l'email).
contas-adicionar = Aggiungi account
contas-escolha = Scegli un account per vederne la scheda e il controllo di sicurezza.
contas-onde = La cassaforte resta sul tuo computer, cifrata con la tua password:

## Nuovo account

nova-eyebrow = Nuovo account
nova-titulo = Quale account va nella cassaforte?
nova-servico = Servizio
nova-nome-servico = Nome del servizio
nova-nome-servico-ex = Es.: banca, negozio, streaming
nova-identificador = Email, telefono o nome utente dell'account
nova-apelido = Come chiami questo account (facoltativo)
nova-apelido-ex = Es.: Gmail personale, Instagram del negozio
nova-guardar = Salva nella cassaforte
nova-conta-padrao = Account

## Un account: scheda, controllo di sicurezza e note (chiavi folha-: il pulsante del foglio di emergenza; chiavi senha-: il cambio della password della cassaforte)

det-aba-ficha = Scheda
det-aba-checkup = Controllo { $feitos }/{ $total }
det-ficha-lead = Annota quello che ricordi, nell'ordine in cui { $servico } di solito lo chiede. Quando compili il modulo ufficiale, ti basta copiare da qui. Se non ricordi qualcosa, lascia il campo vuoto: un tentativo sbagliato fa più danni che altro.
det-no-cofre = nella cassaforte
det-ja-sei = So farlo se il servizio lo chiede.
det-todos-campos = Mostra tutti i campi
det-provas =
    { $n ->
        [one] { $qtd } email o file che cita questo account finisce nella scheda salvata.
       *[other] { $qtd } email e file che citano questo account finiscono nella scheda salvata.
    }
det-ficha-titulo = Scheda per il modulo ufficiale
det-ficha-sub = Un file da aprire accanto al modulo o da stampare: cosa rispondere, i link ufficiali e i passaggi.
det-segredos-b = Includi vecchie password e codici
det-segredos = nella scheda. Lascia la casella non selezionata se stamperai la scheda o la mostrerai a qualcuno.
det-gravar-ficha = Salva la scheda
det-onde-ficha = Dove salvare la scheda
det-ficha-gravada = Scheda salvata.
det-ficha-gravada-segredos = Scheda salvata con vecchie password e codici. Elimina il file dopo averlo usato.
det-checkup-lead = Ciò che rende questo account facile da recuperare e difficile da rubare. Spunta quello che hai fatto; il programma ti ricorda di ricontrollarlo ogni 6 mesi.
det-ultima-revisao = Ultimo controllo: { $data }.
det-abrir-seguranca = Apri la pagina ufficiale della sicurezza
det-como-dois-fatores = Come attivare la verifica in due passaggi
det-heranca = Contatto erede
det-codigos-novos = Hai generato nuovi codici di backup? Annotali nella sezione Scheda, alla voce «{ $campo }». Restano cifrati nella cassaforte.
det-notas-ex = Es.: il giorno in cui ho chiesto il recupero, cosa ha risposto l'assistenza…
det-nome-conta = Nome dell'account
det-tirar-pergunta = Togliere questo account dalla cassaforte? Le sue note e i suoi codici andranno persi.
det-tirar = Togli dalla cassaforte
det-pagina-oficial = Pagina ufficiale di { $servico }
det-nao-salvo = Modifiche non salvate
det-salvo = Tutto salvato nella cassaforte
det-salvar = Salva nella cassaforte
folha-dica = Codici di backup e chiavi di tutti gli account, da stampare e conservare
folha-onde = Dove salvare il foglio di emergenza
folha-gravada = Foglio salvato. Stampalo ed elimina il file.
senha-trocar-link = Cambia la password della cassaforte
senha-atual = Password attuale
senha-nova = Nuova password
senha-nova-regra = 10 caratteri o più
senha-trocada = Password cambiata. Annota quella nuova.
senha-trocar = Cambia

## Cerca prove sul PC

provas-titulo = Prove che l'account è tuo
provas-lead = L'email di benvenuto di anni fa, le ricevute e gli avvisi di sicurezza aiutano a stabilire quando hai creato l'account e dove lo usi di solito. Il programma cerca nelle email salvate (.eml), nelle caselle di posta esportate (.mbox da Google Takeout o Thunderbird) e nei file di testo. Legge soltanto, e niente lascia il computer.
provas-termos = Email, telefono o nome utente dell'account (uno per riga)
provas-com-cofre = Con la cassaforte aperta, le email dei tuoi account compaiono già qui.
provas-abrir-cofre = Apri la cassaforte
provas-onde = Dove cercare
provas-tirar = Togli dall'elenco
provas-escolher = Scegli le cartelle in cui cercare
provas-adicionar = Aggiungi cartella
provas-dica = Suggerimento: esporta Gmail con Google Takeout e scegli la cartella del file .mbox.
provas-comecando = Avvio in corso…
provas-achadas =
    { $n ->
        [0] Nessuna prova trovata
        [one] { $qtd } prova trovata
       *[other] { $qtd } prove trovate
    }
provas-lidos =
    { $n ->
        [one] { $qtd } file letto
       *[other] { $qtd } file letti
    }
provas-sem-permissao =
    { $n ->
        [one] { $qtd } senza permesso
       *[other] { $qtd } senza permesso
    }
provas-nada = Prova altre cartelle, la vecchia email dell'account o il numero di telefono con le sole cifre. Se le tue email sono solo nel cloud, esportale con Google Takeout o Outlook.
provas-cortado = La ricerca si è fermata alle prime { $limite } prove. Scegli cartelle più specifiche.
provas-rodape = Cerca solo quello che hai scritto, solo nelle cartelle che hai scelto.
provas-procurar = Cerca prove
tipo-boas-vindas = Benvenuto o registrazione
tipo-recibo = Ricevuta o ordine
tipo-seguranca = Avviso di sicurezza
tipo-mensagem = Email
tipo-arquivo = File

## Account violato

invadida-titulo = Qualcuno è entrato nel tuo account
invadida-lead = Fai un respiro profondo. Nella maggior parte dei casi puoi recuperarlo per la strada ufficiale. Segui quest'ordine e spunta quello che hai fatto.
invadida-1 = Comincia dalla tua email
invadida-1-sub = Chi controlla la tua email può cambiare la password di quasi tutto. Recupera e proteggi l'email prima dei social.
invadida-2 = Usa solo la pagina ufficiale
invadida-2-sub = Nella schermata Recupera un account, ogni servizio ha il suo link per gli account violati. Non cliccare su link arrivati in un messaggio.
invadida-3 = Cerca l'email di avviso
invadida-3-sub = Quando qualcuno cambia l'email o la password, il servizio di solito manda un avviso con un link per annullare la modifica. Guarda nella posta in arrivo e nello spam.
invadida-4 = Avvisa i tuoi contatti
invadida-4-sub = I truffatori chiedono soldi e bonifici a nome della persona a cui hanno violato l'account. Avvisa le persone con un altro mezzo (una telefonata, un altro social).
invadida-5 = Cambia le password riutilizzate
invadida-5-sub = Se usavi la stessa password anche altrove, cambiala anche lì, a partire dalla banca e dai negozi online.
invadida-6 = Quando sarai di nuovo dentro
invadida-6-sub = Esci da tutti i dispositivi, attiva la verifica in due passaggi, controlla il telefono e l'email di recupero e conserva i nuovi codici nella cassaforte.
invadida-7 = Hai perso dei soldi?
invadida-7-sub = Sporgi denuncia (in molti posti si può fare online) e avvisa subito la tua banca, al suo numero ufficiale.
invadida-mensagem-titulo = Messaggio pronto per i tuoi contatti
invadida-mensagem = Ciao! Mi hanno violato l'account. Se ricevi un mio messaggio che chiede soldi, un bonifico, un codice o un link, non rispondere: non sono io. Sto già recuperando l'account tramite il canale ufficiale.
golpe-titulo = Attenzione alla truffa del recupero
golpe-1 = Nessuno «sblocca» un account dall'esterno. Profili e siti che si fanno pagare per recuperare gli account di solito spariscono con i soldi.
golpe-2 = La vera assistenza non ti chiede mai la password, il codice ricevuto per SMS o l'accesso remoto al tuo computer.
golpe-3 = I servizi non si fanno pagare per restituirti l'account.
golpe-4 = Nemmeno Tavrel System ti chiede mai la password o l'accesso al tuo computer.
golpe-guia = Come riconoscere la truffa
invadida-rodape =
    { $n ->
        [one] { $qtd } servizio con link ufficiale per gli account violati.
       *[other] { $qtd } servizi con link ufficiale per gli account violati.
    }
invadida-escolher = Scegli il servizio

## Dati di esempio (solo quando le schermate si aprono in un browser, per controllarle e fare screenshot)

ex-conta-gmail = Gmail personale
ex-conta-loja = Instagram del negozio
ex-assunto-boas-vindas = Benvenuto in Gmail
ex-assunto-recibo = La tua ricevuta di Apple
ex-assunto-seguranca = Avviso di sicurezza
