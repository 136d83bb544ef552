# Tavrel Account Recovery：サービスのカタログ、回復シートの項目、セキュリティチェックのテキスト。
# 言語：ja（日本語）。
# 規則：すべての言語が同じキーを同じ順序で持ち、変数も同じです。
# メッセージのみ：ターム、属性、ほかのメッセージへの参照、関数は使いません。
# このファイルにはプレースホルダーがありません。各テキストは 1 行のプレーンテキストです。
# キーは小文字とハイフンで書きます。識別子の「_」は「-」と書きます（dois_fatores は dois-fatores）。
# 手順とヒントは 1 から欠番なしで番号を付けます。表示する数は pt-BR が決めます。
# 製品名は「Tavrel Account Recovery」、会社名は「Tavrel System」と書きます。

## サービス：prov-<サービス>-inclui、-senha-N、-dois-fatores-N、-invadida-N、-dica-N、-prazo

prov-google-inclui = Gmail、YouTube、Google フォト、Android
prov-google-senha-1 = このアカウントにいちばんよくログインしているパソコンかスマートフォンで、Google の公式のアカウント復元ページを開いてください。自宅や職場など、普段ログインしている場所で行ってください。
prov-google-senha-2 = アカウントのメールアドレスか電話番号を入力し、Google の質問に答えてください。覚えている最後のパスワードを聞かれたら、古くてもシートに書いたものを使ってください。
prov-google-senha-3 = Google から再設定用の電話番号やメールアドレスにコードが届いたら、そのコードを使ってください。このコードは誰にも教えないでください。
prov-google-senha-4 = 「別の方法を試す」が表示されたら、答えられるものが見つかるまで選択肢を順に見てください。急ぐ必要はありません。当てずっぽうの回答が多すぎると、確認が遅れることがあります。
prov-google-senha-5 = ログインできたら、パスワードを変更し、再設定用の電話番号とメールアドレスを確認して、新しいバックアップコードを作成し保管庫に保存してください。
prov-google-dois-fatores-1 = 2 段階認証プロセスに使っていたスマートフォンをなくした場合は、まずバックアップコード（保管庫に保存したか印刷した 8 桁の数字）を試してください。
prov-google-dois-fatores-2 = コードがない場合は、ログイン画面で「別の方法を試す」を選んでください。アカウントにログインしている別のスマートフォン、パスキー、再設定用の電話番号のいずれかを Google が提示することがあります。
prov-google-dois-fatores-3 = どれもうまくいかない場合は、以前使ったことのある端末と場所からアカウントの復元を行ってください。それがあなたにとって最も有利な判断材料になります。
prov-google-invadida-1 = 公式のアカウント復元ページからログインして、パスワードを変更してみてください。侵入者が再設定用の電話番号やメールアドレスを変えていても、Google はしばらくの間、以前の情報を受け付けることがあります。
prov-google-invadida-2 = ログインできたら、セキュリティ診断を開き、心当たりのない端末からすべてログアウトしてください。
prov-google-invadida-3 = Gmail の設定で、自分で作っていない自動転送、フィルタ、自動返信がないか確認し、あれば削除してください。
prov-google-invadida-4 = アカウントにアクセスできるアプリを確認し、知らないものは削除してください。
prov-google-invadida-5 = 同じパスワードを使っていたほかのサービスのパスワードも、お金を扱うもの（銀行、ネットショップ）から順に変更してください。
prov-google-dica-1 = Google はリクエストをこれまでの利用状況と照らし合わせます。いつもの端末、ネットワーク、地域は大きな判断材料になります。
prov-google-dica-2 = 別々の端末から続けて何度も試すのは避けてください。うまくいかなかったときは、1 日待ってから、いつもの端末でもう一度試してください。
prov-google-prazo = コードが届けばすぐに完了します。Google がリクエストを確認する必要がある場合は、返事まで数日かかることがあります。

