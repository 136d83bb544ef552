# Tavrel Account Recovery: testi del catalogo dei servizi, dei campi della scheda di recupero e del controllo di sicurezza.
# Lingua: it (italiano).
# Regole: tutte le lingue hanno le stesse chiavi, nello stesso ordine, con le stesse variabili.
# Solo messaggi: niente termini, attributi, riferimenti ad altri messaggi o funzioni.
# Questo file non ha placeable: ogni testo è una riga di testo semplice.
# Chiavi in minuscolo con trattini; un identificatore scrive "_" come "-" (dois_fatores diventa dois-fatores).
# I passaggi e i consigli sono numerati da 1 senza salti; il pt-BR decide quanti ne compaiono.
# Il prodotto si scrive "Tavrel Account Recovery" e l'azienda "Tavrel System".

## Servizi: prov-<servizio>-inclui, -senha-N, -dois-fatores-N, -invadida-N, -dica-N e -prazo

prov-google-inclui = Gmail, YouTube, Google Foto, Android
prov-google-senha-1 = Apri la pagina ufficiale di recupero di Google sul computer o sul telefono che usi di più per accedere a questo account, a casa o al lavoro, dove accedi di solito.
prov-google-senha-2 = Inserisci l'indirizzo email o il numero di telefono dell'account e rispondi alle domande di Google. Quando ti chiede l'ultima password che ricordi, usa quella della tua scheda, anche se è vecchia.
prov-google-senha-3 = Se Google invia un codice al tuo telefono o alla tua email di recupero, usa il codice ricevuto. Non passare mai quel codice a nessuno.
prov-google-senha-4 = Se compare «Prova un altro metodo», scorri le opzioni finché non ne trovi una a cui sai rispondere. Senza fretta: troppi tentativi a caso possono ritardare la verifica.
prov-google-senha-5 = Una volta dentro, cambia la password, controlla il telefono e l'email di recupero e genera nuovi codici di backup da conservare nella cassaforte.
prov-google-dois-fatores-1 = Se hai perso il telefono della verifica in due passaggi, prova prima con un codice di backup (le 8 cifre conservate nella cassaforte o stampate).
prov-google-dois-fatores-2 = Senza codici, usa «Prova un altro metodo» nella schermata di accesso: Google può proporti un altro telefono collegato all'account, una passkey o il telefono di recupero.
prov-google-dois-fatores-3 = Se non funziona niente, avvia il recupero dell'account da un dispositivo e da un luogo che hai già usato in passato. È il segnale che conta di più a tuo favore.
prov-google-invadida-1 = Prova ad accedere e a cambiare la password dalla pagina ufficiale di recupero. Se l'intruso ha cambiato il telefono o l'email di recupero, Google può accettare ancora per un po' i dati vecchi.
prov-google-invadida-2 = Una volta dentro, apri il Controllo di sicurezza ed esci da tutti i dispositivi che non riconosci.
prov-google-invadida-3 = In Gmail, controlla nelle Impostazioni se ci sono inoltri automatici, filtri o risposte automatiche che non hai creato, ed eliminali.
prov-google-invadida-4 = Controlla le app con accesso all'account e rimuovi quelle che non conosci.
prov-google-invadida-5 = Cambia la password degli altri servizi in cui usavi la stessa password, cominciando da quelli che gestiscono denaro (banca, negozi online).
prov-google-dica-1 = Google confronta la richiesta con la tua cronologia: un dispositivo, una rete e una città conosciuti contano molto.
prov-google-dica-2 = Evita più tentativi di fila da dispositivi diversi. Se non ha funzionato, aspetta un giorno e riprova dal tuo dispositivo abituale.
prov-google-prazo = Può essere immediato quando arriva il codice; se Google deve esaminare la richiesta, la risposta può richiedere alcuni giorni.

