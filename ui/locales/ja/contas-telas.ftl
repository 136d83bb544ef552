# Tavrel Account Recovery：画面のテキスト（タイトルバー、サイドメニュー、ガイド、保管庫とアカウント、アカウントの詳細、証拠の検索、乗っ取られたアカウント、サンプルデータ）。
# 言語：ja（日本語）。
# 規則：9 つの言語はすべて同じキーを同じ順序で持ち、変数も同じです。contas.ftl と catalogo.ftl にあるキーは使いません。
# メッセージのみ：ターム、属性、ほかのメッセージへの参照、関数、文字列リテラルは使いません。
# 数を含むフレーズでは $n がバリアントを選び、$qtd はその言語の数字で書式化済みの同じ数です。$n そのものは表示しません。
# キーは小文字とハイフンで書き、画面ごとの接頭辞で始めます。
# 製品名は「Tavrel Account Recovery」、会社名は「Tavrel System」と書きます。

## タイトルバー

tb-selo = 公式の窓口のみ・パスワードをお尋ねすることはありません
tb-idioma = 言語
tb-tema = ライト/ダークテーマ
tb-trancar = 保管庫をロック
tb-minimizar = 最小化
tb-maximizar = 最大化
tb-fechar = 閉じる

## 共通のボタン

abrir = 開く
cancelar = キャンセル
copiar = コピー
copiada = コピーしました
mostrar = 表示
esconder = 非表示
dialogo-cofre = Tavrel Account Recovery の保管庫

## サイドメニュー

rail-titulo = お困りのこと
nav-guia = アカウントを取り戻す
nav-guia-sub = 公式の手順をひとつずつ
nav-contas = マイアカウント
nav-contas-sub = 保管庫、回復シート、セキュリティチェック
nav-contas-abertas =
    { $n ->
       *[other] アカウント { $qtd } 件・保管庫は開いています
    }
nav-provas = パソコンで証拠を探す
nav-provas-sub = 昔のメールや領収書
nav-invadida = 乗っ取られたアカウント
nav-invadida-sub = 今すぐすること
rail-ajuda-titulo = ご自分のアカウント専用です
rail-ajuda = このプログラムがアカウントにログインすることはありません。公式の手順を示し、証拠を整理するだけです。
rail-versao = バージョン { $versao }

## アカウントを取り戻す

guia-titulo = どのアカウントを取り戻しますか？
guia-lead = サービスを選んでください。公式の手順、サービスに聞かれること、その答え方をご案内します。アクセスを戻すかどうかを決めるのは、常にサービス自身です。
guia-outro-sub = 銀行、ショップ、動画配信、ゲーム…
guia-rodape = 公式リンクの確認日：{ $data }。このプログラムがアカウントにログインすることはありません。
guia-outro-eyebrow = アカウントを取り戻す・その他のサービス
guia-outro-titulo = 公式の手順の見つけ方
guia-outro-1 = ブラウザーにサービスのアドレスをご自分で入力するか、公式アプリを開いてください。広告、メッセージ、メールのリンクは使わないでください。
guia-outro-2 = ログイン画面で「パスワードをお忘れですか」「ログインできない場合」「お困りですか？」などの表示を探してください。
guia-outro-3 = 銀行やカード：カードの裏面にある番号に電話するか、窓口に行ってください。銀行が、パスワードをすべて教えるよう求めたり、電話でコードを尋ねたりすることはありません。
guia-outro-4 = 答える前に、アカウントがご自分のものだと示せる材料を集めましょう。サービスからの昔のメール、領収書、明細書などです。証拠の検索が役に立ちます。
guia-outro-5 = 申請のたびに、その内容と受付番号を書き留めてください。うまくいかなかったときは、回答を待ってから次の申請をしてください。
guia-outro-golpe = 他人のアカウントを外から「解除」できる人はいません。それを持ちかけてくる人は詐欺師です。たいてい前払いを求めてきます。
guia-outros = ほかのサービス
guia-montar = このアカウントの回復シートを作る
guia-pergunta = { $servico } でよく聞かれること
guia-so-oficial = ボタンで開くのは { $servico } の公式サイトだけです。
sit-senha = パスワードを忘れた
sit-senha-sub = またはメールアドレスや電話番号が変わった
sit-dois-fatores = スマートフォンやコードをなくした
sit-dois-fatores-sub = 2 段階認証用のもの
sit-invadida = 誰かにアカウントに入られた
sit-invadida-sub = パスワードを変えられた、または使われている
papel-abrir-recuperacao = 公式の回復ページを開く
papel-formulario = 公式の回復フォーム
papel-ajuda = 公式ヘルプ
papel-espera = 待機期間について
papel-dicas = 公式のヒント
papel-ajuda-dois-fatores = 2 段階認証の公式ヘルプ
papel-codigos = バックアップコードについて
papel-chave = 復旧キーについて
papel-recuperacao = 公式の回復ページ
papel-abrir-invadida = 乗っ取りについての公式ページを開く
papel-seguranca = アカウントのセキュリティページ
papel-contato = 公式の問い合わせ先