prov-microsoft-inclui = Outlook.com、Hotmail、Xbox、Skype、OneDrive、Windows
prov-microsoft-senha-1 = Microsoft の公式のパスワードリセットページを開いてください。できれば、このアカウントで以前使ったことのある端末とネットワークで行ってください。
prov-microsoft-senha-2 = アカウントのメールアドレス、電話番号、または Skype 名を入力し、セキュリティコードの受け取り先を選んでください。代替メールアドレス、電話、Microsoft Authenticator アプリのいずれかです。
prov-microsoft-senha-3 = 届いたコードを入力し、このアカウントで一度も使ったことのない新しいパスワードを作ってください。
prov-microsoft-senha-4 = どのコードも受け取れない場合は、これらの方法がどれも使えないという選択肢を選び、公式のアカウントの回復フォームに記入してください。連絡先には、ロックされたアカウント以外の、自分がアクセスできるメールアドレスを使います。
prov-microsoft-senha-5 = フォームには、シートを見ながらできるだけ多く答えてください。以前のパスワード、送ったメールの件名、連絡先、購入したものなどです。認められなかった場合は、詳しい情報を足して、1 日 2 回までフォームを送り直せます。
prov-microsoft-dois-fatores-1 = Authenticator やコードを受け取るスマートフォンをなくした場合は、サインイン画面で別の確認方法を選んでください。代替メールアドレス、別の電話、サインイン済みの別の端末のいずれかです。
prov-microsoft-dois-fatores-2 = 25 文字の回復コードを保存してあれば、それを使ってサインインしてください。古いセキュリティ情報が削除され、新しい情報を登録できます。その後、新しいコードを作成して保管庫に保存してください。
prov-microsoft-dois-fatores-3 = どれもない場合は、公式のアカウントの回復フォームを使ってください。セキュリティ情報がすべて置き換えられると、アカウントを守るため、Microsoft は変更が有効になるまで 30 日待ちます。
prov-microsoft-invadida-1 = サインインしてみて、パスワードが使えなくなっていたら公式ページでリセットしてください。普段と異なるアクティビティが原因で Microsoft がアカウントをロックした場合は、画面の指示に従い、SMS で届くコードでロックを解除してください。
prov-microsoft-invadida-2 = 侵入者がセキュリティ情報を変えてしまった場合は、ロックされたアカウントとは別の連絡用メールアドレスで、すぐに回復フォームを使ってください。
prov-microsoft-invadida-3 = サインインできたら「最近のアクティビティ」ページを開き、心当たりのないサインインに「これは私ではありません」と印を付けて、セキュリティ情報を確認してください。
prov-microsoft-invadida-4 = Outlook で転送、受信トレイのルール、自動応答を確認し、自分で作っていないものは削除してください。そのあと 2 段階認証を有効にしてください。
prov-microsoft-dica-1 = フォームは、あなたの回答を Microsoft が把握している情報と照らし合わせます。最近のメールの正確な件名や、連絡先の完全なアドレスが大きな決め手になります。
prov-microsoft-dica-2 = フォームは、このアカウントで使ったことのある端末とネットワークから記入し、うろ覚えのことも答えてください。
prov-microsoft-prazo = コードは数分で届きます。回復フォームへの返事はたいてい 24 時間以内に来ますが、セキュリティ情報をすべて置き換えるには 30 日かかります。