prov-microsoft-inclui = Outlook.com, Hotmail, Xbox, Skype, OneDrive, Windows
prov-microsoft-senha-1 = Apri la pagina ufficiale di Microsoft per reimpostare la password, possibilmente su un dispositivo e una rete che hai già usato con questo account.
prov-microsoft-senha-2 = Inserisci l'email, il numero di telefono o il nome Skype dell'account e scegli dove ricevere il codice di sicurezza: l'email alternativa, il telefono o l'app Microsoft Authenticator.
prov-microsoft-senha-3 = Inserisci il codice ricevuto e crea una nuova password che non hai mai usato su questo account.
prov-microsoft-senha-4 = Se non riesci a ricevere nessun codice, scegli l'opzione che dice che non hai nessuno di questi metodi e compila il modulo ufficiale di recupero, con un'email di contatto a cui puoi accedere e che non sia l'account bloccato.
prov-microsoft-senha-5 = Nel modulo, rispondi a quante più domande puoi con l'aiuto della tua scheda: vecchie password, oggetti di email inviate, contatti e acquisti. Se la risposta è negativa, puoi inviare di nuovo il modulo con più dettagli, fino a due volte al giorno.
prov-microsoft-dois-fatores-1 = Se hai perso il telefono con Authenticator o con i codici, scegli un altro metodo di verifica nella schermata di accesso: l'email alternativa, un altro telefono o un altro dispositivo connesso.
prov-microsoft-dois-fatores-2 = Se hai conservato il codice di recupero di 25 caratteri, usalo per accedere: rimuove le vecchie informazioni di sicurezza così puoi aggiungerne di nuove. Poi genera un nuovo codice e conservalo nella cassaforte.
prov-microsoft-dois-fatores-3 = Senza nulla di tutto questo, usa il modulo ufficiale di recupero. Quando tutte le informazioni di sicurezza vengono sostituite, Microsoft aspetta 30 giorni prima che la modifica abbia effetto, per proteggere l'account.
prov-microsoft-invadida-1 = Prova ad accedere; se la password non funziona più, reimpostala dalla pagina ufficiale. Se Microsoft ha bloccato l'account per attività insolita, segui le istruzioni sullo schermo per sbloccarlo con un codice via SMS.
prov-microsoft-invadida-2 = Se l'intruso ha cambiato le informazioni di sicurezza, usa subito il modulo di recupero, con un'email di contatto diversa dall'account bloccato.
prov-microsoft-invadida-3 = Una volta dentro, apri la pagina Attività recenti, segna come «Non sono stato io» gli accessi che non riconosci e controlla le informazioni di sicurezza.
prov-microsoft-invadida-4 = In Outlook, controlla l'inoltro, le regole della posta in arrivo e le risposte automatiche, ed elimina quello che non hai creato. Poi attiva la verifica in due passaggi.
prov-microsoft-dica-1 = Il modulo confronta le tue risposte con quello che Microsoft sa: gli oggetti esatti di email recenti e gli indirizzi completi dei contatti contano molto.
prov-microsoft-dica-2 = Compila il modulo da un dispositivo e da una rete che hai già usato con l'account, e rispondi anche a ciò che ricordi solo a grandi linee.
prov-microsoft-prazo = Il codice arriva in pochi minuti; Microsoft di solito risponde al modulo entro 24 ore, e la sostituzione di tutte le informazioni di sicurezza richiede 30 giorni.

