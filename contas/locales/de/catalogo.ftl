# Tavrel Account Recovery: Texte des Dienstekatalogs, der Felder des Wiederherstellungsblatts und des Sicherheitschecks.
# Sprache: de (Deutsch).
# Regeln: Alle Sprachen haben dieselben Schlüssel in derselben Reihenfolge mit denselben Variablen.
# Nur Nachrichten: keine Terme, Attribute, Verweise auf andere Nachrichten oder Funktionen.
# Diese Datei hat keine Platzhalter: Jeder Text ist eine Zeile reiner Text.
# Schlüssel in Kleinbuchstaben mit Bindestrichen; ein Bezeichner schreibt „_“ als „-“ (dois_fatores ergibt dois-fatores).
# Schritte und Tipps sind ab 1 ohne Lücken nummeriert; pt-BR entscheidet, wie viele angezeigt werden.
# Das Produkt heißt „Tavrel Account Recovery“, das Unternehmen „Tavrel System“.

## Dienste: prov-<Dienst>-inclui, -senha-N, -dois-fatores-N, -invadida-N, -dica-N und -prazo

prov-google-inclui = Gmail, YouTube, Google Fotos, Android
prov-google-senha-1 = Öffnen Sie die offizielle Wiederherstellungsseite von Google auf dem Computer oder Handy, mit dem Sie sich am häufigsten in diesem Konto anmelden, und zwar dort, wo Sie das sonst auch tun: zu Hause oder bei der Arbeit.
prov-google-senha-2 = Geben Sie die E-Mail-Adresse oder Telefonnummer des Kontos ein und beantworten Sie die Fragen von Google. Wenn nach dem letzten Passwort gefragt wird, an das Sie sich erinnern, nehmen Sie das aus Ihrem Blatt, auch wenn es alt ist.
prov-google-senha-3 = Wenn Google einen Code an Ihre Telefonnummer oder E-Mail-Adresse zur Wiederherstellung sendet, verwenden Sie diesen Code. Geben Sie ihn niemals an andere weiter.
prov-google-senha-4 = Wenn „Andere Option wählen“ erscheint, gehen Sie die Optionen durch, bis Sie eine finden, die Sie beantworten können. Lassen Sie sich Zeit: Zu viele geratene Antworten können die Prüfung verzögern.
prov-google-senha-5 = Ändern Sie nach der Anmeldung das Passwort, prüfen Sie Telefonnummer und E-Mail-Adresse zur Wiederherstellung und erstellen Sie neue Backup-Codes, die Sie im Tresor aufbewahren.
prov-google-dois-fatores-1 = Wenn Sie das Handy für die Bestätigung in zwei Schritten verloren haben, versuchen Sie es zuerst mit einem Backup-Code (die 8 Ziffern, die im Tresor oder auf Papier aufbewahrt sind).
prov-google-dois-fatores-2 = Ohne Codes wählen Sie auf dem Anmeldebildschirm „Andere Option wählen“: Google bietet vielleicht ein anderes Handy an, das im Konto angemeldet ist, einen Passkey oder die Telefonnummer zur Wiederherstellung.
prov-google-dois-fatores-3 = Wenn nichts klappt, starten Sie die Kontowiederherstellung von einem Gerät und einem Ort aus, die Sie schon früher genutzt haben. Das ist das Signal, das am meisten für Sie spricht.
prov-google-invadida-1 = Versuchen Sie, sich anzumelden und das Passwort über die offizielle Wiederherstellungsseite zu ändern. Hat der Angreifer Telefonnummer oder E-Mail-Adresse zur Wiederherstellung geändert, akzeptiert Google die alten Angaben eventuell noch eine Zeit lang.
prov-google-invadida-2 = Öffnen Sie nach der Anmeldung den Sicherheitscheck und melden Sie sich auf allen Geräten ab, die Sie nicht kennen.
prov-google-invadida-3 = Prüfen Sie in Gmail unter Einstellungen, ob es automatische Weiterleitungen, Filter oder Abwesenheitsnotizen gibt, die Sie nicht eingerichtet haben, und löschen Sie sie.
prov-google-invadida-4 = Prüfen Sie die Apps mit Zugriff auf das Konto und entfernen Sie die, die Sie nicht kennen.
prov-google-invadida-5 = Ändern Sie das Passwort bei anderen Diensten, die dasselbe Passwort verwendet haben, zuerst bei denen, in denen es um Geld geht (Bank, Onlineshops).
prov-google-dica-1 = Google vergleicht die Anfrage mit Ihrem bisherigen Verhalten: Ein bekanntes Gerät, Netzwerk und eine bekannte Stadt zählen viel.
prov-google-dica-2 = Vermeiden Sie mehrere Versuche hintereinander von verschiedenen Geräten. Wenn es nicht geklappt hat, warten Sie einen Tag und versuchen Sie es erneut von Ihrem gewohnten Gerät.
prov-google-prazo = Wenn der Code ankommt, geht es sofort; muss Google die Anfrage prüfen, kann die Antwort einige Tage dauern.