prov-apple-inclui = iCloud、iPhone、iPad、Mac、App Store、Apple Music
prov-apple-senha-1 = アカウントにサインインしている iPhone、iPad、Mac があれば、その端末の「設定」でユーザ名から「サインインとセキュリティ」に進み、パスワードをリセットしてください。これがいちばん早い方法です。
prov-apple-senha-2 = 自分の端末がない場合は、家族や友人の iPhone か iPad で Apple サポート App を開いてパスワードのリセットを選ぶか、Apple Store に行って店頭の端末を使わせてもらってください。
prov-apple-senha-3 = パソコンで、アドレスを自分で入力して iforgot.apple.com を開き、Apple アカウントのメールアドレスか電話番号を入力してください。
prov-apple-senha-4 = 信頼できる電話番号も端末も確認できない場合は、アカウントの復旧を開始し、Apple からの連絡を待ってください。復旧連絡先を設定していれば、その人からコードを受け取れます。
prov-apple-dois-fatores-1 = 携帯電話会社で同じ番号の新しい SIM を発行してもらってください。信頼できる電話番号に、SMS か電話でコードが届くようになります。
prov-apple-dois-fatores-2 = 復旧キーを作成している場合は、信頼できる端末か電話番号と一緒に復旧キーが必要です。復旧キーがないと、Apple はアカウントのロックを解除できません。
prov-apple-dois-fatores-3 = 電話番号も端末も復旧キーもない場合は、iforgot.apple.com でアカウントの復旧を開始し、完了するまで、アカウントにサインインしているほかの端末の電源を切っておいてください。
prov-apple-invadida-1 = すぐにサインインするか、パスワードをリセットしてみてください。できたら、パスワードを変更し、メールアドレスと信頼できる電話番号を確認してください。
prov-apple-invadida-2 = 「サインインとセキュリティ」で自分のものでない電話番号とメールアドレスを削除し、デバイスの一覧からも心当たりのない端末を削除してください。
prov-apple-invadida-3 = サインインできない場合は、アカウントの復旧を開始してください。Apple サポートへの連絡は、Apple の公式サイトか公式 App からだけにしてください。
prov-apple-invadida-4 = 「探す」、共有の設定、支払い方法を確認し、購入履歴に自分が買っていないものがないか見てください。
prov-apple-dica-1 = アカウントの復旧を何度も開始し直さないでください。新しくリクエストするたびに、待機期間が最初からやり直しになることがあります。
prov-apple-dica-2 = 待っている間は、ブラウザからリクエストした端末を使わないようにし、信頼できる電話番号を使える状態にしておいてください。Apple はそこに案内を送ります。
prov-apple-prazo = 端末かコードがあれば数分で済みます。アカウントの復旧には数日以上かかることがあり、いつアクセスできるようになるかは、72 時間以内に Apple からメールで知らされます。

prov-whatsapp-inclui = チャット、グループ、通話、WhatsApp Web
prov-whatsapp-senha-1 = WhatsApp にはパスワードがありません。電話番号と、SMS か電話で届く 6 桁のコードでログインします。
prov-whatsapp-senha-2 = アカウントの SIM を入れたスマートフォンに WhatsApp をインストールし、電話番号とコードを入力してください。このコードは、家族であっても誰にも教えないでください。
prov-whatsapp-senha-3 = SIM やスマートフォンをなくした場合は、まず携帯電話会社に回線を止めてもらい、同じ番号の新しい SIM を発行してもらってください。
prov-whatsapp-senha-4 = アプリに 2 段階認証の PIN を求められて忘れてしまった場合は、「PIN をお忘れですか？」をタップしてください。メールアドレスを登録してあれば、リセット用のリンクが届きます。
prov-whatsapp-dois-fatores-1 = PIN もメールアドレスの登録もない場合、PIN なしで番号を登録できるようになるまで、WhatsApp では 7 日待つ必要があります。届いていないメッセージは失われることがあります。
prov-whatsapp-dois-fatores-2 = SMS でコードを受け取るには回線が使える必要があります。携帯電話会社で同じ番号の新しい SIM を発行してもらい、信頼できるスマートフォンに入れてください。
prov-whatsapp-invadida-1 = 自分の番号で WhatsApp にログインし、SMS で届いた 6 桁のコードを入力してください。これで相手はすぐにログアウトされます。
prov-whatsapp-invadida-2 = 自分で作っていない PIN を求められた場合は、侵入者が 2 段階認証を有効にしています。7 日待つ必要がありますが、相手はすでにログアウトされています。
prov-whatsapp-invadida-3 = 誰かがあなたの名前を使って、チャットやグループでお金を求めているかもしれないと、家族や友人に知らせてください。
prov-whatsapp-invadida-4 = ログインできたら「リンク済みデバイス」を開き、心当たりのないパソコンからすべてログアウトしてください。
prov-whatsapp-invadida-5 = 戻れない場合は、公式のお問い合わせページから WhatsApp に連絡してください。「紛失/盗難：アカウントを無効にしてください」と書き、国番号付きの電話番号を伝えます。
prov-whatsapp-dica-1 = WhatsApp サポートが SMS のコードや PIN を尋ねることはありません。友人の名前を使っていても、それを聞いてくる人は詐欺師です。
prov-whatsapp-dica-2 = PIN と再設定用のメールアドレスを設定して 2 段階認証を有効にし、PIN は保管庫に保存してください。
prov-whatsapp-prazo = SMS のコードが届けばすぐです。PIN がない場合は 7 日待つ必要があります。