prov-apple-inclui = iCloud, iPhone, iPad, Mac, App Store, Apple Music
prov-apple-senha-1 = Se hai un iPhone, iPad o Mac collegato all'account, reimposta la password da lì: in Impostazioni, tocca il tuo nome e poi Accesso e sicurezza. È la strada più rapida.
prov-apple-senha-2 = Senza un tuo dispositivo, usa l'app Supporto Apple sull'iPhone o iPad di un familiare o di un amico, nell'opzione per reimpostare la password, oppure vai in un Apple Store e chiedi di usare un dispositivo del negozio.
prov-apple-senha-3 = Dal computer, vai su iforgot.apple.com digitando tu stesso l'indirizzo, e inserisci l'email o il numero di telefono dell'Account Apple.
prov-apple-senha-4 = Se non riesci a confermare il numero attendibile né un dispositivo, avvia il recupero dell'account e aspetta il messaggio di Apple. Se hai impostato un contatto di recupero, può darti un codice.
prov-apple-dois-fatores-1 = Chiedi al tuo operatore una nuova SIM con lo stesso numero: il codice potrà arrivare via SMS o con una chiamata al numero attendibile.
prov-apple-dois-fatores-2 = Se hai creato una chiave di recupero, ti servirà insieme a un dispositivo o a un numero attendibile: senza di essa, Apple non può sbloccare l'account.
prov-apple-dois-fatores-3 = Se non hai né il numero, né un dispositivo, né la chiave, avvia il recupero dell'account su iforgot.apple.com e spegni gli altri dispositivi collegati all'account finché non è terminato.
prov-apple-invadida-1 = Prova subito ad accedere o a reimpostare la password; se ci riesci, cambia la password e controlla l'email e i numeri di telefono attendibili.
prov-apple-invadida-2 = In Accesso e sicurezza, rimuovi i numeri di telefono e le email che non sono tuoi e, nell'elenco dei dispositivi, rimuovi quelli che non riconosci.
prov-apple-invadida-3 = Se non riesci ad accedere, avvia il recupero dell'account e contatta il Supporto Apple solo dal sito o dall'app ufficiali di Apple.
prov-apple-invadida-4 = Controlla Dov'è, la condivisione e i metodi di pagamento, e guarda nella cronologia acquisti se c'è qualcosa che non hai comprato.
prov-apple-dica-1 = Non avviare di continuo il recupero dell'account: ogni nuova richiesta può far ripartire il periodo di attesa.
prov-apple-dica-2 = Durante l'attesa, evita di usare il dispositivo da cui hai fatto la richiesta nel browser e tieni attivo il numero attendibile: Apple invia lì le istruzioni.
prov-apple-prazo = Con un dispositivo o un codice bastano pochi minuti; il recupero dell'account può richiedere diversi giorni o più, e Apple ti comunica via email, entro 72 ore, quando potrai riaccedere.

prov-whatsapp-inclui = Chat, gruppi, chiamate, WhatsApp Web
prov-whatsapp-senha-1 = WhatsApp non ha una password: si accede con il numero di telefono e il codice a 6 cifre che arriva via SMS o con una chiamata.
prov-whatsapp-senha-2 = Installa WhatsApp sul telefono con la SIM dell'account, inserisci il numero e poi il codice. Non passare mai quel codice a nessuno, nemmeno ai familiari.
prov-whatsapp-senha-3 = Se hai perso la SIM o il telefono, prima di tutto chiedi al tuo operatore di bloccare la linea e di emettere una nuova SIM con lo stesso numero.
prov-whatsapp-senha-4 = Se l'app chiede il PIN della verifica in due passaggi e l'hai dimenticato, tocca «PIN dimenticato?» per ricevere un link via email, se ne hai aggiunta una.
prov-whatsapp-dois-fatores-1 = Senza il PIN e senza un'email registrata, WhatsApp ti fa aspettare 7 giorni prima di poter registrare il numero senza PIN; i messaggi in sospeso possono andare persi.
prov-whatsapp-dois-fatores-2 = Per ricevere il codice via SMS, la linea deve funzionare: chiedi all'operatore una nuova SIM con lo stesso numero e usala in un telefono di cui ti fidi.
prov-whatsapp-invadida-1 = Accedi a WhatsApp con il tuo numero e inserisci il codice a 6 cifre dell'SMS: così l'altra persona viene disconnessa subito.
prov-whatsapp-invadida-2 = Se l'app chiede un PIN che non hai creato, l'intruso ha attivato la verifica in due passaggi: dovrai aspettare 7 giorni, ma è già stato disconnesso.
prov-whatsapp-invadida-3 = Avvisa familiari e amici che qualcuno potrebbe usare il tuo nome nelle chat e nei gruppi per chiedere soldi.
prov-whatsapp-invadida-4 = Una volta dentro, apri Dispositivi collegati e disconnetti tutti i computer che non riconosci.
prov-whatsapp-invadida-5 = Se non riesci a rientrare, scrivi a WhatsApp dalla pagina ufficiale dei contatti, con «Perso/Rubato: disattivate il mio account» e il numero completo con il prefisso internazionale.
prov-whatsapp-dica-1 = L'assistenza di WhatsApp non chiede mai il codice dell'SMS né il PIN: chi te li chiede, anche con il nome di un amico, è un truffatore.
prov-whatsapp-dica-2 = Attiva la verifica in due passaggi con un PIN e un'email di recupero, e conserva il PIN nella cassaforte.
prov-whatsapp-prazo = È immediato quando arriva il codice via SMS; senza il PIN, l'attesa è di 7 giorni.