prov-microsoft-inclui = Outlook.com, Hotmail, Xbox, Skype, OneDrive, Windows
prov-microsoft-senha-1 = Öffnen Sie die offizielle Seite von Microsoft zum Zurücksetzen des Passworts, am besten auf einem Gerät und in einem Netzwerk, die Sie schon mit diesem Konto genutzt haben.
prov-microsoft-senha-2 = Geben Sie die E-Mail-Adresse, Telefonnummer oder den Skype-Namen des Kontos ein und wählen Sie, wo Sie den Sicherheitscode erhalten möchten: an die alternative E-Mail-Adresse, per Telefon oder in der App Microsoft Authenticator.
prov-microsoft-senha-3 = Geben Sie den erhaltenen Code ein und legen Sie ein neues Passwort fest, das Sie in diesem Konto noch nie verwendet haben.
prov-microsoft-senha-4 = Wenn Sie keinen Code empfangen können, wählen Sie die Option, dass Sie keine dieser Möglichkeiten haben, und füllen Sie das offizielle Wiederherstellungsformular aus, mit einer Kontakt-E-Mail-Adresse, auf die Sie zugreifen können und die nicht das gesperrte Konto ist.
prov-microsoft-senha-5 = Beantworten Sie im Formular so viel wie möglich mithilfe Ihres Blatts: alte Passwörter, Betreffzeilen gesendeter E-Mails, Kontakte und Käufe. Wird die Anfrage abgelehnt, können Sie das Formular mit mehr Details erneut senden, bis zu zweimal am Tag.
prov-microsoft-dois-fatores-1 = Wenn Sie das Handy mit dem Authenticator oder den Codes verloren haben, wählen Sie auf dem Anmeldebildschirm eine andere Art der Überprüfung: die alternative E-Mail-Adresse, ein anderes Telefon oder ein anderes angemeldetes Gerät.
prov-microsoft-dois-fatores-2 = Wenn Sie den 25-stelligen Wiederherstellungscode aufbewahrt haben, melden Sie sich damit an: Er entfernt die alten Sicherheitsinformationen, damit Sie neue hinzufügen können. Erstellen Sie danach einen neuen Code und bewahren Sie ihn im Tresor auf.
prov-microsoft-dois-fatores-3 = Ohne all das nutzen Sie das offizielle Wiederherstellungsformular. Werden alle Sicherheitsinformationen ersetzt, wartet Microsoft zum Schutz des Kontos 30 Tage, bevor die Änderung gilt.
prov-microsoft-invadida-1 = Versuchen Sie, sich anzumelden; funktioniert das Passwort nicht mehr, setzen Sie es über die offizielle Seite zurück. Hat Microsoft das Konto wegen ungewöhnlicher Aktivität gesperrt, folgen Sie den Anweisungen auf dem Bildschirm, um es mit einem Code per SMS zu entsperren.
prov-microsoft-invadida-2 = Hat der Angreifer die Sicherheitsinformationen geändert, nutzen Sie sofort das Wiederherstellungsformular, mit einer Kontakt-E-Mail-Adresse, die nicht das gesperrte Konto ist.
prov-microsoft-invadida-3 = Öffnen Sie nach der Anmeldung die Seite „Letzte Aktivität“, markieren Sie Anmeldungen, die Sie nicht kennen, mit „Das war ich nicht“ und prüfen Sie die Sicherheitsinformationen.
prov-microsoft-invadida-4 = Prüfen Sie in Outlook Weiterleitungen, Posteingangsregeln und automatische Antworten, und löschen Sie alles, was Sie nicht eingerichtet haben. Schalten Sie danach die zweistufige Überprüfung ein.
prov-microsoft-dica-1 = Das Formular vergleicht Ihre Antworten mit dem, was Microsoft weiß: Genaue Betreffzeilen kürzlich gesendeter E-Mails und vollständige Adressen von Kontakten zählen viel.
prov-microsoft-dica-2 = Füllen Sie das Formular auf einem Gerät und in einem Netzwerk aus, die Sie schon mit dem Konto genutzt haben, und beantworten Sie auch, woran Sie sich nur ungefähr erinnern.
prov-microsoft-prazo = Der Code kommt in wenigen Minuten; auf das Formular antwortet Microsoft meist innerhalb von 24 Stunden, und das Ersetzen aller Sicherheitsinformationen dauert 30 Tage.

