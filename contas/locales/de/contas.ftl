# Tavrel Account Recovery: Texte der Programmlogik (Fehler, Arten von Nachweisen, Dateinamen, Wiederherstellungsblatt und Notfallblatt).
# Sprache: de (Deutsch).
# Regeln: Alle neun Sprachen haben dieselben Schlüssel in derselben Reihenfolge mit denselben Variablen.
# Nur Nachrichten: keine Terme, Attribute, Verweise auf andere Nachrichten oder Funktionen.
# Auswahlausdrücke nur in den „cli-“-Sätzen; dort wählt $n die Variante, und $qtd ist die bereits geschriebene Zahl.
# Schlüssel in Kleinbuchstaben mit Bindestrichen; ein Bezeichner schreibt „_“ als „-“ (nao_existe ergibt nao-existe). Die Oberfläche lädt diese Datei ebenfalls.
# Das Produkt heißt „Tavrel Account Recovery“, das Unternehmen „Tavrel System“.

## Tresorfehler und andere Fehler

erro-cofre-nao-existe = Hier gibt es keinen Tresor.
erro-cofre-ja-existe = Hier gibt es bereits einen Tresor.
erro-cofre-sem-declaracao = Bestätigen Sie, dass Sie nur Ihre eigenen Konten aufbewahren oder die einer Person, die Sie dazu berechtigt hat und bei Ihnen ist.
erro-cofre-senha-errada = Das Tresor-Passwort ist falsch.
erro-cofre-senha-fraca = Das Tresor-Passwort muss mindestens { $minimo } Zeichen lang sein.
erro-cofre-corrompido = Diese Datei ist kein Tresor von Tavrel Account Recovery oder wurde verändert.
erro-cofre-conta-nao-encontrada = Dieses Konto ist nicht im Tresor.
erro-cofre-disco = Der Tresor konnte nicht gelesen oder gespeichert werden ({ $erro }).
erro-cofre-trancado = Der Tresor ist gesperrt.
erro-busca-sem-termos = Geben Sie die E-Mail-Adresse, die Telefonnummer oder den Benutzernamen des Kontos ein (mindestens { $minimo } Zeichen).
erro-busca-sem-pastas = Wählen Sie mindestens einen Ordner aus.
erro-busca-cancelada = Suche abgebrochen.
erro-so-local = Öffnet nur Ordner und Dateien auf diesem Computer.
erro-link-nao-oficial = Diese Adresse ist kein offizieller Kanal aus dem Katalog.

## Arten von Nachweisen

prova-boas-vindas = Willkommens- oder Registrierungsbestätigung
prova-recibo = Beleg, Bestellung oder Abonnement
prova-seguranca = Sicherheits- oder Anmeldewarnung
prova-mensagem = E-Mail, in der das Konto vorkommt
prova-arquivo = Datei, in der das Konto vorkommt
prova-sem-assunto = (kein Betreff)

## Dateinamen und Wiederherstellungsblatt

arquivo-ficha = Wiederherstellungsblatt - { $conta }
arquivo-folha = Notfallblatt
ficha-outro-servico = Anderer Dienst
ficha-titulo = Wiederherstellungsblatt - { $servico }
ficha-h1 = Wiederherstellungsblatt: { $servico }
ficha-sub = { $conta } · erstellt am { $data } mit Tavrel Account Recovery · Links geprüft am { $versao }
ficha-aviso = Verwenden Sie dieses Blatt nur, um das offizielle Formular des Dienstes selbst auszufüllen, von Ihrem gewohnten Gerät und Netzwerk aus. Niemand von Tavrel System, vom Dienst oder vom Support fragt nach Ihrem aktuellen Passwort oder Ihren Codes. Wer Geld dafür verlangt, „Konten wiederherzustellen“, ist meist ein Betrüger.
ficha-aviso-segredos = Dieses Blatt enthält alte Passwörter und Codes. Drucken oder verwenden Sie es und löschen Sie danach die Datei.
ficha-onde-pedir = Wo Sie den Antrag stellen
ficha-prazo = Dauer: { $prazo }
ficha-o-que-responder = Was Sie angeben
ficha-no-cofre = im Tresor gespeichert (nicht in diesem Blatt enthalten)
ficha-se-esqueceu = Wenn Sie das Passwort vergessen haben
ficha-se-perdeu = Wenn Sie das Handy oder den Code verloren haben
ficha-se-invadida = Wenn sich jemand Zugang zum Konto verschafft hat
ficha-dicas = Tipps
ficha-provas = Auf dem Computer gefundene Nachweise
ficha-provas-sub = E-Mails und Dateien, in denen das Konto vorkommt. Die ältesten helfen zu zeigen, wann es erstellt wurde.
ficha-col-data = Datum
ficha-col-tipo = Was es ist
ficha-col-assunto = Betreff oder Datei
ficha-anotacoes = Notizen
ficha-link-recuperar = Zugriff wiederherstellen
ficha-link-formulario = Wiederherstellungsformular
ficha-link-invadida = Gehacktes Konto
ficha-link-ajuda-recuperar = Offizielle Hilfe zur Wiederherstellung
ficha-link-dicas = Offizielle Tipps
ficha-link-espera = Zur Wartezeit
ficha-link-dois-fatores = Bestätigung in zwei Schritten
ficha-link-ajuda = Hilfe-Center

## Notfallblatt

folha-titulo = Notfallblatt
folha-sub = Erstellt am { $data } mit Tavrel Account Recovery
folha-aviso = Drucken Sie es aus, bewahren Sie es an einem sicheren Ort auf (fern von Computer und Handy) und löschen Sie diese Datei. Jeder Backup-Code funktioniert nur einmal: Streichen Sie die benutzten durch.
folha-recuperar = Wiederherstellen

## Sätze, die auch die Oberfläche verwendet

cli-arquivos =
    { $n ->
        [one] { $qtd } Datei
       *[other] { $qtd } Dateien
    }
cli-senha = Tresor-Passwort
cli-senha-nova = Neues Tresor-Passwort