prov-instagram-inclui = Profilo, post, messaggi diretti, Threads
prov-instagram-senha-1 = Nella schermata di accesso, tocca «Password dimenticata?» e inserisci il nome utente, l'email o il numero di telefono dell'account.
prov-instagram-senha-2 = Scegli dove ricevere il link o il codice: l'email o il telefono dell'account. Apri il link sullo stesso dispositivo da cui hai fatto la richiesta.
prov-instagram-senha-3 = Se non hai più accesso a questi, segui l'aiuto che l'app offre in quella schermata: Instagram può chiederti un video selfie o inviare un codice all'email usata quando è stato creato l'account.
prov-instagram-dois-fatores-1 = Se hai perso il telefono con l'app di autenticazione o gli SMS, usa uno dei codici di backup conservati nella cassaforte.
prov-instagram-dois-fatores-2 = Senza codici, scegli «Prova un altro metodo» nella schermata del codice e conferma la tua identità come propone Instagram, da un dispositivo da cui hai già effettuato l'accesso.
prov-instagram-invadida-1 = Cerca nella tua email il messaggio di security@mail.instagram.com sul cambio di email: contiene un link per annullare la modifica e proteggere l'account.
prov-instagram-invadida-2 = Se non riesci ad accedere, apri instagram.com/hacked sul dispositivo che usi di solito e segui i passaggi per confermare che l'account è tuo.
prov-instagram-invadida-3 = Instagram può chiederti un video selfie girando la testa, per confrontarlo con le foto dell'account; fallo solo nell'app ufficiale.
prov-instagram-invadida-4 = Una volta dentro, cambia la password, rimuovi i dispositivi sconosciuti nel Centro gestione account e controlla le app, l'email e il telefono dell'account.
prov-instagram-dica-1 = Nessuno di Instagram manda messaggi diretti per chiederti la password o un codice, né per offrirti il badge di verifica.
prov-instagram-dica-2 = Fai la richiesta dal telefono e dalla rete che usi sempre: un dispositivo conosciuto conta a tuo favore.
prov-instagram-prazo = Il link o il codice arriva in pochi minuti; una verifica con video selfie richiede di solito alcuni giorni.