## マイアカウント：保管庫

cofre-senha-errada = 保管庫のパスワードが違います。Caps Lock がオンになっていないか確認してください。
cofre-senha-fraca = 保管庫のパスワードは { $minimo } 文字以上にしてください。ご自分だけが知っている文がおすすめです。
cofre-ja-existe = ここにはすでに保管庫があります。既存の保管庫を開くか、別の場所を選んでください。
cofre-sem-declaracao = アカウントがご自分のものであることの確認にチェックを入れてください。
cofre-senhas-diferentes = 2 つのパスワードが一致しません。
cofre-criar-titulo = 保管庫を作成しましょう
cofre-abrir-titulo = 保管庫を開きましょう
cofre-criar-lead = 保管庫には、アカウント、それについて覚えていること（以前のパスワード、電話番号、日付）、バックアップコードを保管します。保管庫はご自分のパソコンの中だけにあり、ご自分だけが知っているパスワードで暗号化されます。
cofre-abrir-lead = 保管庫のパスワードを入力してください。10 分間操作がないと自動的にロックされます。
cofre-repita = パスワードをもう一度入力
cofre-senha-dica = 10 文字以上にしてください。ご自分だけが知っている文がおすすめです。紙に書いて保管してください。パスワードがなければ、Tavrel System も含めて誰も保管庫を開けません。
cofre-declaracao-b = 自分のアカウントだけを保管し、取り戻します。
cofre-declaracao = ただし、助けを求められてその場に一緒にいる人のアカウントは、本人の許可を得たうえで扱うことがあります。このプログラムがアカウントにログインしないこと、そして他人のアカウントに許可なく入るのは犯罪であることを理解しています。
cofre-em = 保管庫の場所：
cofre-onde-criar = 保管庫を作成する場所（USB メモリーでもかまいません）
cofre-outro-lugar = 別の場所に作成（USB メモリー）
cofre-ja-tenho = 保管庫をもう持っています
cofre-abrir-um = 保管庫を開く
cofre-abrir-outro = 別の保管庫を開く
cofre-criar-novo = 新しい保管庫を作成
cofre-rodape = XChaCha20-Poly1305 による暗号化と Argon2id による鍵を使います。データがパソコンの外に出ることはありません。
cofre-criar = 保管庫を作成
contas-titulo = 保管庫のアカウント
contas-vazio = まだアカウントがありません。取り戻したいアカウントか、いちばん大切なアカウント（まずはメール）から始めましょう。
contas-adicionar = アカウントを追加
contas-escolha = アカウントを選ぶと、回復シートとセキュリティチェックが表示されます。
contas-onde = 保管庫はこのパソコンにあり、ご自分のパスワードで暗号化されています：

## 新しいアカウント

nova-eyebrow = 新しいアカウント
nova-titulo = どのアカウントを保管庫に入れますか？
nova-servico = サービス
nova-nome-servico = サービス名
nova-nome-servico-ex = 例：銀行、ショップ、動画配信
nova-identificador = アカウントのメールアドレス、電話番号、ユーザー名のいずれか
nova-apelido = このアカウントの呼び名（任意）
nova-apelido-ex = 例：個人用 Gmail、ショップの Instagram
nova-guardar = 保管庫に保存
nova-conta-padrao = アカウント

