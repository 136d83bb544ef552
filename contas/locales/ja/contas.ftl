# Tavrel Account Recovery：エンジンのテキスト（エラー、証拠の種類、ファイル名、回復シート、緊急シート）。
# 言語：ja（日本語）。
# 規則：9 つの言語はすべて同じキーを同じ順序で持ち、変数も同じです。
# メッセージのみ：ターム、属性、ほかのメッセージへの参照、関数は使いません。
# 選択式は「cli-」のフレーズだけで使います。$n がバリアントを選び、$qtd は表示用に書式化済みの数です。
# キーは小文字とハイフンで書きます。識別子の「_」は「-」と書きます（nao_existe は nao-existe）。画面もこのファイルを読み込みます。
# 製品名は「Tavrel Account Recovery」、会社名は「Tavrel System」と書きます。

## 保管庫のエラーとその他のエラー

erro-cofre-nao-existe = ここに保管庫はありません。
erro-cofre-ja-existe = ここにはすでに保管庫があります。
erro-cofre-sem-declaracao = 保管するのはご自分のアカウントか、許可を得たうえでその場に一緒にいる方のアカウントだけであることを確認してください。
erro-cofre-senha-errada = 保管庫のパスワードが違います。
erro-cofre-senha-fraca = 保管庫のパスワードは { $minimo } 文字以上にしてください。
erro-cofre-corrompido = このファイルは Tavrel Account Recovery の保管庫ではないか、変更されています。
erro-cofre-conta-nao-encontrada = そのアカウントは保管庫にありません。
erro-cofre-disco = 保管庫の読み込みまたは保存に失敗しました（{ $erro }）。
erro-cofre-trancado = 保管庫はロックされています。
erro-busca-sem-termos = アカウントのメールアドレス、電話番号、またはユーザー名を入力してください（{ $minimo } 文字以上）。
erro-busca-sem-pastas = フォルダーを 1 つ以上選んでください。
erro-busca-cancelada = 検索を中止しました。
erro-so-local = このパソコン内のフォルダーとファイルだけを開きます。
erro-link-nao-oficial = そのアドレスはカタログに載っている公式の窓口ではありません。

## 証拠の種類

prova-boas-vindas = ようこそメールまたは登録の確認
prova-recibo = 領収書、注文、定期購入
prova-seguranca = セキュリティまたはログインの通知
prova-mensagem = アカウントに触れているメール
prova-arquivo = アカウントに触れているファイル
prova-sem-assunto = （件名なし）

## ファイル名と回復シート

arquivo-ficha = 回復シート - { $conta }
arquivo-folha = 緊急シート
ficha-outro-servico = その他のサービス
ficha-titulo = 回復シート - { $servico }
ficha-h1 = 回復シート：{ $servico }
ficha-sub = { $conta } · { $data } に Tavrel Account Recovery で作成 · リンクの確認日 { $versao }
ficha-aviso = このシートは、いつもの端末とネットワークから、ご自身でサービスの公式フォームに記入するためだけに使ってください。Tavrel System、サービス、サポートのいずれも、現在のパスワードやコードを尋ねることはありません。「アカウントを取り戻します」と言ってお金を求める人は、たいてい詐欺師です。
ficha-aviso-segredos = このシートには以前のパスワードとコードが含まれています。印刷するか使い終えたら、ファイルを削除してください。
ficha-onde-pedir = 申請先
ficha-prazo = 所要期間：{ $prazo }
ficha-o-que-responder = 回答する内容
ficha-no-cofre = 保管庫に保存済み（このシートには含まれません）
ficha-se-esqueceu = パスワードを忘れた場合
ficha-se-perdeu = スマートフォンやコードをなくした場合
ficha-se-invadida = 誰かにアカウントに入られた場合
ficha-dicas = ヒント
ficha-provas = パソコンで見つかった証拠
ficha-provas-sub = アカウントに触れているメールとファイルです。古いものほど、アカウントを作った時期を示す手がかりになります。
ficha-col-data = 日付
ficha-col-tipo = 種類
ficha-col-assunto = 件名またはファイル
ficha-anotacoes = メモ
ficha-link-recuperar = アクセスを回復する
ficha-link-formulario = 回復フォーム
ficha-link-invadida = 乗っ取られたアカウント
ficha-link-ajuda-recuperar = 回復についての公式ヘルプ
ficha-link-dicas = 公式のヒント
ficha-link-espera = 待機期間について
ficha-link-dois-fatores = 2 段階認証
ficha-link-ajuda = ヘルプセンター

## 緊急シート

folha-titulo = 緊急シート
folha-sub = { $data } に Tavrel Account Recovery で作成
folha-aviso = 印刷して安全な場所（パソコンやスマートフォンから離れた場所）に保管し、このファイルは削除してください。バックアップコードはそれぞれ 1 回しか使えません。使ったコードは線を引いて消してください。
folha-recuperar = 回復

## 画面でも使うフレーズ

cli-arquivos =
    { $n ->
       *[other] ファイル { $qtd } 件
    }
cli-senha = 保管庫のパスワード
cli-senha-nova = 保管庫の新しいパスワード