prov-apple-inclui = iCloud, iPhone, iPad, Mac, App Store, Apple Music
prov-apple-senha-1 = Wenn Sie ein iPhone, iPad oder einen Mac haben, der im Account angemeldet ist, setzen Sie das Passwort dort zurück: in Einstellungen, unter Ihrem Namen, bei „Anmelden & Sicherheit“. Das ist der schnellste Weg.
prov-apple-senha-2 = Ohne eigenes Gerät nutzen Sie die App „Apple Support“ auf dem iPhone oder iPad eines Familienmitglieds oder Freundes, über die Option zum Zurücksetzen des Passworts, oder gehen Sie in einen Apple Store und bitten Sie darum, dort ein Gerät zu nutzen.
prov-apple-senha-3 = Rufen Sie am Computer iforgot.apple.com auf, indem Sie die Adresse selbst eintippen, und geben Sie die E-Mail-Adresse oder Telefonnummer Ihres Apple Accounts ein.
prov-apple-senha-4 = Wenn Sie weder die vertrauenswürdige Telefonnummer noch ein Gerät bestätigen können, starten Sie die Accountwiederherstellung und warten Sie auf die Nachricht von Apple. Wenn Sie einen Wiederherstellungskontakt eingerichtet haben, kann er Ihnen einen Code geben.
prov-apple-dois-fatores-1 = Lassen Sie sich von Ihrem Mobilfunkanbieter eine neue SIM-Karte mit derselben Nummer geben: Der Code kann dann per SMS oder Anruf an die vertrauenswürdige Nummer kommen.
prov-apple-dois-fatores-2 = Wenn Sie einen Wiederherstellungsschlüssel erstellt haben, brauchen Sie ihn zusammen mit einem vertrauenswürdigen Gerät oder einer vertrauenswürdigen Nummer: Ohne ihn kann Apple den Zugang nicht wieder freigeben.
prov-apple-dois-fatores-3 = Ohne Nummer, Gerät oder Schlüssel starten Sie die Accountwiederherstellung auf iforgot.apple.com und schalten die anderen im Account angemeldeten Geräte aus, bis sie abgeschlossen ist.
prov-apple-invadida-1 = Versuchen Sie sofort, sich anzumelden oder das Passwort zurückzusetzen; wenn es klappt, ändern Sie das Passwort und prüfen Sie die E-Mail-Adresse und die vertrauenswürdigen Telefonnummern.
prov-apple-invadida-2 = Entfernen Sie unter „Anmelden & Sicherheit“ Telefonnummern und E-Mail-Adressen, die nicht Ihnen gehören, und in der Geräteliste die Geräte, die Sie nicht kennen.
prov-apple-invadida-3 = Wenn Sie sich nicht anmelden können, starten Sie die Accountwiederherstellung und wenden Sie sich nur über die offizielle Website oder App von Apple an den Apple Support.
prov-apple-invadida-4 = Prüfen Sie „Wo ist?“, die Freigaben und die Zahlungsmethoden, und sehen Sie in der Kaufhistorie nach, ob dort etwas steht, das Sie nicht gekauft haben.
prov-apple-dica-1 = Starten Sie die Accountwiederherstellung nicht immer wieder neu: Jede neue Anfrage kann die Wartezeit von vorn beginnen lassen.
prov-apple-dica-2 = Benutzen Sie während der Wartezeit möglichst nicht das Gerät, auf dem Sie die Anfrage im Browser gestellt haben, und halten Sie die vertrauenswürdige Nummer erreichbar: Apple schickt die Anweisungen dorthin.
prov-apple-prazo = Mit einem Gerät oder Code dauert es Minuten; die Accountwiederherstellung kann mehrere Tage oder länger dauern, und Apple teilt Ihnen innerhalb von 72 Stunden per E-Mail mit, wann Sie wieder Zugriff erwarten können.

prov-whatsapp-inclui = Chats, Gruppen, Anrufe, WhatsApp Web
prov-whatsapp-senha-1 = WhatsApp hat kein Passwort: Sie melden sich mit der Telefonnummer und dem 6-stelligen Code an, der per SMS oder Anruf kommt.
prov-whatsapp-senha-2 = Installieren Sie WhatsApp auf dem Handy mit der SIM-Karte des Kontos und geben Sie die Nummer und dann den Code ein. Geben Sie diesen Code niemals weiter, auch nicht an die Familie.
prov-whatsapp-senha-3 = Wenn Sie die SIM-Karte oder das Handy verloren haben, bitten Sie zuerst Ihren Mobilfunkanbieter, die Nummer zu sperren und eine neue SIM-Karte mit derselben Nummer auszustellen.
prov-whatsapp-senha-4 = Wenn die App nach der PIN der Verifizierung in zwei Schritten fragt und Sie sie vergessen haben, tippen Sie auf „PIN vergessen?“, um einen Link per E-Mail zu erhalten, falls Sie eine Adresse hinterlegt haben.
prov-whatsapp-dois-fatores-1 = Ohne PIN und ohne hinterlegte E-Mail-Adresse müssen Sie bei WhatsApp 7 Tage warten, bis Sie die Nummer ohne PIN registrieren können; noch nicht zugestellte Nachrichten können verloren gehen.
prov-whatsapp-dois-fatores-2 = Um den Code per SMS zu erhalten, muss die Nummer funktionieren: Lassen Sie sich vom Mobilfunkanbieter eine neue SIM-Karte mit derselben Nummer geben und legen Sie sie in ein Handy ein, dem Sie vertrauen.
prov-whatsapp-invadida-1 = Melden Sie sich mit Ihrer Nummer bei WhatsApp an und geben Sie den 6-stelligen Code aus der SMS ein: Damit wird die andere Person sofort abgemeldet.
prov-whatsapp-invadida-2 = Fragt die App nach einer PIN, die Sie nicht erstellt haben, hat der Angreifer die Verifizierung in zwei Schritten eingeschaltet: Sie müssen 7 Tage warten, aber er ist bereits abgemeldet.
prov-whatsapp-invadida-3 = Warnen Sie Familie und Freunde, dass jemand in Chats und Gruppen unter Ihrem Namen um Geld bitten könnte.
prov-whatsapp-invadida-4 = Öffnen Sie nach der Anmeldung „Verknüpfte Geräte“ und melden Sie alle Computer ab, die Sie nicht kennen.
prov-whatsapp-invadida-5 = Wenn Sie nicht zurück in Ihr Konto kommen, schreiben Sie WhatsApp über die offizielle Kontaktseite, mit „Verloren/Gestohlen: Bitte deaktiviere meinen Account“ und der vollständigen Nummer mit Ländervorwahl.
prov-whatsapp-dica-1 = Der WhatsApp-Support fragt nie nach dem SMS-Code oder der PIN: Wer danach fragt, auch unter dem Namen eines Freundes, ist ein Betrüger.
prov-whatsapp-dica-2 = Schalten Sie die Verifizierung in zwei Schritten mit einer PIN und einer E-Mail-Adresse zur Wiederherstellung ein, und bewahren Sie die PIN im Tresor auf.
prov-whatsapp-prazo = Es geht sofort, wenn der SMS-Code ankommt; ohne PIN beträgt die Wartezeit 7 Tage.