prov-facebook-inclui = Profilo, Messenger, Marketplace, Pagine
prov-facebook-senha-1 = Apri la pagina ufficiale di Facebook per trovare l'account e cerca il tuo tramite email, numero di telefono, nome o nome utente.
prov-facebook-senha-2 = Scegli di ricevere un codice via email o SMS, inseriscilo e crea una nuova password.
prov-facebook-senha-3 = Se non hai più quell'email o quel numero, scegli l'opzione che dice che non vi hai più accesso e segui quello che propone Facebook, come un video selfie o un codice inviato a un indirizzo che hai già usato.
prov-facebook-dois-fatores-1 = Usa un codice di recupero della cassaforte oppure approva l'accesso da un altro dispositivo su cui sei ancora connesso.
prov-facebook-dois-fatores-2 = Senza codici né un altro dispositivo, scegli «Prova un altro metodo» nella schermata del codice e segui la verifica dell'identità che propone Facebook.
prov-facebook-invadida-1 = Cerca l'email di security@facebookmail.com sul cambio di email o di password e usa il suo link per annullare la modifica e proteggere l'account.
prov-facebook-invadida-2 = Se non riesci ad accedere, apri facebook.com/hacked e segui i passaggi per proteggere l'account.
prov-facebook-invadida-3 = Una volta dentro, cambia la password, chiudi le sessioni che non riconosci e controlla l'email, il telefono e le app collegate all'account.
prov-facebook-invadida-4 = Elimina i post e i messaggi inviati dall'intruso, e avvisa gli amici di non mandare soldi né codici.
prov-facebook-dica-1 = Per sapere se un'email arriva davvero da Facebook, cercala nell'elenco delle email recenti di Facebook nelle impostazioni di sicurezza.
prov-facebook-dica-2 = Prova dal dispositivo e dal luogo da cui accedi di solito: Facebook li riconosce e offre più opzioni.
prov-facebook-prazo = Il codice arriva in pochi minuti; una verifica dell'identità può richiedere alcuni giorni.

prov-tiktok-inclui = Profilo, video, messaggi, LIVE
prov-tiktok-senha-1 = Nella schermata di accesso, tocca «Password dimenticata?» e scegli telefono o email per ricevere il codice.
prov-tiktok-senha-2 = Inserisci il codice e crea una nuova password. Se ti sei registrato con Google, Apple o Facebook, accedi con quell'account.
prov-tiktok-dois-fatores-1 = Se hai perso il dispositivo che riceve i codici, prova gli altri metodi di verifica che TikTok offre nella schermata del codice, come l'email o l'SMS.
prov-tiktok-dois-fatores-2 = Se non hai nessun metodo, usa l'aiuto della schermata di accesso per contattare l'assistenza, dal dispositivo che usi di solito, e segui la risposta.
prov-tiktok-invadida-1 = Prova subito a reimpostare la password tramite telefono o email; se l'intruso li ha cambiati, contatta l'assistenza dall'opzione «Segnala un problema» dell'app, spiegando che l'account è stato violato.
prov-tiktok-invadida-2 = Una volta dentro, cambia la password, controlla l'email e il telefono e rimuovi i dispositivi sconosciuti in Impostazioni, Sicurezza.
prov-tiktok-invadida-3 = Elimina i video e i messaggi che non hai pubblicato e attiva la verifica in due passaggi.
prov-tiktok-dica-1 = L'assistenza può chiederti la data in cui hai creato l'account, il dispositivo che usavi e gli ultimi video che hai pubblicato: annota tutto nella tua scheda.
prov-tiktok-prazo = Il codice arriva in pochi minuti; una verifica dell'assistenza richiede di solito alcuni giorni.

prov-x-inclui = Profilo, post, messaggi diretti
prov-x-senha-1 = Apri la pagina ufficiale di X per reimpostare la password e inserisci l'email, il numero di telefono o il nome utente dell'account.
prov-x-senha-2 = Ricevi il codice via email o SMS, inseriscilo e crea una nuova password che non usi da nessun'altra parte.
prov-x-dois-fatores-1 = Se hai perso il dispositivo dell'autenticazione a due fattori, accedi con uno dei codici di backup conservati nella cassaforte.
prov-x-dois-fatores-2 = Senza codici di backup, fai una richiesta tramite il modulo di accesso all'account del Centro assistenza ufficiale; senza quei codici, X potrebbe non riuscire a restituirti l'accesso.
prov-x-invadida-1 = Chiedi subito la reimpostazione della password; se l'intruso ha cambiato l'email, cerca nella vecchia casella il messaggio di X sulla modifica.
prov-x-invadida-2 = Se non riesci ad accedere, segnala l'account violato tramite il modulo ufficiale del Centro assistenza.
prov-x-invadida-3 = Una volta dentro, revoca l'accesso alle app che non conosci, controlla le sessioni, cambia la password e attiva l'autenticazione a due fattori.
prov-x-dica-1 = Conserva il codice di backup nella cassaforte: senza di esso e senza il dispositivo, recuperare un account con autenticazione a due fattori è molto difficile.
prov-x-prazo = Il codice arriva in pochi minuti; una richiesta al Centro assistenza può richiedere da alcuni giorni ad alcune settimane.

