# Tavrel Account Recovery: textos das telas (barra de título, menu lateral, guia, cofre e contas, painel da conta, busca de provas, conta invadida, dados de exemplo).
# Idioma: pt-BR (português do Brasil).
# Regras: os nove idiomas têm as mesmas chaves, na mesma ordem, com as mesmas variáveis; nenhuma chave repete uma de contas.ftl ou catalogo.ftl.
# Só mensagens: sem termos, atributos, referências a outras mensagens, funções ou literais de texto.
# Numa frase com contagem, $n escolhe a variante e $qtd é o mesmo número já escrito nos algarismos do idioma; $n nunca aparece.
# Chaves em minúsculas com hífen, começando por um prefixo por tela.
# O produto se escreve "Tavrel Account Recovery" e a empresa "Tavrel System".

## Barra de título

tb-selo = Só canais oficiais · nunca pedimos a sua senha
tb-idioma = Idioma
tb-tema = Tema claro/escuro
tb-trancar = Trancar o cofre
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Fechar

## Botões comuns

abrir = Abrir
cancelar = Cancelar
copiar = Copiar
copiada = Copiada
mostrar = Mostrar
esconder = Esconder
dialogo-cofre = Cofre do Tavrel Account Recovery

## Menu lateral

rail-titulo = Do que você precisa
nav-guia = Recuperar uma conta
nav-guia-sub = Passo a passo oficial
nav-contas = Minhas contas
nav-contas-sub = Cofre, ficha e check-up
nav-contas-abertas =
    { $n ->
        [1] { $qtd } conta · cofre aberto
       *[other] { $qtd } contas · cofre aberto
    }
nav-provas = Achar provas no PC
nav-provas-sub = E-mails antigos e recibos
nav-invadida = Conta invadida
nav-invadida-sub = O que fazer agora
rail-ajuda-titulo = Só para as suas próprias contas
rail-ajuda = O programa nunca entra em nenhuma conta: ele mostra o caminho oficial e organiza as suas provas.
rail-versao = Versão { $versao }

## Recuperar uma conta

guia-titulo = Qual conta você quer recuperar?
guia-lead = Escolha o serviço. O programa mostra o caminho oficial, o que o serviço vai pedir e como responder. Quem decide se devolve o acesso é sempre o próprio serviço.
guia-outro-sub = Banco, loja, streaming, jogo…
guia-rodape = Links oficiais conferidos em { $data }. O programa nunca entra nas contas.
guia-outro-eyebrow = Recuperar uma conta · outro serviço
guia-outro-titulo = Como achar o caminho oficial
guia-outro-1 = Digite o endereço do serviço no navegador ou abra o app oficial. Não use links de anúncios, mensagens ou e-mails para isso.
guia-outro-2 = Na tela de login, procure “Esqueci a senha”, “Não consigo entrar” ou “Precisa de ajuda?”.
guia-outro-3 = Bancos e cartões: ligue para o número que está no verso do cartão ou vá a uma agência. O seu banco nunca pede a senha completa nem um código por telefone.
guia-outro-4 = Antes de responder, junte o que pode provar que a conta é sua: e-mails antigos do serviço, recibos e extratos. A busca de provas ajuda nisso.
guia-outro-5 = Anote cada pedido e cada número de protocolo. Se não deu certo, espere a resposta antes de abrir outro pedido.
guia-outro-golpe = Ninguém consegue “desbloquear” a conta de outra pessoa por fora. Quem oferece isso, em geral cobrando adiantado, está aplicando um golpe.
guia-outros = Outros serviços
guia-montar = Montar a ficha desta conta
guia-pergunta = O que { $servico } costuma pedir
guia-so-oficial = Os botões só abrem o site oficial de { $servico }.
sit-senha = Esqueci a senha
sit-senha-sub = ou o e-mail e o telefone mudaram
sit-dois-fatores = Perdi o celular ou o código
sit-dois-fatores-sub = da verificação em duas etapas
sit-invadida = Alguém entrou na conta
sit-invadida-sub = trocou a senha ou está usando a conta
papel-abrir-recuperacao = Abrir a página oficial de recuperação
papel-formulario = Formulário oficial de recuperação
papel-ajuda = Ajuda oficial
papel-espera = Sobre o período de espera
papel-dicas = Dicas oficiais
papel-ajuda-dois-fatores = Ajuda oficial da verificação em duas etapas
papel-codigos = Sobre os códigos de backup
papel-chave = Sobre a chave de recuperação
papel-recuperacao = Página oficial de recuperação
papel-abrir-invadida = Abrir a página oficial de conta invadida
papel-seguranca = Página de segurança da conta
papel-contato = Contato oficial