prov-instagram-inclui = Profil, Beiträge, Direktnachrichten, Threads
prov-instagram-senha-1 = Tippen Sie auf dem Anmeldebildschirm auf „Passwort vergessen?“ und geben Sie den Benutzernamen, die E-Mail-Adresse oder die Telefonnummer des Kontos ein.
prov-instagram-senha-2 = Wählen Sie, wohin der Link oder Code geschickt werden soll: an die E-Mail-Adresse oder Telefonnummer des Kontos. Öffnen Sie den Link auf demselben Gerät, auf dem Sie die Anfrage gestellt haben.
prov-instagram-senha-3 = Wenn Sie darauf keinen Zugriff mehr haben, folgen Sie der Hilfe, die die App auf diesem Bildschirm anbietet: Instagram kann ein Video-Selfie verlangen oder einen Code an die E-Mail-Adresse senden, mit der das Konto erstellt wurde.
prov-instagram-dois-fatores-1 = Wenn Sie das Handy mit der Authentifizierungs-App oder den SMS verloren haben, verwenden Sie einen der Backup-Codes aus dem Tresor.
prov-instagram-dois-fatores-2 = Ohne Codes wählen Sie auf dem Code-Bildschirm „Andere Möglichkeit ausprobieren“ und bestätigen Ihre Identität so, wie Instagram es anbietet, von einem Gerät aus, auf dem Sie schon angemeldet waren.
prov-instagram-invadida-1 = Suchen Sie in Ihrem Postfach die Nachricht von security@mail.instagram.com über die Änderung der E-Mail-Adresse: Sie enthält einen Link, mit dem Sie die Änderung rückgängig machen und das Konto sichern.
prov-instagram-invadida-2 = Wenn Sie sich nicht anmelden können, öffnen Sie instagram.com/hacked auf dem Gerät, das Sie sonst nutzen, und folgen Sie den Schritten, um zu bestätigen, dass das Konto Ihnen gehört.
prov-instagram-invadida-3 = Instagram kann ein Video-Selfie verlangen, bei dem Sie den Kopf drehen, um es mit den Fotos des Kontos zu vergleichen; machen Sie es nur in der offiziellen App.
prov-instagram-invadida-4 = Ändern Sie nach der Anmeldung das Passwort, entfernen Sie unbekannte Geräte in der Kontenübersicht und prüfen Sie die Apps, die E-Mail-Adresse und die Telefonnummer des Kontos.
prov-instagram-dica-1 = Niemand von Instagram schickt Direktnachrichten, in denen nach Passwort oder Code gefragt oder ein Verifizierungsabzeichen angeboten wird.
prov-instagram-dica-2 = Stellen Sie die Anfrage von dem Handy und in dem Netzwerk, die Sie immer nutzen: Ein bekanntes Gerät spricht für Sie.
prov-instagram-prazo = Der Link oder Code kommt in wenigen Minuten; eine Prüfung mit Video-Selfie dauert meist einige Tage.

