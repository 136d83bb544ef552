# Tavrel Account Recovery: Texte der Oberfläche (Titelleiste, Seitenmenü, Anleitung, Tresor und Konten, Kontobereich, Nachweissuche, gehacktes Konto, Beispieldaten).
# Sprache: de (Deutsch).
# Regeln: Alle neun Sprachen haben dieselben Schlüssel in derselben Reihenfolge mit denselben Variablen; kein Schlüssel wiederholt einen aus contas.ftl oder catalogo.ftl.
# Nur Nachrichten: keine Terme, Attribute, Verweise auf andere Nachrichten, Funktionen oder Textliterale.
# In einem Satz mit einer Anzahl wählt $n die Variante, und $qtd ist dieselbe Zahl, schon in den Ziffern der Sprache geschrieben; $n selbst wird nie angezeigt.
# Schlüssel in Kleinbuchstaben mit Bindestrichen, beginnend mit einem Präfix je Bildschirm.
# Das Produkt heißt „Tavrel Account Recovery“, das Unternehmen „Tavrel System“.

## Titelleiste

tb-selo = Nur offizielle Kanäle · wir fragen nie nach Ihrem Passwort
tb-idioma = Sprache
tb-tema = Helles/dunkles Design
tb-trancar = Tresor sperren
tb-minimizar = Minimieren
tb-maximizar = Maximieren
tb-fechar = Schließen

## Gemeinsame Schaltflächen

abrir = Öffnen
cancelar = Abbrechen
copiar = Kopieren
copiada = Kopiert
mostrar = Anzeigen
esconder = Ausblenden
dialogo-cofre = Tresor von Tavrel Account Recovery

## Seitenmenü

rail-titulo = Was Sie brauchen
nav-guia = Konto wiederherstellen
nav-guia-sub = Offizielle Schritt-für-Schritt-Anleitung
nav-contas = Meine Konten
nav-contas-sub = Tresor, Blatt und Sicherheitscheck
nav-contas-abertas =
    { $n ->
        [one] { $qtd } Konto · Tresor geöffnet
       *[other] { $qtd } Konten · Tresor geöffnet
    }
nav-provas = Nachweise auf dem PC finden
nav-provas-sub = Alte E-Mails und Belege
nav-invadida = Gehacktes Konto
nav-invadida-sub = Was jetzt zu tun ist
rail-ajuda-titulo = Nur für Ihre eigenen Konten
rail-ajuda = Das Programm meldet sich nie bei einem Konto an: Es zeigt den offiziellen Weg und ordnet Ihre Nachweise.
rail-versao = Version { $versao }

## Konto wiederherstellen