prov-instagram-inclui = プロフィール、投稿、ダイレクトメッセージ、Threads
prov-instagram-senha-1 = ログイン画面で「パスワードを忘れた場合」をタップし、アカウントのユーザーネーム、メールアドレス、または電話番号を入力してください。
prov-instagram-senha-2 = リンクかコードの受け取り先として、アカウントのメールアドレスか電話番号を選んでください。リンクは、リクエストしたのと同じ端末で開いてください。
prov-instagram-senha-3 = どちらも使えなくなっている場合は、その画面でアプリが示すヘルプに従ってください。Instagram から動画セルフィーを求められたり、アカウント作成時のメールアドレスにコードが送られたりすることがあります。
prov-instagram-dois-fatores-1 = 認証アプリや SMS を受け取るスマートフォンをなくした場合は、保管庫に保存したバックアップコードを 1 つ使ってください。
prov-instagram-dois-fatores-2 = コードがない場合は、コードの入力画面で「別の方法を試す」を選び、以前ログインしたことのある端末から、Instagram が示す方法で本人確認をしてください。
prov-instagram-invadida-1 = security@mail.instagram.com から届いた、メールアドレスの変更についてのメールを探してください。変更を取り消してアカウントを保護するためのリンクが入っています。
prov-instagram-invadida-2 = ログインできない場合は、いつも使っている端末で instagram.com/hacked を開き、手順に従って自分のアカウントであることを確認してください。
prov-instagram-invadida-3 = Instagram から、顔の向きを変えながら撮る動画セルフィーを求められることがあります。アカウントの写真と照合するためのもので、必ず公式アプリで撮ってください。
prov-instagram-invadida-4 = ログインできたら、パスワードを変更し、アカウントセンターで知らない端末を削除して、アカウントのアプリ、メールアドレス、電話番号を確認してください。
prov-instagram-dica-1 = Instagram がダイレクトメッセージでパスワードやコードを尋ねたり、認証バッジを勧めたりすることはありません。
prov-instagram-dica-2 = いつも使っているスマートフォンとネットワークからリクエストしてください。見慣れた端末はあなたに有利に働きます。
prov-instagram-prazo = リンクやコードは数分で届きます。動画セルフィーによる確認には、たいてい数日かかります。

prov-facebook-inclui = プロフィール、Messenger、Marketplace、ページ
prov-facebook-senha-1 = Facebook の公式のアカウント検索ページを開き、メールアドレス、電話番号、名前、またはユーザーネームで自分のアカウントを探してください。
prov-facebook-senha-2 = メールか SMS でコードを受け取るよう選び、コードを入力して新しいパスワードを作ってください。
prov-facebook-senha-3 = そのメールアドレスや電話番号をもう使えない場合は、アクセスできないという選択肢を選び、Facebook が示す方法に従ってください。動画セルフィーや、以前使ったアドレスへのコード送信などがあります。
prov-facebook-dois-fatores-1 = 保管庫に保存したリカバリーコードを使うか、まだログインしている別の端末でログインを承認してください。
prov-facebook-dois-fatores-2 = コードも別の端末もない場合は、コードの入力画面で「別の方法を試す」を選び、Facebook が示す本人確認に従ってください。
prov-facebook-invadida-1 = security@facebookmail.com から届いた、メールアドレスかパスワードの変更についてのメールを探し、そのリンクから変更を取り消してアカウントを保護してください。
prov-facebook-invadida-2 = ログインできない場合は、facebook.com/hacked を開き、手順に従ってアカウントを保護してください。
prov-facebook-invadida-3 = ログインできたら、パスワードを変更し、心当たりのないセッションを終了して、アカウントのメールアドレス、電話番号、連携しているアプリを確認してください。
prov-facebook-invadida-4 = 侵入者が送った投稿やメッセージを削除し、お金やコードを送らないよう友達に知らせてください。
prov-facebook-dica-1 = メールが本当に Facebook からのものかどうかは、セキュリティ設定にある Facebook からの最近のメールの一覧で確かめられます。
prov-facebook-dica-2 = いつもログインしている端末と場所から試してください。Facebook がそれを認識し、より多くの選択肢を示してくれます。
prov-facebook-prazo = コードは数分で届きます。本人確認には数日かかることがあります。