## Minhas contas: o cofre

cofre-senha-errada = Senha do cofre errada. Veja se o Caps Lock está ligado.
cofre-senha-fraca = A senha do cofre precisa ter pelo menos { $minimo } caracteres. Uma frase que só você conhece funciona bem.
cofre-ja-existe = Já existe um cofre neste lugar. Abra o cofre que já existe ou escolha outro lugar.
cofre-sem-declaracao = Marque a confirmação de que as contas são suas.
cofre-senhas-diferentes = As duas senhas não são iguais.
cofre-criar-titulo = Crie o seu cofre
cofre-abrir-titulo = Abra o seu cofre
cofre-criar-lead = O cofre guarda as suas contas, o que você lembra delas (senhas antigas, telefones, datas) e os seus códigos de backup. Ele fica só no seu computador, criptografado com uma senha que só você sabe.
cofre-abrir-lead = Digite a senha do cofre. Ele se tranca sozinho depois de 10 minutos sem uso.
cofre-repita = Repita a senha
cofre-senha-dica = Pelo menos 10 caracteres. Uma frase que só você conhece funciona bem. Anote num papel e guarde: sem ela ninguém abre o cofre, nem a Tavrel System.
cofre-declaracao-b = Vou guardar e recuperar só as minhas próprias contas,
cofre-declaracao = ou as de alguém que me pediu ajuda e está comigo, com a autorização dessa pessoa. Sei que o programa não entra nas contas e que entrar na conta de outra pessoa sem permissão é crime.
cofre-em = Cofre em
cofre-onde-criar = Onde criar o cofre (pode ser um pen drive)
cofre-outro-lugar = Criar em outro lugar (pen drive)
cofre-ja-tenho = Já tenho um cofre
cofre-abrir-um = Abrir um cofre
cofre-abrir-outro = Abrir outro cofre
cofre-criar-novo = Criar um cofre novo
cofre-rodape = Criptografia XChaCha20-Poly1305 com chave Argon2id. Nada sai do computador.
cofre-criar = Criar o cofre
contas-titulo = Contas no cofre
contas-vazio = Nenhuma conta ainda. Comece pela que você quer recuperar ou pelas mais importantes (o e-mail primeiro).
contas-adicionar = Adicionar conta
contas-escolha = Escolha uma conta para ver a ficha e o check-up.
contas-onde = O cofre fica no seu computador, criptografado com a sua senha:

## Nova conta

nova-eyebrow = Nova conta
nova-titulo = Qual conta vai para o cofre?
nova-servico = Serviço
nova-nome-servico = Nome do serviço
nova-nome-servico-ex = Ex.: banco, loja, streaming
nova-identificador = E-mail, telefone ou nome de usuário da conta
nova-apelido = Como você chama esta conta (opcional)
nova-apelido-ex = Ex.: Gmail pessoal, Instagram da loja
nova-guardar = Guardar no cofre
nova-conta-padrao = Conta

## Uma conta: ficha, check-up e anotações (chaves folha-: o botão da folha de emergência; chaves senha-: a troca da senha do cofre)