guia-titulo = Welches Konto möchten Sie wiederherstellen?
guia-lead = Wählen Sie den Dienst. Das Programm zeigt den offiziellen Weg, wonach der Dienst fragen wird und wie Sie antworten. Ob Sie den Zugang zurückbekommen, entscheidet immer der Dienst selbst.
guia-outro-sub = Bank, Shop, Streaming, Spiel…
guia-rodape = Offizielle Links geprüft am { $data }. Das Programm meldet sich nie bei den Konten an.
guia-outro-eyebrow = Konto wiederherstellen · anderer Dienst
guia-outro-titulo = So finden Sie den offiziellen Weg
guia-outro-1 = Geben Sie die Adresse des Dienstes selbst im Browser ein oder öffnen Sie die offizielle App. Verwenden Sie dafür keine Links aus Anzeigen, Nachrichten oder E-Mails.
guia-outro-2 = Suchen Sie auf der Anmeldeseite nach „Passwort vergessen“, „Anmeldung nicht möglich“ oder „Brauchen Sie Hilfe?“.
guia-outro-3 = Banken und Karten: Rufen Sie die Nummer auf der Rückseite der Karte an oder gehen Sie in eine Filiale. Ihre Bank fragt nie nach Ihrem vollständigen Passwort oder am Telefon nach einem Code.
guia-outro-4 = Sammeln Sie vor dem Antworten, was beweisen kann, dass das Konto Ihnen gehört: alte E-Mails des Dienstes, Belege und Kontoauszüge. Die Nachweissuche hilft Ihnen dabei.
guia-outro-5 = Notieren Sie jede Anfrage und jede Vorgangsnummer. Wenn es nicht geklappt hat, warten Sie die Antwort ab, bevor Sie eine neue Anfrage stellen.
guia-outro-golpe = Niemand kann das Konto einer anderen Person von außen „entsperren“. Wer das anbietet, meist gegen Vorkasse, ist ein Betrüger.
guia-outros = Andere Dienste
guia-montar = Blatt für dieses Konto anlegen
guia-pergunta = Wonach { $servico } normalerweise fragt
guia-so-oficial = Die Schaltflächen öffnen nur die offizielle Website von { $servico }.
sit-senha = Ich habe das Passwort vergessen
sit-senha-sub = oder E-Mail und Telefonnummer haben sich geändert
sit-dois-fatores = Ich habe das Handy oder den Code verloren
sit-dois-fatores-sub = für die Bestätigung in zwei Schritten
sit-invadida = Jemand ist in das Konto eingedrungen
sit-invadida-sub = hat das Passwort geändert oder nutzt es
papel-abrir-recuperacao = Offizielle Wiederherstellungsseite öffnen
papel-formulario = Offizielles Wiederherstellungsformular
papel-ajuda = Offizielle Hilfe
papel-espera = Zur Wartezeit
papel-dicas = Offizielle Tipps
papel-ajuda-dois-fatores = Offizielle Hilfe zur Bestätigung in zwei Schritten
papel-codigos = Zu den Backup-Codes
papel-chave = Zum Wiederherstellungsschlüssel
papel-recuperacao = Offizielle Wiederherstellungsseite
papel-abrir-invadida = Offizielle Seite für gehackte Konten öffnen
papel-seguranca = Sicherheitsseite des Kontos
papel-contato = Offizieller Kontakt

## Meine Konten: der Tresor

cofre-senha-errada = Das Tresor-Passwort ist falsch. Prüfen Sie, ob die Feststelltaste aktiviert ist.
cofre-senha-fraca = Das Tresor-Passwort muss mindestens { $minimo } Zeichen lang sein. Ein Satz, den nur Sie kennen, eignet sich gut.
cofre-ja-existe = Hier gibt es bereits einen Tresor. Öffnen Sie den vorhandenen Tresor oder wählen Sie einen anderen Ort.
cofre-sem-declaracao = Bestätigen Sie mit dem Häkchen, dass die Konten Ihnen gehören.
cofre-senhas-diferentes = Die beiden Passwörter stimmen nicht überein.
cofre-criar-titulo = Legen Sie Ihren Tresor an
cofre-abrir-titulo = Öffnen Sie Ihren Tresor
cofre-criar-lead = Im Tresor liegen Ihre Konten, was Sie über sie wissen (alte Passwörter, Telefonnummern, Daten) und Ihre Backup-Codes. Er bleibt nur auf Ihrem Computer, verschlüsselt mit einem Passwort, das nur Sie kennen.
cofre-abrir-lead = Geben Sie das Tresor-Passwort ein. Der Tresor sperrt sich nach 10 Minuten ohne Nutzung von selbst.
cofre-repita = Passwort wiederholen
cofre-senha-dica = Mindestens 10 Zeichen. Ein Satz, den nur Sie kennen, eignet sich gut. Schreiben Sie das Passwort auf Papier und bewahren Sie es auf: Ohne das Passwort kann niemand den Tresor öffnen, auch Tavrel System nicht.
cofre-declaracao-b = Ich werde nur meine eigenen Konten aufbewahren und wiederherstellen
cofre-declaracao = oder die einer Person, die mich um Hilfe gebeten hat und bei mir ist, mit ihrer Zustimmung. Ich weiß, dass sich das Programm nicht bei Konten anmeldet und dass es strafbar ist, sich ohne Erlaubnis Zugang zum Konto einer anderen Person zu verschaffen.
cofre-em = Tresor unter
cofre-onde-criar = Speicherort für den Tresor wählen (auch ein USB-Stick ist möglich)
cofre-outro-lugar = An einem anderen Ort anlegen (USB-Stick)
cofre-ja-tenho = Ich habe schon einen Tresor
cofre-abrir-um = Einen Tresor öffnen
cofre-abrir-outro = Anderen Tresor öffnen
cofre-criar-novo = Neuen Tresor anlegen
cofre-rodape = Verschlüsselung mit XChaCha20-Poly1305 und einem Argon2id-Schlüssel. Nichts verlässt den Computer.
cofre-criar = Tresor anlegen
contas-titulo = Konten im Tresor
contas-vazio = Noch keine Konten. Beginnen Sie mit dem Konto, das Sie wiederherstellen möchten, oder mit den wichtigsten (zuerst die E-Mail).
contas-adicionar = Konto hinzufügen
contas-escolha = Wählen Sie ein Konto, um sein Blatt und seinen Sicherheitscheck zu sehen.
contas-onde = Der Tresor bleibt auf Ihrem Computer, verschlüsselt mit Ihrem Passwort:

## Neues Konto

nova-eyebrow = Neues Konto
nova-titulo = Welches Konto kommt in den Tresor?
nova-servico = Dienst
nova-nome-servico = Name des Dienstes
nova-nome-servico-ex = z. B. Bank, Shop, Streaming
nova-identificador = E-Mail-Adresse, Telefonnummer oder Benutzername des Kontos
nova-apelido = Wie Sie dieses Konto nennen (optional)
nova-apelido-ex = z. B. Gmail privat, Shop-Instagram
nova-guardar = Im Tresor speichern
nova-conta-padrao = Konto

## Ein Konto: Blatt, Sicherheitscheck und Notizen (Schlüssel folha-: die Schaltfläche des Notfallblatts; Schlüssel senha-: das Ändern des Tresor-Passworts)

det-aba-ficha = Blatt
det-aba-checkup = Sicherheitscheck { $feitos }/{ $total }
det-ficha-lead = Notieren Sie, woran Sie sich erinnern, in der Reihenfolge, in der { $servico } normalerweise danach fragt. Beim Ausfüllen des offiziellen Formulars kopieren Sie dann einfach von hier. Wenn Sie sich nicht erinnern, lassen Sie das Feld leer: Falsch Geratenes schadet mehr, als es nützt.
det-no-cofre = im Tresor
det-ja-sei = Ich weiß, wie es geht, falls der Dienst danach fragt.
det-todos-campos = Alle Felder anzeigen
det-provas =
    { $n ->
        [one] { $qtd } E-Mail oder Datei, in der dieses Konto vorkommt, kommt in das gespeicherte Blatt.
       *[other] { $qtd } E-Mails und Dateien, in denen dieses Konto vorkommt, kommen in das gespeicherte Blatt.
    }