prov-tiktok-inclui = プロフィール、動画、メッセージ、LIVE
prov-tiktok-senha-1 = ログイン画面で「パスワードを忘れた場合」をタップし、コードの受け取り先として電話番号かメールアドレスを選んでください。
prov-tiktok-senha-2 = コードを入力し、新しいパスワードを作ってください。Google、Apple、Facebook で登録した場合は、そのアカウントでログインしてください。
prov-tiktok-dois-fatores-1 = コードを受け取る端末をなくした場合は、コードの入力画面で TikTok が示すほかの確認方法（メールや SMS など）を試してください。
prov-tiktok-dois-fatores-2 = どの方法も使えない場合は、いつも使っている端末から、ログイン画面のヘルプでサポートに連絡し、その返事に従ってください。
prov-tiktok-invadida-1 = すぐに電話番号かメールアドレスでパスワードをリセットしてみてください。侵入者がそれらを変えていた場合は、アプリの「問題を報告」からサポートに連絡し、アカウントが乗っ取られたと伝えてください。
prov-tiktok-invadida-2 = ログインできたら、パスワードを変更し、メールアドレスと電話番号を確認して、「設定」の「セキュリティ」で知らない端末を削除してください。
prov-tiktok-invadida-3 = 自分で投稿していない動画やメッセージを削除し、2 段階認証を有効にしてください。
prov-tiktok-dica-1 = サポートから、アカウントを作った日付、当時使っていた端末、最近投稿した動画を聞かれることがあります。すべてシートに書いておいてください。
prov-tiktok-prazo = コードは数分で届きます。サポートによる確認には、たいてい数日かかります。

prov-x-inclui = プロフィール、ポスト、ダイレクトメッセージ
prov-x-senha-1 = X の公式のパスワード再設定ページを開き、アカウントのメールアドレス、電話番号、またはユーザー名を入力してください。
prov-x-senha-2 = メールか SMS でコードを受け取って入力し、ほかでは使っていない新しいパスワードを作ってください。
prov-x-dois-fatores-1 = 2 要素認証に使っていた端末をなくした場合は、保管庫に保存したバックアップコードを 1 つ使ってログインしてください。
prov-x-dois-fatores-2 = バックアップコードがない場合は、公式ヘルプセンターのアカウントアクセス用フォームからリクエストを送ってください。コードがないと、X がアクセスを戻せないこともあります。
prov-x-invadida-1 = すぐにパスワードの再設定をリクエストしてください。侵入者がメールアドレスを変えた場合は、以前のメールアドレスに X から届いた変更の通知を探してください。
prov-x-invadida-2 = ログインできない場合は、ヘルプセンターの公式フォームから、乗っ取られたアカウントとして報告してください。
prov-x-invadida-3 = ログインできたら、知らないアプリの連携を解除し、セッションを確認して、パスワードを変更し、2 要素認証を有効にしてください。
prov-x-dica-1 = バックアップコードは保管庫に保存しておいてください。コードも端末もないと、2 要素認証を設定したアカウントの回復はとても難しくなります。
prov-x-prazo = コードは数分で届きます。ヘルプセンターへのリクエストは、数日から数週間かかることがあります。