det-aba-ficha = Ficha
det-aba-checkup = Check-up { $feitos }/{ $total }
det-ficha-lead = Anote o que você lembra, na ordem em que { $servico } costuma pedir. Na hora de preencher o formulário oficial, é só copiar daqui. Se não lembrar, deixe em branco: um chute errado atrapalha.
det-no-cofre = no cofre
det-ja-sei = Sei fazer se o serviço pedir.
det-todos-campos = Mostrar todos os campos
det-provas =
    { $n ->
        [1] { $qtd } e-mail ou arquivo que cita esta conta vai para a ficha gravada.
       *[other] { $qtd } e-mails e arquivos que citam esta conta vão para a ficha gravada.
    }
det-ficha-titulo = Ficha para o formulário oficial
det-ficha-sub = Um arquivo para abrir ao lado do formulário ou para imprimir: o que responder, os links oficiais e os passos.
det-segredos-b = Incluir senhas antigas e códigos
det-segredos = na ficha. Deixe desmarcado se for imprimir ou mostrar para alguém.
det-gravar-ficha = Gravar a ficha
det-onde-ficha = Onde gravar a ficha
det-ficha-gravada = Ficha gravada.
det-ficha-gravada-segredos = Ficha gravada com senhas antigas e códigos. Apague o arquivo depois de usar.
det-checkup-lead = O que deixa esta conta fácil de recuperar e difícil de roubar. Marque o que você já fez; o programa lembra você de revisar a cada 6 meses.
det-ultima-revisao = Última revisão: { $data }.
det-abrir-seguranca = Abrir a página oficial de segurança
det-como-dois-fatores = Como ligar a verificação em duas etapas
det-heranca = Contato de herança
det-codigos-novos = Gerou códigos de backup novos? Anote na aba Ficha, em “{ $campo }”. Eles ficam criptografados no cofre.
det-notas-ex = Ex.: o dia em que pedi a recuperação, o que o suporte respondeu…
det-nome-conta = Nome da conta
det-tirar-pergunta = Tirar esta conta do cofre? As anotações e os códigos dela vão sumir.
det-tirar = Tirar do cofre
det-pagina-oficial = Página oficial de { $servico }
det-nao-salvo = Alterações não salvas
det-salvo = Tudo salvo no cofre
det-salvar = Salvar no cofre
folha-dica = Códigos de backup e chaves de todas as contas, para imprimir e guardar
folha-onde = Onde gravar a folha de emergência
folha-gravada = Folha gravada. Imprima e apague o arquivo.
senha-trocar-link = Trocar a senha do cofre
senha-atual = Senha atual
senha-nova = Nova senha
senha-nova-regra = 10 caracteres ou mais
senha-trocada = Senha trocada. Anote a nova.
senha-trocar = Trocar

## Achar provas no PC

provas-titulo = Provas de que a conta é sua
provas-lead = O e-mail de boas-vindas de anos atrás, recibos e avisos de segurança ajudam a responder quando você criou a conta e onde costuma usá-la. O programa procura em e-mails salvos (.eml), caixas de correio exportadas (.mbox do Google Takeout ou do Thunderbird) e arquivos de texto. Ele só lê, e nada sai do computador.
provas-termos = E-mail, telefone ou nome de usuário da conta (um por linha)
provas-com-cofre = Com o cofre aberto, os e-mails das suas contas já aparecem aqui.
provas-abrir-cofre = Abrir o cofre
provas-onde = Onde procurar
provas-tirar = Tirar da lista
provas-escolher = Escolha as pastas onde procurar
provas-adicionar = Adicionar pasta
provas-dica = Dica: exporte o Gmail com o Google Takeout e escolha a pasta do .mbox.
provas-comecando = Começando…
provas-achadas =
    { $n ->
        [0] Nenhuma prova encontrada
        [1] { $qtd } prova encontrada
       *[other] { $qtd } provas encontradas
    }
provas-lidos =
    { $n ->
        [1] { $qtd } arquivo lido
       *[other] { $qtd } arquivos lidos
    }