det-ficha-titulo = Blatt für das offizielle Formular
det-ficha-sub = Eine Datei, die Sie neben dem Formular öffnen oder ausdrucken: was Sie angeben, die offiziellen Links und die Schritte.
det-segredos-b = Alte Passwörter und Codes
det-segredos = in das Blatt aufnehmen. Lassen Sie das Häkchen weg, wenn Sie das Blatt ausdrucken oder jemandem zeigen wollen.
det-gravar-ficha = Blatt speichern
det-onde-ficha = Speicherort für das Blatt wählen
det-ficha-gravada = Blatt gespeichert.
det-ficha-gravada-segredos = Blatt mit alten Passwörtern und Codes gespeichert. Löschen Sie die Datei, wenn Sie sie nicht mehr brauchen.
det-checkup-lead = Was dieses Konto leicht wiederherzustellen und schwer zu stehlen macht. Haken Sie ab, was Sie erledigt haben; das Programm erinnert Sie alle 6 Monate an eine Überprüfung.
det-ultima-revisao = Letzte Überprüfung: { $data }.
det-abrir-seguranca = Offizielle Sicherheitsseite öffnen
det-como-dois-fatores = So schalten Sie die Bestätigung in zwei Schritten ein
det-heranca = Nachlasskontakt
det-codigos-novos = Neue Backup-Codes erstellt? Notieren Sie sie auf dem Reiter „Blatt“ unter „{ $campo }“. Sie bleiben verschlüsselt im Tresor.
det-notas-ex = z. B. der Tag, an dem ich die Wiederherstellung beantragt habe, was der Support geantwortet hat…
det-nome-conta = Name des Kontos
det-tirar-pergunta = Dieses Konto aus dem Tresor entfernen? Seine Notizen und Codes gehen verloren.
det-tirar = Aus dem Tresor entfernen
det-pagina-oficial = Offizielle Seite von { $servico }
det-nao-salvo = Ungespeicherte Änderungen
det-salvo = Alles im Tresor gespeichert
det-salvar = Im Tresor speichern
folha-dica = Backup-Codes und Schlüssel aller Konten, zum Ausdrucken und Aufbewahren
folha-onde = Speicherort für das Notfallblatt wählen
folha-gravada = Blatt gespeichert. Drucken Sie es aus und löschen Sie die Datei.
senha-trocar-link = Tresor-Passwort ändern
senha-atual = Aktuelles Passwort
senha-nova = Neues Passwort
senha-nova-regra = 10 oder mehr Zeichen
senha-trocada = Passwort geändert. Schreiben Sie das neue auf.
senha-trocar = Ändern

## Nachweise auf dem PC finden

provas-titulo = Nachweise, dass das Konto Ihnen gehört
provas-lead = Die Willkommens-E-Mail von vor Jahren, Belege und Sicherheitswarnungen helfen bei der Frage, wann Sie das Konto erstellt haben und wo Sie es meist nutzen. Das Programm durchsucht gespeicherte E-Mails (.eml), exportierte Postfächer (.mbox aus Google Takeout oder Thunderbird) und Textdateien. Es liest nur, und nichts verlässt den Computer.
provas-termos = E-Mail-Adresse, Telefonnummer oder Benutzername des Kontos (eine Angabe pro Zeile)
provas-com-cofre = Bei geöffnetem Tresor stehen die E-Mail-Adressen Ihrer Konten schon hier.
provas-abrir-cofre = Tresor öffnen
provas-onde = Wo gesucht werden soll
provas-tirar = Aus der Liste entfernen
provas-escolher = Ordner für die Suche auswählen
provas-adicionar = Ordner hinzufügen
provas-dica = Tipp: Exportieren Sie Gmail mit Google Takeout und wählen Sie den Ordner mit der .mbox-Datei.
provas-comecando = Wird gestartet…
provas-achadas =
    { $n ->
        [0] Keine Nachweise gefunden
        [one] { $qtd } Nachweis gefunden
       *[other] { $qtd } Nachweise gefunden
    }
provas-lidos =
    { $n ->
        [one] { $qtd } Datei gelesen
       *[other] { $qtd } Dateien gelesen
    }
provas-sem-permissao =
    { $n ->
        [one] { $qtd } ohne Berechtigung
       *[other] { $qtd } ohne Berechtigung
    }
provas-nada = Versuchen Sie andere Ordner, die alte E-Mail-Adresse des Kontos oder die Telefonnummer nur mit Ziffern. Wenn Ihre E-Mails nur in der Cloud liegen, exportieren Sie sie mit Google Takeout oder Outlook.
provas-cortado = Die Suche wurde nach den ersten { $limite } Nachweisen beendet. Wählen Sie genauere Ordner.
provas-rodape = Sucht nur nach dem, was Sie eingegeben haben, und nur in den Ordnern, die Sie gewählt haben.
provas-procurar = Nachweise suchen
tipo-boas-vindas = Willkommen oder Registrierung
tipo-recibo = Beleg oder Bestellung
tipo-seguranca = Sicherheitswarnung
tipo-mensagem = E-Mail
tipo-arquivo = Datei

## Gehacktes Konto