prov-facebook-inclui = Profil, Messenger, Marketplace, Seiten
prov-facebook-senha-1 = Öffnen Sie die offizielle Seite von Facebook zum Finden Ihres Kontos und suchen Sie es über E-Mail-Adresse, Telefonnummer, Namen oder Benutzernamen.
prov-facebook-senha-2 = Lassen Sie sich einen Code per E-Mail oder SMS schicken, geben Sie ihn ein und legen Sie ein neues Passwort fest.
prov-facebook-senha-3 = Wenn Sie diese E-Mail-Adresse oder Nummer nicht mehr haben, wählen Sie die Option, dass Sie keinen Zugriff mehr darauf haben, und folgen Sie dem, was Facebook anbietet, etwa einem Video-Selfie oder einem Code an eine Adresse, die Sie früher genutzt haben.
prov-facebook-dois-fatores-1 = Verwenden Sie einen Wiederherstellungscode aus dem Tresor oder bestätigen Sie die Anmeldung auf einem anderen Gerät, auf dem Sie noch angemeldet sind.
prov-facebook-dois-fatores-2 = Ohne Codes und ohne anderes Gerät wählen Sie auf dem Code-Bildschirm „Andere Möglichkeit ausprobieren“ und folgen der Identitätsbestätigung, die Facebook anbietet.
prov-facebook-invadida-1 = Suchen Sie die E-Mail von security@facebookmail.com über die Änderung der E-Mail-Adresse oder des Passworts und nutzen Sie den Link darin, um die Änderung rückgängig zu machen und das Konto zu sichern.
prov-facebook-invadida-2 = Wenn Sie sich nicht anmelden können, öffnen Sie facebook.com/hacked und folgen Sie den Schritten, um das Konto zu sichern.
prov-facebook-invadida-3 = Ändern Sie nach der Anmeldung das Passwort, beenden Sie Sitzungen, die Sie nicht kennen, und prüfen Sie E-Mail-Adresse, Telefonnummer und die mit dem Konto verbundenen Apps.
prov-facebook-invadida-4 = Löschen Sie Beiträge und Nachrichten, die der Angreifer verschickt hat, und warnen Sie Ihre Freunde, kein Geld und keine Codes zu schicken.
prov-facebook-dica-1 = Ob eine E-Mail wirklich von Facebook kommt, sehen Sie in der Liste der letzten E-Mails von Facebook in den Sicherheitseinstellungen.
prov-facebook-dica-2 = Versuchen Sie es von dem Gerät und dem Ort aus, an dem Sie sich sonst anmelden: Facebook erkennt sie wieder und bietet mehr Möglichkeiten an.
prov-facebook-prazo = Der Code kommt in wenigen Minuten; eine Identitätsbestätigung kann einige Tage dauern.

prov-tiktok-inclui = Profil, Videos, Nachrichten, LIVE
prov-tiktok-senha-1 = Tippen Sie auf dem Anmeldebildschirm auf „Passwort vergessen?“ und wählen Sie Telefon oder E-Mail, um den Code zu erhalten.
prov-tiktok-senha-2 = Geben Sie den Code ein und legen Sie ein neues Passwort fest. Wenn Sie sich mit Google, Apple oder Facebook registriert haben, melden Sie sich stattdessen über dieses Konto an.
prov-tiktok-dois-fatores-1 = Wenn Sie das Gerät verloren haben, das die Codes empfängt, versuchen Sie die anderen Bestätigungsmethoden, die TikTok auf dem Code-Bildschirm anbietet, etwa E-Mail oder SMS.
prov-tiktok-dois-fatores-2 = Ohne jede Methode nutzen Sie die Hilfe auf dem Anmeldebildschirm, um den Support zu kontaktieren, von Ihrem gewohnten Gerät aus, und folgen Sie der Antwort.
prov-tiktok-invadida-1 = Versuchen Sie sofort, das Passwort per Telefon oder E-Mail zurückzusetzen; hat der Angreifer beides geändert, wenden Sie sich über „Ein Problem melden“ in der App an den Support und schreiben Sie, dass das Konto gehackt wurde.
prov-tiktok-invadida-2 = Ändern Sie nach der Anmeldung das Passwort, prüfen Sie E-Mail-Adresse und Telefonnummer und entfernen Sie unbekannte Geräte unter Einstellungen, Sicherheit.
prov-tiktok-invadida-3 = Löschen Sie Videos und Nachrichten, die Sie nicht gepostet haben, und schalten Sie die Bestätigung in zwei Schritten ein.
prov-tiktok-dica-1 = Der Support fragt vielleicht nach dem Datum, an dem Sie das Konto erstellt haben, nach dem Gerät, das Sie benutzt haben, und nach Ihren letzten Videos: Notieren Sie alles auf Ihrem Blatt.
prov-tiktok-prazo = Der Code kommt in wenigen Minuten; eine Prüfung durch den Support dauert meist einige Tage.

prov-x-inclui = Profil, Posts, Direktnachrichten
prov-x-senha-1 = Öffnen Sie die offizielle Seite von X zum Zurücksetzen des Passworts und geben Sie die E-Mail-Adresse, Telefonnummer oder den Benutzernamen des Kontos ein.
prov-x-senha-2 = Lassen Sie sich den Code per E-Mail oder SMS schicken, geben Sie ihn ein und legen Sie ein neues Passwort fest, das Sie nirgendwo sonst verwenden.
prov-x-dois-fatores-1 = Wenn Sie das Gerät für die Zwei-Faktor-Authentifizierung verloren haben, melden Sie sich mit einem der Backup-Codes aus dem Tresor an.
prov-x-dois-fatores-2 = Ohne Backup-Codes stellen Sie eine Anfrage über das Formular für den Kontozugriff im offiziellen Hilfe-Center; ohne die Codes kann X den Zugriff womöglich nicht wiederherstellen.
prov-x-invadida-1 = Fordern Sie sofort das Zurücksetzen des Passworts an; hat der Angreifer die E-Mail-Adresse geändert, suchen Sie im alten Postfach die Nachricht von X über die Änderung.
prov-x-invadida-2 = Wenn Sie sich nicht anmelden können, melden Sie das gehackte Konto über das offizielle Formular im Hilfe-Center.
prov-x-invadida-3 = Entziehen Sie nach der Anmeldung unbekannten Apps den Zugriff, prüfen Sie die Sitzungen, ändern Sie das Passwort und schalten Sie die Zwei-Faktor-Authentifizierung ein.
prov-x-dica-1 = Bewahren Sie den Backup-Code im Tresor auf: Ohne ihn und ohne das Gerät ist es sehr schwer, ein Konto mit Zwei-Faktor-Authentifizierung zurückzubekommen.
prov-x-prazo = Der Code kommt in wenigen Minuten; eine Anfrage beim Hilfe-Center kann einige Tage bis einige Wochen dauern.