## アカウント：回復シート、セキュリティチェック、メモ（folha- のキーは緊急シートのボタン、senha- のキーは保管庫のパスワードの変更）

det-aba-ficha = 回復シート
det-aba-checkup = セキュリティチェック { $feitos }/{ $total }
det-ficha-lead = 覚えていることを、{ $servico } がよく聞く順に書き留めてください。公式フォームに記入するときは、ここからコピーするだけです。覚えていないことは空欄のままにしてください。当てずっぽうの答えは、かえって妨げになります。
det-no-cofre = 保管庫内
det-ja-sei = サービスに求められたら対応できます。
det-todos-campos = すべての項目を表示
det-provas =
    { $n ->
       *[other] このアカウントに触れているメールとファイル { $qtd } 件を、保存する回復シートに入れます。
    }
det-ficha-titulo = 公式フォーム用の回復シート
det-ficha-sub = フォームの横に開いておくか、印刷して使うファイルです。答える内容、公式リンク、手順が入ります。
det-segredos-b = 回復シートに以前のパスワードとコードを含めます。
det-segredos = 印刷する場合や人に見せる場合は、チェックを外したままにしてください。
det-gravar-ficha = 回復シートを保存
det-onde-ficha = 回復シートの保存先
det-ficha-gravada = 回復シートを保存しました。
det-ficha-gravada-segredos = 以前のパスワードとコードを含めて回復シートを保存しました。使い終わったらファイルを削除してください。
det-checkup-lead = このアカウントを取り戻しやすく、盗まれにくくするための項目です。済んだものにチェックを入れてください。6 か月ごとに見直すよう、プログラムがお知らせします。
det-ultima-revisao = 前回の見直し：{ $data }。
det-abrir-seguranca = 公式のセキュリティページを開く
det-como-dois-fatores = 2 段階認証をオンにする方法
det-heranca = 故人アカウント管理連絡先
det-codigos-novos = 新しいバックアップコードを発行しましたか？「回復シート」タブの「{ $campo }」に書き留めてください。保管庫の中で暗号化されたまま保管されます。
det-notas-ex = 例：回復を申請した日、サポートからの回答…
det-nome-conta = アカウント名
det-tirar-pergunta = このアカウントを保管庫から削除しますか？メモとコードも消えます。
det-tirar = 保管庫から削除
det-pagina-oficial = { $servico } の公式ページ
det-nao-salvo = 未保存の変更があります
det-salvo = すべて保管庫に保存済みです
det-salvar = 保管庫に保存
folha-dica = すべてのアカウントのバックアップコードとキーを、印刷して保管するためのシートです
folha-onde = 緊急シートの保存先
folha-gravada = シートを保存しました。印刷してからファイルを削除してください。
senha-trocar-link = 保管庫のパスワードを変更
senha-atual = 現在のパスワード
senha-nova = 新しいパスワード
senha-nova-regra = 10 文字以上
senha-trocada = パスワードを変更しました。新しいパスワードを書き留めてください。
senha-trocar = 変更

## パソコンで証拠を探す

provas-titulo = アカウントがご自分のものである証拠
provas-lead = 何年も前のようこそメール、領収書、セキュリティ通知は、アカウントをいつ作ったか、ふだんどこで使っているかに答える手がかりになります。保存したメール（.eml）、書き出したメールボックス（Google Takeout や Thunderbird の .mbox）、テキストファイルを検索します。読み取るだけで、データがパソコンの外に出ることはありません。
provas-termos = アカウントのメールアドレス、電話番号、またはユーザー名（1 行に 1 つ）
provas-com-cofre = 保管庫を開くと、アカウントのメールアドレスがここに自動で入ります。
provas-abrir-cofre = 保管庫を開く
provas-onde = 検索する場所
provas-tirar = リストから外す
provas-escolher = 検索するフォルダーを選択
provas-adicionar = フォルダーを追加
provas-dica = ヒント：Google Takeout で Gmail を書き出し、.mbox のあるフォルダーを選んでください。
provas-comecando = 開始しています…
provas-achadas =
    { $n ->
        [0] 証拠は見つかりませんでした
       *[other] 証拠が { $qtd } 件見つかりました
    }