invadida-titulo = Jemand ist in Ihr Konto eingedrungen
invadida-lead = Atmen Sie tief durch. Meistens können Sie das Konto über den offiziellen Weg zurückholen. Gehen Sie in dieser Reihenfolge vor und haken Sie ab, was Sie erledigt haben.
invadida-1 = Beginnen Sie mit Ihrer E-Mail
invadida-1-sub = Wer Ihr E-Mail-Konto kontrolliert, kann das Passwort von fast allem ändern. Holen Sie sich Ihr E-Mail-Konto zurück und sichern Sie es, bevor Sie sich um soziale Netzwerke kümmern.
invadida-2 = Nutzen Sie nur die offizielle Seite
invadida-2-sub = Auf der Seite „Konto wiederherstellen“ hat jeder Dienst seinen Link für gehackte Konten. Klicken Sie nicht auf Links, die Sie per Nachricht bekommen haben.
invadida-3 = Suchen Sie die Warn-E-Mail
invadida-3-sub = Wenn jemand die E-Mail-Adresse oder das Passwort ändert, schickt der Dienst meist eine Warnung mit einem Link, um die Änderung rückgängig zu machen. Sehen Sie im Posteingang und im Spam-Ordner nach.
invadida-4 = Warnen Sie Ihre Kontakte
invadida-4-sub = Betrüger bitten im Namen der gehackten Person um Geld und Überweisungen. Warnen Sie Ihre Kontakte auf anderem Weg (per Anruf, über ein anderes Netzwerk).
invadida-5 = Ändern Sie mehrfach genutzte Passwörter
invadida-5-sub = Wenn Sie dasselbe Passwort auch anderswo verwendet haben, ändern Sie es auch dort, zuerst bei Ihrer Bank und bei Online-Shops.
invadida-6 = Wenn Sie wieder drin sind
invadida-6-sub = Melden Sie sich auf allen Geräten ab, schalten Sie die Bestätigung in zwei Schritten ein, prüfen Sie die Telefonnummer und die E-Mail-Adresse zur Wiederherstellung und bewahren Sie neue Codes im Tresor auf.
invadida-7 = Haben Sie Geld verloren?
invadida-7-sub = Erstatten Sie Anzeige bei der Polizei (vielerorts geht das online) und informieren Sie sofort Ihre Bank über deren offizielle Nummer.
invadida-mensagem-titulo = Fertige Nachricht für Ihre Kontakte
invadida-mensagem = Hallo! Mein Konto wurde gehackt. Wenn du eine Nachricht von mir bekommst, in der ich um Geld, eine Überweisung, einen Code oder einen Link bitte, antworte nicht: Das bin nicht ich. Ich hole mir das Konto gerade über den offiziellen Weg zurück.
golpe-titulo = Vorsicht vor dem Wiederherstellungsbetrug
golpe-1 = Niemand „entsperrt“ ein Konto von außen. Profile und Websites, die Geld für die Wiederherstellung von Konten verlangen, verschwinden meist mit dem Geld.
golpe-2 = Echter Support fragt nie nach Ihrem Passwort, nach dem per SMS erhaltenen Code oder nach Fernzugriff auf Ihren Computer.
golpe-3 = Dienste verlangen kein Geld dafür, dass Sie Ihr Konto zurückbekommen.
golpe-4 = Auch Tavrel System fragt nie nach Ihrem Passwort oder nach Zugriff auf Ihren Computer.
golpe-guia = So erkennen Sie den Betrug
invadida-rodape =
    { $n ->
        [one] { $qtd } Dienst mit offiziellem Link für gehackte Konten.
       *[other] { $qtd } Dienste mit offiziellem Link für gehackte Konten.
    }
invadida-escolher = Dienst auswählen

## Beispieldaten (nur wenn die Oberfläche in einem Browser geöffnet wird, um sie zu prüfen und Bildschirmfotos zu machen)

ex-conta-gmail = Gmail privat
ex-conta-loja = Shop-Instagram
ex-assunto-boas-vindas = Willkommen bei Gmail
ex-assunto-recibo = Ihr Beleg von Apple
ex-assunto-seguranca = Sicherheitswarnung