prov-yahoo-inclui = Yahoo Mail、Yahoo News、Flickr
prov-yahoo-senha-1 = Yahoo の公式のログインヘルプページを開き、アカウントのメールアドレスか電話番号を入力してください。
prov-yahoo-senha-2 = 再設定用の電話番号かメールアドレスでコードを受け取って入力し、新しいパスワードを作ってください。
prov-yahoo-dois-fatores-1 = スマートフォンや認証アプリをなくした場合は、確認画面で再設定用のメールアドレスなど別の方法を選び、ログインしたらアカウントのセキュリティ情報を更新してください。
prov-yahoo-invadida-1 = 公式ページでパスワードをリセットしてください。ログインできたら、最近のアクティビティのページを確認し、心当たりのないセッションを終了してください。
prov-yahoo-invadida-2 = Yahoo Mail で、転送、フィルタ、再設定用のメールアドレスと電話番号を確認し、自分で登録していないものは削除してください。
prov-yahoo-dica-1 = Yahoo は電話でアカウントを回復することはなく、パスワードを尋ねることもありません。そうしたサービスをうたう電話番号は詐欺です。
prov-yahoo-prazo = 再設定用の電話番号かメールアドレスにコードが届けば、すぐに完了します。

prov-linkedin-inclui = 職務プロフィール、つながり、メッセージ、求人
prov-linkedin-senha-1 = LinkedIn の公式のパスワード再設定ページを開き、アカウントのメールアドレスか電話番号を入力してください。
prov-linkedin-senha-2 = 届いたリンクかコードで新しいパスワードを作ってください。そのメールアドレスや電話番号をもう使えない場合は、ヘルプセンターで助けを求め、写真付きの身分証明書を手元に用意してください。
prov-linkedin-dois-fatores-1 = 2 段階認証に使っていたスマートフォンをなくした場合は、保存してあればリカバリーコードを使うか、公式ヘルプセンターで助けを求めてください。LinkedIn から写真付きの身分証明書を求められることがあります。
prov-linkedin-invadida-1 = すぐにパスワードを再設定してください。できない場合は、ヘルプセンターの公式フォームから、乗っ取られたアカウントとして報告してください。
prov-linkedin-invadida-2 = ログインできたら、すべてのセッションからログアウトし、メールアドレスと電話番号を確認して、2 段階認証を有効にしてください。
prov-linkedin-dica-1 = 身分証明書は、ヘルプセンターで自分が出したリクエストからだけ送ってください。手伝いを申し出る人に、メッセージやメールで送ってはいけません。
prov-linkedin-prazo = リンクは数分で届きます。身分証明書による確認には数日かかることがあります。

prov-steam-inclui = ゲームライブラリ、インベントリ、Steam ウォレット
prov-steam-senha-1 = Steam の公式のログイン問題のヘルプページを開き、アカウント名かパスワードを忘れたという選択肢を選んでください。
prov-steam-senha-2 = アカウントのメールアドレスか電話番号を入力し、コードを使ってパスワードをリセットしてください。どちらも使えない場合は、同じページから Steam サポートに助けを求めてください。
prov-steam-dois-fatores-1 = Steam Guard Mobile Authenticator を入れたスマートフォンをなくした場合は、リカバリーコード（R で始まるコード）を使って認証を解除してください。
prov-steam-dois-fatores-2 = そのコードがない場合は、Steam のヘルプでスマートフォンをなくしたという選択肢を選び、手順に従ってください。購入の証明を求められることがあります。
prov-steam-invadida-1 = パスワードのリセットを試してください。侵入者がメールアドレスを変えていた場合は、公式ヘルプページから Steam サポートにリクエストを送り、自分のアカウントである証拠を示してください。
prov-steam-invadida-2 = ログインできたら、ほかのすべての端末の認証を解除し、Steam Guard とメールアドレスを確認して、自分で作っていない API キーを取り消してください。
prov-steam-dica-1 = サポートは、ゲームのプロダクトキー、領収書、購入に使ったカード番号の末尾などを証拠として受け付けます。すべてシートに書いておいてください。
prov-steam-prazo = コードは数分で届きます。Steam サポートへのリクエストは、たいてい数時間から数日かかります。