provas-sem-permissao =
    { $n ->
        [1] { $qtd } sem permissão
       *[other] { $qtd } sem permissão
    }
provas-nada = Tente outras pastas, o e-mail antigo da conta ou o telefone só com números. Se os seus e-mails estão só na nuvem, exporte-os com o Google Takeout ou o Outlook.
provas-cortado = A busca parou nas primeiras { $limite } provas. Escolha pastas mais específicas.
provas-rodape = Procura só o que você digitou, só nas pastas que você escolheu.
provas-procurar = Procurar provas
tipo-boas-vindas = Boas-vindas ou cadastro
tipo-recibo = Recibo ou pedido
tipo-seguranca = Aviso de segurança
tipo-mensagem = E-mail
tipo-arquivo = Arquivo

## Conta invadida

invadida-titulo = Alguém entrou na sua conta
invadida-lead = Respire fundo. Na maioria dos casos dá para recuperar a conta pelo caminho oficial. Siga esta ordem e marque o que já fez.
invadida-1 = Comece pelo seu e-mail
invadida-1-sub = Quem controla o seu e-mail consegue trocar a senha de quase tudo. Recupere e proteja o e-mail antes das redes sociais.
invadida-2 = Use só a página oficial
invadida-2-sub = Na tela Recuperar uma conta, cada serviço tem o seu link de conta invadida. Não clique em links que chegaram por mensagem.
invadida-3 = Procure o e-mail de aviso
invadida-3-sub = Quando alguém troca o e-mail ou a senha, o serviço costuma mandar um aviso com um link para desfazer a troca. Procure na caixa de entrada e no spam.
invadida-4 = Avise os seus contatos
invadida-4-sub = Golpistas pedem dinheiro e Pix em nome de quem foi invadido. Avise as pessoas por outro meio (uma ligação, outra rede).
invadida-5 = Troque as senhas repetidas
invadida-5-sub = Se a mesma senha era usada em outro lugar, troque lá também, começando pelo banco e pelas lojas on-line.
invadida-6 = Quando conseguir entrar de novo
invadida-6-sub = Saia de todos os aparelhos, ligue a verificação em duas etapas, confira o telefone e o e-mail de recuperação e guarde códigos novos no cofre.
invadida-7 = Perdeu dinheiro?
invadida-7-sub = Registre um boletim de ocorrência (em muitos lugares dá para fazer pela internet) e avise o seu banco na hora, pelo número oficial dele.
invadida-mensagem-titulo = Mensagem pronta para os seus contatos
invadida-mensagem = Oi! A minha conta foi invadida. Se você receber uma mensagem minha pedindo dinheiro, Pix, código ou link, não responda: não sou eu. Já estou recuperando a conta pelo canal oficial.
golpe-titulo = Cuidado com o golpe da recuperação
golpe-1 = Ninguém “desbloqueia” uma conta por fora. Perfis e sites que cobram para recuperar contas costumam sumir com o dinheiro.
golpe-2 = O suporte de verdade nunca pede a sua senha, o código que chegou por SMS nem acesso remoto ao seu computador.
golpe-3 = Os serviços não cobram para devolver a sua conta.
golpe-4 = A Tavrel System também nunca pede a sua senha nem acesso ao seu computador.
golpe-guia = Como reconhecer o golpe
invadida-rodape =
    { $n ->
        [1] { $qtd } serviço com link oficial de conta invadida.
       *[other] { $qtd } serviços com link oficial de conta invadida.
    }
invadida-escolher = Escolher o serviço

## Dados de exemplo (só quando as telas abrem num navegador, para conferir e tirar capturas de tela)

ex-conta-gmail = Gmail pessoal
ex-conta-loja = Instagram da loja
ex-assunto-boas-vindas = Boas-vindas ao Gmail
ex-assunto-recibo = Seu recibo da Apple
ex-assunto-seguranca = Alerta de segurança