prov-yahoo-inclui = Yahoo Mail, Yahoo Nachrichten, Flickr
prov-yahoo-senha-1 = Öffnen Sie die offizielle Anmeldehilfe von Yahoo und geben Sie die E-Mail-Adresse oder Telefonnummer des Kontos ein.
prov-yahoo-senha-2 = Lassen Sie sich den Code an die Telefonnummer oder E-Mail-Adresse zur Wiederherstellung schicken, geben Sie ihn ein und legen Sie ein neues Passwort fest.
prov-yahoo-dois-fatores-1 = Wenn Sie das Handy oder die Authentifizierungs-App verloren haben, wählen Sie auf dem Bestätigungsbildschirm einen anderen Weg, etwa die E-Mail-Adresse zur Wiederherstellung, und aktualisieren Sie nach der Anmeldung die Sicherheit des Kontos.
prov-yahoo-invadida-1 = Setzen Sie das Passwort über die offizielle Seite zurück; prüfen Sie nach der Anmeldung die Seite mit den letzten Aktivitäten und beenden Sie Sitzungen, die Sie nicht kennen.
prov-yahoo-invadida-2 = Prüfen Sie in Yahoo Mail Weiterleitungen, Filter sowie E-Mail-Adresse und Telefonnummer zur Wiederherstellung, und entfernen Sie, was Sie nicht selbst eingetragen haben.
prov-yahoo-dica-1 = Yahoo stellt Konten nicht per Telefon wieder her und fragt nie nach Ihrem Passwort; Telefonnummern, die so etwas anbieten, sind Betrug.
prov-yahoo-prazo = Es geht sofort, sobald der Code auf dem Telefon oder in der E-Mail zur Wiederherstellung ankommt.

prov-linkedin-inclui = Berufsprofil, Kontakte, Nachrichten, Jobs
prov-linkedin-senha-1 = Öffnen Sie die offizielle Seite von LinkedIn zum Zurücksetzen des Passworts und geben Sie die E-Mail-Adresse oder Telefonnummer des Kontos ein.
prov-linkedin-senha-2 = Nutzen Sie den Link oder Code, der ankommt, und legen Sie ein neues Passwort fest; haben Sie diese E-Mail-Adresse oder Nummer nicht mehr, bitten Sie im Hilfe-Center um Hilfe und halten Sie einen Lichtbildausweis bereit.
prov-linkedin-dois-fatores-1 = Wenn Sie das Handy für die Bestätigung in zwei Schritten verloren haben, verwenden Sie den Wiederherstellungscode, falls Sie ihn aufbewahrt haben, oder bitten Sie im offiziellen Hilfe-Center um Hilfe; LinkedIn kann einen Lichtbildausweis verlangen.
prov-linkedin-invadida-1 = Setzen Sie das Passwort sofort zurück; wenn das nicht geht, melden Sie das gehackte Konto über das offizielle Formular im Hilfe-Center.
prov-linkedin-invadida-2 = Beenden Sie nach der Anmeldung alle Sitzungen, prüfen Sie E-Mail-Adresse und Telefonnummer und schalten Sie die Bestätigung in zwei Schritten ein.
prov-linkedin-dica-1 = Senden Sie den Ausweis nur über Ihre eigene Anfrage im Hilfe-Center, niemals per Nachricht oder E-Mail an jemanden, der Hilfe anbietet.
prov-linkedin-prazo = Der Link kommt in wenigen Minuten; eine Prüfung mit Ausweis kann einige Tage dauern.

prov-steam-inclui = Spielebibliothek, Inventar, Steam-Guthaben
prov-steam-senha-1 = Öffnen Sie die offizielle Hilfeseite von Steam für Anmeldeprobleme und wählen Sie aus, dass Sie den Kontonamen oder das Passwort vergessen haben.
prov-steam-senha-2 = Geben Sie die E-Mail-Adresse oder Telefonnummer des Kontos ein und setzen Sie das Passwort mit dem Code zurück. Ohne Zugriff darauf bitten Sie auf derselben Seite den Steam-Support um Hilfe.
prov-steam-dois-fatores-1 = Wenn Sie das Handy mit dem Steam Guard Mobile Authenticator verloren haben, entfernen Sie ihn mit dem Wiederherstellungscode (er beginnt mit R).
prov-steam-dois-fatores-2 = Ohne diesen Code wählen Sie in der Steam-Hilfe die Option für ein verlorenes Handy und folgen den Schritten; möglicherweise werden Kaufbelege verlangt.
prov-steam-invadida-1 = Versuchen Sie, das Passwort zurückzusetzen; hat der Angreifer die E-Mail-Adresse geändert, stellen Sie über die offizielle Hilfeseite eine Anfrage beim Steam-Support, mit Nachweisen, dass das Konto Ihnen gehört.
prov-steam-invadida-2 = Entziehen Sie nach der Anmeldung allen anderen Geräten die Autorisierung, prüfen Sie Steam Guard und die E-Mail-Adresse und widerrufen Sie API-Schlüssel, die Sie nicht erstellt haben.
prov-steam-dica-1 = Der Support akzeptiert als Nachweis den Produktschlüssel eines Spiels, Quittungen und die letzten Ziffern der Karte, mit der Sie bezahlt haben: Notieren Sie alles auf Ihrem Blatt.
prov-steam-prazo = Der Code kommt in wenigen Minuten; eine Anfrage beim Steam-Support dauert meist einige Stunden bis einige Tage.