prov-yahoo-inclui = Yahoo Mail, Yahoo Notizie, Flickr
prov-yahoo-senha-1 = Apri la pagina ufficiale di aiuto per l'accesso di Yahoo e inserisci l'email o il numero di telefono dell'account.
prov-yahoo-senha-2 = Ricevi il codice sul telefono o sull'email di recupero, inseriscilo e crea una nuova password.
prov-yahoo-dois-fatores-1 = Se hai perso il telefono o l'app di autenticazione, scegli un altro metodo nella schermata di verifica, come l'email di recupero, e aggiorna la sicurezza dell'account una volta dentro.
prov-yahoo-invadida-1 = Reimposta la password dalla pagina ufficiale; una volta dentro, controlla la pagina delle attività recenti e chiudi le sessioni che non riconosci.
prov-yahoo-invadida-2 = In Yahoo Mail, controlla l'inoltro, i filtri e l'email e il telefono di recupero, e rimuovi ciò che non hai aggiunto tu.
prov-yahoo-dica-1 = Yahoo non recupera gli account per telefono e non chiede mai la tua password; i numeri che offrono questo servizio sono truffe.
prov-yahoo-prazo = È immediato, appena il codice arriva al telefono o all'email di recupero.

prov-linkedin-inclui = Profilo professionale, collegamenti, messaggi, offerte di lavoro
prov-linkedin-senha-1 = Apri la pagina ufficiale di LinkedIn per reimpostare la password e inserisci l'email o il numero di telefono dell'account.
prov-linkedin-senha-2 = Usa il link o il codice che ricevi e crea una nuova password; se non hai più quell'email o quel telefono, chiedi aiuto al Centro assistenza e tieni a portata di mano un documento con foto.
prov-linkedin-dois-fatores-1 = Se hai perso il telefono della verifica in due passaggi, usa il codice di recupero, se l'hai conservato, oppure chiedi aiuto al Centro assistenza ufficiale; LinkedIn può chiederti un documento con foto.
prov-linkedin-invadida-1 = Reimposta subito la password; se non ci riesci, segnala l'account violato tramite il modulo ufficiale del Centro assistenza.
prov-linkedin-invadida-2 = Una volta dentro, esci da tutte le sessioni, controlla l'email e il telefono e attiva la verifica in due passaggi.
prov-linkedin-dica-1 = Invia il documento solo tramite la tua richiesta nel Centro assistenza, mai via messaggio o email a chi si offre di aiutarti.
prov-linkedin-prazo = Il link arriva in pochi minuti; una verifica con documento può richiedere alcuni giorni.

prov-steam-inclui = Libreria di giochi, inventario, Portafoglio di Steam
prov-steam-senha-1 = Apri la pagina ufficiale di assistenza di Steam per i problemi di accesso e indica che hai dimenticato il nome dell'account o la password.
prov-steam-senha-2 = Inserisci l'email o il numero di telefono dell'account e usa il codice per reimpostare la password. Se non vi hai più accesso, chiedi aiuto al Supporto di Steam dalla stessa pagina.
prov-steam-dois-fatores-1 = Se hai perso il telefono con lo Steam Guard Mobile Authenticator, usa il codice di revoca (inizia con R) per rimuoverlo.
prov-steam-dois-fatores-2 = Senza quel codice, scegli l'opzione del telefono perso nell'assistenza di Steam e segui i passaggi; potrebbero chiederti prove d'acquisto.
prov-steam-invadida-1 = Prova a reimpostare la password; se l'intruso ha cambiato l'email, apri una richiesta al Supporto di Steam dalla pagina ufficiale di assistenza, con le prove che l'account è tuo.
prov-steam-invadida-2 = Una volta dentro, rimuovi l'autorizzazione a tutti gli altri dispositivi, controlla Steam Guard e l'email, e revoca le chiavi API che non hai creato.
prov-steam-dica-1 = Il supporto accetta come prova il codice prodotto di un gioco, le ricevute e le ultime cifre della carta usata per gli acquisti: annota tutto nella tua scheda.
prov-steam-prazo = Il codice arriva in pochi minuti; una richiesta al Supporto di Steam richiede di solito da alcune ore ad alcuni giorni.