prov-govbr-inclui = Meu INSS、デジタル労働手帳、デジタル運転免許証、Receita Federal（連邦歳入庁）
prov-govbr-senha-1 = gov.br のログインページで CPF を入力し、「Esqueci minha senha」（パスワードを忘れた）を選んでください。
prov-govbr-senha-2 = 本人確認の方法を選んでください。gov.br アプリでの顔認証、提携銀行のサイトかアプリ、メールか SMS で届くコードのいずれかです。
prov-govbr-senha-3 = 新しいパスワードを作ってください。メールや SMS で回復すると、アカウントのレベル（ゴールドやシルバー）が下がることがありますが、あとでアプリから上げ直せます。
prov-govbr-dois-fatores-1 = 2 段階認証のコードは gov.br アプリに表示されます。新しいスマートフォンにアプリをインストールしてログインしてください。できない場合は、顔認証か提携銀行を使って「Esqueci minha senha」から手続きしてください。
prov-govbr-invadida-1 = すぐに gov.br のログインページの「Esqueci minha senha」からパスワードを回復してください。できれば顔認証か提携銀行を使ってください。
prov-govbr-invadida-2 = ログインできたら、gov.br アプリで接続中の端末を確認し、2 段階認証を有効にして、ブラジル中央銀行の Registrato で、自分の名義で融資や口座が開かれていないか確認してください。
prov-govbr-dica-1 = gov.br が電話、SMS、WhatsApp でパスワードやコードを尋ねることはありません。そうしたメッセージは詐欺です。
prov-govbr-prazo = アプリ、銀行、メール、SMS ならすぐに完了します。窓口へのリクエストには数日かかることがあります。

## 回復シートの項目：campo-<項目> と campo-<項目>-ajuda

campo-identificador = アカウントのメールアドレス、電話番号、またはユーザー名
campo-identificador-ajuda = ログインするときに入力するとおりに書いてください。
campo-senha-antiga = 覚えている以前のパスワード
campo-senha-antiga-ajuda = 1 行に 1 つずつ、新しいものから古いものへ。ほかのアカウントの現在のパスワードではなく、このアカウントで使っていたものです。
campo-telefone-recuperacao = 再設定用の電話番号
campo-telefone-recuperacao-ajuda = アカウントに登録した電話番号です。今はその SIM を持っていなくてもかまいません。
campo-email-recuperacao = 再設定用のメールアドレス
campo-email-recuperacao-ajuda = アカウントに登録した予備のメールアドレスです。
campo-data-criacao = アカウントを作った時期
campo-data-criacao-ajuda = 年と月。おおよそでもかまいません。古いようこそメールが手がかりになります。
campo-dispositivo-habitual = いつもログインしている端末
campo-dispositivo-habitual-ajuda = 例：自宅のノートパソコン、Samsung のスマートフォン。できればその端末からリクエストしてください。
campo-local-habitual = いつもの地域とネットワーク
campo-local-habitual-ajuda = 例：大阪、自宅のインターネット。サービスはこれまでの利用状況と照らし合わせます。
campo-codigos-backup = バックアップコード
campo-codigos-backup-ajuda = 2 段階認証を有効にしたときにサービスから渡された、1 回限りのコードです。
campo-chave-recuperacao = 復旧キーまたは回復コード
campo-chave-recuperacao-ajuda = Apple：28 文字のキー。Microsoft：25 文字のコード。
campo-contato-recuperacao = 復旧連絡先
campo-contato-recuperacao-ajuda = あなたのためにコードを作れる、信頼できる人です（Apple）。
campo-nome-cadastro = 登録した名前と生年月日
campo-nome-cadastro-ajuda = 実際と違っていても、アカウントに登録されているとおりに書いてください。
campo-assuntos-emails = 送信したメールの件名
campo-assuntos-emails-ajuda = このアカウントから最近送ったメッセージの件名を、1 行に 1 つずつ正確に書いてください。
campo-contatos-frequentes = メールをやり取りしている相手
campo-contatos-frequentes-ajuda = 完全なアドレスを 1 行に 1 つずつ書いてください。
campo-compras = アカウントでの購入
campo-compras-ajuda = 店、日付、金額。カードはブランドと下 4 桁だけにしてください。
campo-email-cadastro-original = アカウント作成時のメールアドレス
campo-email-cadastro-original-ajuda = あとでメールアドレスを変えた場合は、元のアドレスも役に立ちます。
campo-numero-chip = アカウントの電話番号の SIM
campo-numero-chip-ajuda = SIM が手元にあるか、使えるか、どの携帯電話会社のものか。
campo-selfie-video = 動画セルフィー
campo-selfie-video-ajuda = アカウントの写真と照合するため、顔の動画を求めるサービスがあります。必ず公式アプリで撮ってください。
campo-documento = 写真付きの身分証明書
campo-documento-ajuda = 確認を求めるサービスがあります。送るのは公式の窓口からだけにしてください。このプログラムは身分証明書を保存しません。
campo-protocolo = リクエスト番号と問い合わせ番号
campo-protocolo-ajuda = 同じことを無駄に繰り返さないよう、出したリクエストを日付と一緒に記録してください。