prov-govbr-inclui = Meu INSS, digitales Arbeitsbuch, digitaler Führerschein, Receita Federal
prov-govbr-senha-1 = Geben Sie auf der Anmeldeseite von gov.br Ihre CPF-Nummer ein und wählen Sie „Esqueci minha senha“ (Ich habe mein Passwort vergessen).
prov-govbr-senha-2 = Wählen Sie, wie Sie Ihre Identität bestätigen: Gesichtserkennung in der App gov.br, die Website oder App einer zugelassenen Bank oder ein Code per E-Mail oder SMS.
prov-govbr-senha-3 = Legen Sie ein neues Passwort fest. Eine Wiederherstellung per E-Mail oder SMS kann die Stufe des Kontos senken (Gold oder Silber); später können Sie sie in der App wieder anheben.
prov-govbr-dois-fatores-1 = Der Code für die Bestätigung in zwei Schritten steckt in der App gov.br: Installieren Sie die App auf dem neuen Handy und melden Sie sich an; wenn das nicht geht, nutzen Sie „Esqueci minha senha“ mit Gesichtserkennung oder einer zugelassenen Bank.
prov-govbr-invadida-1 = Stellen Sie das Passwort sofort über „Esqueci minha senha“ auf der Anmeldeseite von gov.br wieder her, am besten mit Gesichtserkennung oder einer zugelassenen Bank.
prov-govbr-invadida-2 = Prüfen Sie nach der Anmeldung die verbundenen Geräte in der App gov.br, schalten Sie die Bestätigung in zwei Schritten ein und sehen Sie im Registrato der brasilianischen Zentralbank nach, ob in Ihrem Namen Kredite oder Konten eröffnet wurden.
prov-govbr-dica-1 = gov.br fragt nie per Telefon, SMS oder WhatsApp nach Ihrem Passwort oder Codes; solche Nachrichten sind Betrug.
prov-govbr-prazo = Über die App, die Bank, E-Mail oder SMS geht es sofort; eine Anfrage beim Kundendienst kann einige Tage dauern.

## Felder des Wiederherstellungsblatts: campo-<Feld> und campo-<Feld>-ajuda