prov-govbr-inclui = Meu INSS, libretto di lavoro digitale, patente digitale, Receita Federal
prov-govbr-senha-1 = Nella pagina di accesso di gov.br, inserisci il tuo CPF e scegli «Esqueci minha senha» (ho dimenticato la password).
prov-govbr-senha-2 = Scegli come confermare la tua identità: riconoscimento facciale nell'app gov.br, il sito o l'app di una banca convenzionata, oppure un codice via email o SMS.
prov-govbr-senha-3 = Crea una nuova password. Il recupero via email o SMS può abbassare il livello dell'account (oro o argento); poi potrai rialzarlo dall'app.
prov-govbr-dois-fatores-1 = Il codice della verifica in due passaggi si trova nell'app gov.br: installa l'app sul nuovo telefono e accedi; se non ci riesci, usa «Esqueci minha senha» con il riconoscimento facciale o una banca convenzionata.
prov-govbr-invadida-1 = Recupera subito la password con «Esqueci minha senha» nella pagina di accesso di gov.br, preferibilmente con il riconoscimento facciale o una banca convenzionata.
prov-govbr-invadida-2 = Una volta dentro, controlla i dispositivi collegati nell'app gov.br, attiva la verifica in due passaggi e consulta il Registrato della Banca centrale brasiliana per vedere se sono stati aperti prestiti o conti a tuo nome.
prov-govbr-dica-1 = gov.br non chiede mai la tua password o i codici per telefono, SMS o WhatsApp; messaggi del genere sono truffe.
prov-govbr-prazo = È immediato con l'app, la banca, l'email o l'SMS; una richiesta all'assistenza può richiedere alcuni giorni.

## Campi della scheda di recupero: campo-<campo> e campo-<campo>-ajuda

campo-identificador = Email, telefono o nome utente dell'account
campo-identificador-ajuda = Esattamente come lo scrivi per accedere.
campo-senha-antiga = Vecchie password che ricordi
campo-senha-antiga-ajuda = Una per riga, dalla più recente alla più vecchia. Non la password attuale di un altro account: quella che usavi su questo.
campo-telefone-recuperacao = Telefono di recupero
campo-telefone-recuperacao-ajuda = Il numero registrato sull'account, anche se non hai più la SIM.
campo-email-recuperacao = Email di recupero
campo-email-recuperacao-ajuda = L'email alternativa registrata sull'account.
campo-data-criacao = Quando hai creato l'account
campo-data-criacao-ajuda = Mese e anno, anche approssimativi. Una vecchia email di benvenuto aiuta a scoprirlo.
campo-dispositivo-habitual = Dispositivo da cui accedi di solito
campo-dispositivo-habitual-ajuda = Es.: portatile di casa, telefono Samsung. Fai la richiesta da lì, se puoi.
campo-local-habitual = Città e rete abituali
campo-local-habitual-ajuda = Es.: Bologna, internet di casa. I servizi li confrontano con la tua cronologia.
campo-codigos-backup = Codici di backup
campo-codigos-backup-ajuda = I codici monouso che il servizio ti ha dato quando hai attivato la verifica in due passaggi.
campo-chave-recuperacao = Chiave o codice di recupero
campo-chave-recuperacao-ajuda = Apple: chiave di 28 caratteri. Microsoft: codice di 25 caratteri.
campo-contato-recuperacao = Contatto di recupero
campo-contato-recuperacao-ajuda = La persona di fiducia che può generare un codice per te (Apple).
campo-nome-cadastro = Nome e data di nascita dell'account
campo-nome-cadastro-ajuda = Come sono scritti nell'account, anche se diversi da quelli veri.
campo-assuntos-emails = Oggetti di email che hai inviato
campo-assuntos-emails-ajuda = Uno per riga, esatti, di messaggi inviati di recente da quell'account.
campo-contatos-frequentes = Persone con cui scambi email
campo-contatos-frequentes-ajuda = Indirizzi completi, uno per riga.
campo-compras = Acquisti fatti con l'account
campo-compras-ajuda = Negozio, data e importo. Della carta, solo il circuito e le ultime 4 cifre.
campo-email-cadastro-original = Email usata quando è stato creato l'account
campo-email-cadastro-original-ajuda = Se in seguito hai cambiato email, anche quella originale aiuta.
campo-numero-chip = La SIM del numero dell'account
campo-numero-chip-ajuda = Se hai la SIM, se funziona e di quale operatore è.
campo-selfie-video = Video selfie
campo-selfie-video-ajuda = Alcuni servizi chiedono un video del tuo viso per confrontarlo con le foto dell'account. Fallo solo nell'app ufficiale.
campo-documento = Documento d'identità con foto
campo-documento-ajuda = Alcuni servizi chiedono di verificarlo. Invialo solo tramite il canale ufficiale; il programma non conserva il documento.
campo-protocolo = Numeri di richiesta e di pratica
campo-protocolo-ajuda = Annota ogni richiesta fatta, con la data, per non ripeterla inutilmente.