provas-lidos =
    { $n ->
       *[other] 読み込んだファイル { $qtd } 件
    }
provas-sem-permissao =
    { $n ->
       *[other] 権限なし { $qtd } 件
    }
provas-nada = 別のフォルダー、アカウントの昔のメールアドレス、または数字だけの電話番号を試してください。メールがクラウドにしかない場合は、Google Takeout や Outlook で書き出してください。
provas-cortado = 最初の { $limite } 件で検索を止めました。もっと絞り込んだフォルダーを選んでください。
provas-rodape = 入力した内容だけを、選んだフォルダーの中だけで検索します。
provas-procurar = 証拠を探す
tipo-boas-vindas = ようこそ・登録
tipo-recibo = 領収書・注文
tipo-seguranca = セキュリティ通知
tipo-mensagem = メール
tipo-arquivo = ファイル

## 乗っ取られたアカウント

invadida-titulo = 誰かにアカウントに入られた場合
invadida-lead = まずは落ち着いてください。ほとんどの場合、公式の手順で取り戻せます。この順番で進め、済んだものにチェックを入れてください。
invadida-1 = まずメールから
invadida-1-sub = メールを自由に使える人は、ほとんどすべてのサービスのパスワードを変えられます。SNS より先に、メールを取り戻して守りましょう。
invadida-2 = 公式ページだけを使う
invadida-2-sub = 「アカウントを取り戻す」画面で、各サービスの乗っ取り用のリンクを案内しています。メッセージで届いたリンクはクリックしないでください。
invadida-3 = 通知メールを探す
invadida-3-sub = メールアドレスやパスワードが変更されると、サービスはたいてい、変更を取り消すリンク付きの通知を送ります。受信トレイと迷惑メールフォルダーを確認してください。
invadida-4 = 連絡先に知らせる
invadida-4-sub = 詐欺師は乗っ取られた人になりすまして、お金や送金を求めます。電話や別の SNS など、別の方法で知らせてください。
invadida-5 = 使い回したパスワードを変える
invadida-5-sub = 同じパスワードをほかでも使っていたなら、そちらも変更してください。銀行とネットショップから始めましょう。
invadida-6 = アカウントに戻れたら
invadida-6-sub = すべての端末からログアウトし、2 段階認証をオンにし、再設定用の電話番号とメールアドレスを確認して、新しいコードを保管庫に保管してください。
invadida-7 = お金の被害がありましたか？
invadida-7-sub = 警察に相談して被害を届け出てください（オンラインでできる地域も多くあります）。また、すぐに銀行の公式の番号に連絡してください。
invadida-mensagem-titulo = 連絡先に送るメッセージの例文
invadida-mensagem = こんにちは。私のアカウントが乗っ取られました。私からお金、送金、コード、リンクを求めるメッセージが届いても、返信しないでください。それは私ではありません。いま公式の窓口を通じてアカウントを取り戻しているところです。
golpe-titulo = 「アカウント回復」詐欺に注意
golpe-1 = アカウントを外から「解除」できる人はいません。有料でアカウントを取り戻すと言うプロフィールやサイトは、たいていお金を受け取ったまま消えます。
golpe-2 = 本物のサポートが、パスワード、SMS で届いたコード、パソコンへのリモートアクセスを求めることはありません。
golpe-3 = サービスがアカウントを返すためにお金を請求することはありません。
golpe-4 = Tavrel System も、パスワードやパソコンへのアクセスを求めることはありません。
golpe-guia = 詐欺の見分け方
invadida-rodape =
    { $n ->
       *[other] 乗っ取られたアカウント用の公式リンクがあるサービス：{ $qtd } 件
    }
invadida-escolher = サービスを選ぶ

## サンプルデータ（画面をブラウザーで開いて確認やスクリーンショットをするときだけ）

ex-conta-gmail = 個人用 Gmail
ex-conta-loja = ショップの Instagram
ex-assunto-boas-vindas = Gmail へようこそ
ex-assunto-recibo = Apple からの領収書
ex-assunto-seguranca = セキュリティ通知