## セキュリティチェックの項目：item-<項目> と item-<項目>-por-que

item-dois-fatores = 2 段階認証が有効
item-dois-fatores-por-que = パスワードを知られても、2 つ目の手順がなければ誰も入れません。
item-telefone = 再設定用の電話番号が最新
item-telefone-por-que = パスワードを忘れたとき、コードを受け取るいちばん早い方法です。
item-email-recuperacao = 今もアクセスできる再設定用のメールアドレス
item-email-recuperacao-por-que = 古くて忘れていたメールアドレスは、いざというときに役に立ちません。
item-codigos = バックアップコードを保管済み
item-codigos-por-que = 認証用のスマートフォンがなくなったときの助けになります。保管庫に保存するか、印刷してください。
item-chave-acesso = パスキーを作成済み
item-chave-acesso-por-que = スマートフォンやパソコンのロック解除でログインでき、漏れるパスワードがありません。
item-chave-recuperacao = 復旧キーまたは回復コードを保管済み
item-chave-recuperacao-por-que = Apple では、復旧キーを作成している場合、アカウントの復旧に必ず必要です。
item-contato-recuperacao = 復旧連絡先を設定済み
item-contato-recuperacao-por-que = 信頼できる人が、あなたのためにコードを作れます。
item-revisar-dispositivos = 端末とセッションを確認済み
item-revisar-dispositivos-por-que = もう使っていない端末と、心当たりのない端末からログアウトしてください。
item-senha-unica = ほかでは使っていないパスワード
item-senha-unica-por-que = あるサイトから情報が漏れると、詐欺師は同じパスワードをほかのすべてのサイトで試します。
item-email-seguro = アカウントのメールアドレスも保護済み
item-email-seguro-por-que = メールに入られると、SNS のパスワードも変えられてしまいます。
item-contato-heranca = 故人アカウント管理連絡先、またはアカウント無効化時の連絡先
item-contato-heranca-por-que = あなたに万一のことがあったとき、アカウントをどうするかを決めておけます。
item-pin-whatsapp = WhatsApp の 2 段階認証（PIN）
item-pin-whatsapp-por-que = 誰かがあなたの番号を別のスマートフォンで登録するのを防ぎます。
item-pin-chip = スマートフォンの SIM の PIN
item-pin-chip-por-que = スマートフォンを盗まれても、SIM を使ってあなたのコードを受け取られずに済みます。
item-backup-conversas = チャットのバックアップが有効
item-backup-conversas-por-que = バックアップがないと、再インストールしたときにチャットが戻りません。