campo-identificador = E-Mail-Adresse, Telefonnummer oder Benutzername des Kontos
campo-identificador-ajuda = Genau so, wie Sie es bei der Anmeldung eingeben.
campo-senha-antiga = Alte Passwörter, an die Sie sich erinnern
campo-senha-antiga-ajuda = Eines pro Zeile, vom neuesten zum ältesten. Nicht das aktuelle Passwort eines anderen Kontos, sondern das, das Sie für dieses benutzt haben.
campo-telefone-recuperacao = Telefonnummer zur Wiederherstellung
campo-telefone-recuperacao-ajuda = Die im Konto hinterlegte Nummer, auch wenn Sie die SIM-Karte nicht mehr haben.
campo-email-recuperacao = E-Mail-Adresse zur Wiederherstellung
campo-email-recuperacao-ajuda = Die im Konto hinterlegte alternative E-Mail-Adresse.
campo-data-criacao = Wann Sie das Konto erstellt haben
campo-data-criacao-ajuda = Monat und Jahr, auch ungefähr. Eine alte Willkommens-E-Mail hilft, es herauszufinden.
campo-dispositivo-habitual = Gerät, mit dem Sie sich meist anmelden
campo-dispositivo-habitual-ajuda = Z. B.: Laptop zu Hause, Samsung-Handy. Stellen Sie die Anfrage möglichst von diesem Gerät aus.
campo-local-habitual = Gewohnte Stadt und gewohntes Netzwerk
campo-local-habitual-ajuda = Z. B.: Köln, Internet zu Hause. Die Dienste vergleichen das mit Ihrem bisherigen Verhalten.
campo-codigos-backup = Backup-Codes
campo-codigos-backup-ajuda = Die Einmalcodes, die der Dienst Ihnen gegeben hat, als Sie die Bestätigung in zwei Schritten eingeschaltet haben.
campo-chave-recuperacao = Wiederherstellungsschlüssel oder -code
campo-chave-recuperacao-ajuda = Apple: 28-stelliger Schlüssel. Microsoft: 25-stelliger Code.
campo-contato-recuperacao = Wiederherstellungskontakt
campo-contato-recuperacao-ajuda = Die Vertrauensperson, die einen Code für Sie erzeugen kann (Apple).
campo-nome-cadastro = Name und Geburtsdatum im Konto
campo-nome-cadastro-ajuda = So, wie sie im Konto stehen, auch wenn sie von den echten abweichen.
campo-assuntos-emails = Betreffzeilen von E-Mails, die Sie gesendet haben
campo-assuntos-emails-ajuda = Eine pro Zeile, wortgenau, aus Nachrichten, die kürzlich von diesem Konto gesendet wurden.
campo-contatos-frequentes = Personen, mit denen Sie E-Mails austauschen
campo-contatos-frequentes-ajuda = Vollständige Adressen, eine pro Zeile.
campo-compras = Mit dem Konto getätigte Käufe
campo-compras-ajuda = Shop, Datum und Betrag. Von der Karte nur die Marke und die letzten 4 Ziffern.
campo-email-cadastro-original = Bei der Kontoerstellung verwendete E-Mail-Adresse
campo-email-cadastro-original-ajuda = Wenn Sie die E-Mail-Adresse später geändert haben, hilft auch die ursprüngliche.
campo-numero-chip = SIM-Karte zur Telefonnummer des Kontos
campo-numero-chip-ajuda = Ob Sie die SIM-Karte haben, ob sie funktioniert und von welchem Anbieter sie ist.
campo-selfie-video = Video-Selfie
campo-selfie-video-ajuda = Manche Dienste verlangen ein Video Ihres Gesichts, um es mit den Fotos des Kontos zu vergleichen. Machen Sie es nur in der offiziellen App.
campo-documento = Lichtbildausweis
campo-documento-ajuda = Manche Dienste wollen ihn prüfen. Senden Sie ihn nur über den offiziellen Weg; das Programm speichert den Ausweis nicht.
campo-protocolo = Anfrage- und Vorgangsnummern
campo-protocolo-ajuda = Notieren Sie jede Anfrage mit Datum, damit Sie nichts unnötig wiederholen.

## Punkte des Sicherheitschecks: item-<Punkt> und item-<Punkt>-por-que

item-dois-fatores = Bestätigung in zwei Schritten eingeschaltet
item-dois-fatores-por-que = Selbst mit dem Passwort kommt niemand ohne den zweiten Schritt hinein.
item-telefone = Telefonnummer zur Wiederherstellung aktuell
item-telefone-por-que = Das ist der schnellste Weg, den Code zu bekommen, wenn Sie das Passwort vergessen.
item-email-recuperacao = E-Mail-Adresse zur Wiederherstellung, auf die Sie noch zugreifen können
item-email-recuperacao-por-que = Eine alte, vergessene E-Mail-Adresse hilft im Ernstfall nicht.
item-codigos = Backup-Codes aufbewahrt
item-codigos-por-que = Sie retten Sie, wenn das Handy für die Bestätigung weg ist. Bewahren Sie sie im Tresor auf oder drucken Sie sie aus.
item-chave-acesso = Passkey erstellt
item-chave-acesso-por-que = Sie melden sich mit der Entsperrung von Handy oder Computer an, ohne Passwort, das in falsche Hände geraten kann.
item-chave-recuperacao = Wiederherstellungsschlüssel oder -code aufbewahrt
item-chave-recuperacao-por-que = Bei Apple ist der Schlüssel, wenn es ihn gibt, für die Wiederherstellung des Kontos zwingend nötig.
item-contato-recuperacao = Wiederherstellungskontakt eingerichtet
item-contato-recuperacao-por-que = Eine Vertrauensperson kann einen Code für Sie erzeugen.
item-revisar-dispositivos = Geräte und Sitzungen geprüft
item-revisar-dispositivos-por-que = Melden Sie sich auf Geräten ab, die Sie nicht mehr nutzen oder nicht kennen.
item-senha-unica = Passwort, das nirgendwo sonst verwendet wird
item-senha-unica-por-que = Wenn bei einer Website Daten abfließen, probieren Betrüger dasselbe Passwort bei allen anderen aus.
item-email-seguro = Die E-Mail-Adresse des Kontos ist ebenfalls geschützt
item-email-seguro-por-que = Wer in Ihr E-Mail-Postfach kommt, kann die Passwörter Ihrer sozialen Netzwerke ändern.
item-contato-heranca = Nachlasskontakt oder Kontakt bei Inaktivität
item-contato-heranca-por-que = Legt fest, was mit dem Konto geschieht, wenn Ihnen etwas zustößt.
item-pin-whatsapp = Verifizierung in zwei Schritten (PIN) bei WhatsApp
item-pin-whatsapp-por-que = Verhindert, dass jemand Ihre Nummer auf einem anderen Handy registriert.
item-pin-chip = PIN der SIM-Karte
item-pin-chip-por-que = Wird das Handy gestohlen, kann niemand die SIM-Karte nutzen, um Ihre Codes zu empfangen.
item-backup-conversas = Chat-Backup eingeschaltet
item-backup-conversas-por-que = Ohne Backup sind die Chats nach einer Neuinstallation weg.