## Voci del controllo di sicurezza: item-<voce> e item-<voce>-por-que

item-dois-fatores = Verifica in due passaggi attiva
item-dois-fatores-por-que = Anche con la password, nessuno entra senza il secondo passaggio.
item-telefone = Telefono di recupero aggiornato
item-telefone-por-que = È il modo più rapido per ricevere il codice quando dimentichi la password.
item-email-recuperacao = Email di recupero a cui accedi ancora
item-email-recuperacao-por-que = Un'email vecchia e dimenticata non serve nel momento del bisogno.
item-codigos = Codici di backup conservati
item-codigos-por-que = Ti salvano quando il telefono della verifica sparisce. Conservali nella cassaforte o stampali.
item-chave-acesso = Passkey creata
item-chave-acesso-por-que = Accedi con lo sblocco del telefono o del computer, senza una password che possa finire in mani sbagliate.
item-chave-recuperacao = Chiave o codice di recupero conservato
item-chave-recuperacao-por-que = Con Apple, se la chiave esiste, è obbligatoria per recuperare l'account.
item-contato-recuperacao = Contatto di recupero impostato
item-contato-recuperacao-por-que = Una persona di fiducia può generare un codice per te.
item-revisar-dispositivos = Dispositivi e sessioni controllati
item-revisar-dispositivos-por-que = Esci dai dispositivi che non usi più e da quelli che non riconosci.
item-senha-unica = Password non usata altrove
item-senha-unica-por-que = Quando un sito subisce una fuga di dati, i truffatori provano la stessa password su tutti gli altri.
item-email-seguro = Anche l'email dell'account è protetta
item-email-seguro-por-que = Chi entra nella tua email può cambiare la password dei tuoi social.
item-contato-heranca = Contatto erede o per account inattivo
item-contato-heranca-por-que = Stabilisce cosa succede all'account se ti succede qualcosa.
item-pin-whatsapp = Verifica in due passaggi (PIN) di WhatsApp
item-pin-whatsapp-por-que = Impedisce che qualcuno registri il tuo numero su un altro telefono.
item-pin-chip = PIN della SIM del telefono
item-pin-chip-por-que = Se ti rubano il telefono, non possono usare la SIM per ricevere i tuoi codici.
item-backup-conversas = Backup delle chat attivo
item-backup-conversas-por-que = Senza backup, le chat non tornano quando reinstalli l'app.
