# Tavrel Account Recovery: textos dos ecrãs (barra de título, menu lateral, guia, cofre e contas, painel da conta, pesquisa de provas, conta pirateada, dados de exemplo).
# Idioma: pt-PT (português europeu).
# Regras: os nove idiomas têm as mesmas chaves, pela mesma ordem, com as mesmas variáveis; nenhuma chave repete uma de contas.ftl ou catalogo.ftl.
# Só mensagens: sem termos, atributos, referências a outras mensagens, funções ou literais de texto.
# Numa frase com contagem, $n escolhe a variante e $qtd é o mesmo número já escrito nos algarismos do idioma; $n nunca aparece.
# Chaves em minúsculas com hífen, começando por um prefixo por ecrã.
# O produto escreve-se "Tavrel Account Recovery" e a empresa "Tavrel System".

## Barra de título

tb-selo = Apenas canais oficiais · nunca lhe pedimos a palavra-passe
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
esconder = Ocultar
dialogo-cofre = Cofre do Tavrel Account Recovery

## Menu lateral

rail-titulo = Do que precisa
nav-guia = Recuperar uma conta
nav-guia-sub = Passo a passo oficial
nav-contas = As minhas contas
nav-contas-sub = Cofre, ficha e check-up
nav-contas-abertas =
    { $n ->
        [1] { $qtd } conta · cofre aberto
       *[other] { $qtd } contas · cofre aberto
    }
nav-provas = Procurar provas no PC
nav-provas-sub = E-mails antigos e recibos
nav-invadida = Conta pirateada
nav-invadida-sub = O que fazer agora
rail-ajuda-titulo = Apenas para as suas próprias contas
rail-ajuda = O programa nunca inicia sessão em nenhuma conta: mostra o caminho oficial e organiza as suas provas.
rail-versao = Versão { $versao }

## Recuperar uma conta

guia-titulo = Que conta quer recuperar?
guia-lead = Escolha o serviço. O programa mostra o caminho oficial, o que o serviço vai pedir e como responder. Quem decide se devolve o acesso é sempre o próprio serviço.
guia-outro-sub = Banco, loja, streaming, jogo…
guia-rodape = Ligações oficiais verificadas em { $data }. O programa nunca inicia sessão nas contas.
guia-outro-eyebrow = Recuperar uma conta · outro serviço
guia-outro-titulo = Como encontrar o caminho oficial
guia-outro-1 = Escreva o endereço do serviço no navegador ou abra a aplicação oficial. Não use para isso ligações de anúncios, mensagens ou e-mails.
guia-outro-2 = No ecrã de início de sessão, procure «Esqueceu-se da palavra-passe?», «Não consigo iniciar sessão» ou «Precisa de ajuda?».
guia-outro-3 = Bancos e cartões: ligue para o número que está no verso do cartão ou dirija-se a um balcão. O seu banco nunca lhe pede a palavra-passe completa nem um código por telefone.
guia-outro-4 = Antes de responder, reúna o que pode provar que a conta é sua: e-mails antigos do serviço, recibos e extratos. A pesquisa de provas ajuda nisso.
guia-outro-5 = Anote cada pedido e cada número de processo. Se não resultar, aguarde a resposta antes de fazer outro pedido.
guia-outro-golpe = Ninguém consegue «desbloquear» a conta de outra pessoa a partir de fora. Quem oferece isso, normalmente a troco de um pagamento adiantado, está a tentar burlá-lo.
guia-outros = Outros serviços
guia-montar = Preparar a ficha desta conta
guia-pergunta = O que { $servico } costuma pedir
guia-so-oficial = Os botões só abrem o site oficial de { $servico }.
sit-senha = Esqueci-me da palavra-passe
sit-senha-sub = ou o e-mail e o telefone mudaram
sit-dois-fatores = Perdi o telemóvel ou o código
sit-dois-fatores-sub = da verificação em dois passos
sit-invadida = Alguém entrou na conta
sit-invadida-sub = mudou a palavra-passe ou está a usar a conta
papel-abrir-recuperacao = Abrir a página oficial de recuperação
papel-formulario = Formulário oficial de recuperação
papel-ajuda = Ajuda oficial
papel-espera = Sobre o período de espera
papel-dicas = Sugestões oficiais
papel-ajuda-dois-fatores = Ajuda oficial sobre a verificação em dois passos
papel-codigos = Sobre os códigos de cópia de segurança
papel-chave = Sobre a chave de recuperação
papel-recuperacao = Página oficial de recuperação
papel-abrir-invadida = Abrir a página oficial para contas pirateadas
papel-seguranca = Página de segurança da conta
papel-contato = Contacto oficial

## As minhas contas: o cofre

cofre-senha-errada = A palavra-passe do cofre está errada. Verifique se o Caps Lock está ativado.
cofre-senha-fraca = A palavra-passe do cofre tem de ter pelo menos { $minimo } caracteres. Uma frase que mais ninguém conheça funciona bem.
cofre-ja-existe = Já existe um cofre neste local. Abra o cofre existente ou escolha outro local.
cofre-sem-declaracao = Assinale a confirmação de que as contas são suas.
cofre-senhas-diferentes = As duas palavras-passe não coincidem.
cofre-criar-titulo = Crie o seu cofre
cofre-abrir-titulo = Abra o seu cofre
cofre-criar-lead = O cofre guarda as suas contas, o que se lembra sobre elas (palavras-passe antigas, números de telefone, datas) e os seus códigos de cópia de segurança. Fica apenas no seu computador, cifrado com uma palavra-passe que mais ninguém sabe.
cofre-abrir-lead = Introduza a palavra-passe do cofre. O cofre tranca-se sozinho ao fim de 10 minutos sem utilização.
cofre-repita = Repita a palavra-passe
cofre-senha-dica = Pelo menos 10 caracteres. Uma frase que mais ninguém conheça funciona bem. Escreva-a num papel e guarde-o: sem ela ninguém consegue abrir o cofre, nem a Tavrel System.
cofre-declaracao-b = Só vou guardar e recuperar as minhas próprias contas,
cofre-declaracao = ou as de alguém que me pediu ajuda e está comigo, com a autorização dessa pessoa. Sei que o programa não inicia sessão nas contas e que entrar na conta de outra pessoa sem autorização é crime.
cofre-em = Cofre em
cofre-onde-criar = Onde criar o cofre (pode ser uma pen USB)
cofre-outro-lugar = Criar noutro local (pen USB)
cofre-ja-tenho = Já tenho um cofre
cofre-abrir-um = Abrir um cofre
cofre-abrir-outro = Abrir outro cofre
cofre-criar-novo = Criar um cofre novo
cofre-rodape = Cifragem XChaCha20-Poly1305 com chave Argon2id. Nada sai do computador.
cofre-criar = Criar o cofre
contas-titulo = Contas no cofre
contas-vazio = Ainda não há contas. Comece pela que quer recuperar ou pelas mais importantes (primeiro o e-mail).
contas-adicionar = Adicionar conta
contas-escolha = Escolha uma conta para ver a ficha e o check-up.
contas-onde = O cofre fica no seu computador, cifrado com a sua palavra-passe:

## Nova conta

nova-eyebrow = Nova conta
nova-titulo = Que conta vai para o cofre?
nova-servico = Serviço
nova-nome-servico = Nome do serviço
nova-nome-servico-ex = Ex.: banco, loja, streaming
nova-identificador = E-mail, telefone ou nome de utilizador da conta
nova-apelido = Como chama a esta conta (opcional)
nova-apelido-ex = Ex.: Gmail pessoal, Instagram da loja
nova-guardar = Guardar no cofre
nova-conta-padrao = Conta

## Uma conta: ficha, check-up e notas (chaves folha-: o botão da folha de emergência; chaves senha-: a alteração da palavra-passe do cofre)

det-aba-ficha = Ficha
det-aba-checkup = Check-up { $feitos }/{ $total }
det-ficha-lead = Anote o que se lembra, pela ordem em que { $servico } costuma pedir. Quando preencher o formulário oficial, basta copiar daqui. Se não se lembrar, deixe em branco: um palpite errado só atrapalha.
det-no-cofre = no cofre
det-ja-sei = Sei fazê-lo se o serviço o pedir.
det-todos-campos = Mostrar todos os campos
det-provas =
    { $n ->
        [1] { $qtd } e-mail ou ficheiro que menciona esta conta vai para a ficha guardada.
       *[other] { $qtd } e-mails e ficheiros que mencionam esta conta vão para a ficha guardada.
    }
det-ficha-titulo = Ficha para o formulário oficial
det-ficha-sub = Um ficheiro para abrir ao lado do formulário ou para imprimir: o que responder, as ligações oficiais e os passos.
det-segredos-b = Incluir palavras-passe antigas e códigos
det-segredos = na ficha. Deixe por assinalar se a for imprimir ou mostrar a alguém.
det-gravar-ficha = Guardar a ficha
det-onde-ficha = Onde guardar a ficha
det-ficha-gravada = Ficha guardada.
det-ficha-gravada-segredos = Ficha guardada com palavras-passe antigas e códigos. Apague o ficheiro depois de a usar.
det-checkup-lead = O que torna esta conta fácil de recuperar e difícil de roubar. Assinale o que já fez; o programa lembra-o de rever tudo a cada 6 meses.
det-ultima-revisao = Última revisão: { $data }.
det-abrir-seguranca = Abrir a página oficial de segurança
det-como-dois-fatores = Como ativar a verificação em dois passos
det-heranca = Contacto de legado
det-codigos-novos = Gerou novos códigos de cópia de segurança? Anote-os no separador Ficha, em «{ $campo }». Ficam cifrados no cofre.
det-notas-ex = Ex.: o dia em que pedi a recuperação, o que o apoio ao cliente respondeu…
det-nome-conta = Nome da conta
det-tirar-pergunta = Remover esta conta do cofre? As notas e os códigos dela vão desaparecer.
det-tirar = Remover do cofre
det-pagina-oficial = Página oficial de { $servico }
det-nao-salvo = Alterações por guardar
det-salvo = Tudo guardado no cofre
det-salvar = Guardar no cofre
folha-dica = Códigos de cópia de segurança e chaves de todas as contas, para imprimir e guardar
folha-onde = Onde guardar a folha de emergência
folha-gravada = Folha guardada. Imprima-a e apague o ficheiro.
senha-trocar-link = Alterar a palavra-passe do cofre
senha-atual = Palavra-passe atual
senha-nova = Nova palavra-passe
senha-nova-regra = 10 ou mais caracteres
senha-trocada = Palavra-passe alterada. Anote a nova.
senha-trocar = Alterar

## Procurar provas no PC

provas-titulo = Provas de que a conta é sua
provas-lead = O e-mail de boas-vindas de há anos, os recibos e os avisos de segurança ajudam a responder quando criou a conta e onde costuma usá-la. O programa procura em e-mails guardados (.eml), caixas de correio exportadas (.mbox do Google Takeout ou do Thunderbird) e ficheiros de texto. Só lê, e nada sai do computador.
provas-termos = E-mail, telefone ou nome de utilizador da conta (um por linha)
provas-com-cofre = Com o cofre aberto, os e-mails das suas contas já aparecem aqui.
provas-abrir-cofre = Abrir o cofre
provas-onde = Onde procurar
provas-tirar = Retirar da lista
provas-escolher = Escolha as pastas onde procurar
provas-adicionar = Adicionar pasta
provas-dica = Sugestão: exporte o Gmail com o Google Takeout e escolha a pasta do .mbox.
provas-comecando = A começar…
provas-achadas =
    { $n ->
        [0] Nenhuma prova encontrada
        [1] { $qtd } prova encontrada
       *[other] { $qtd } provas encontradas
    }
provas-lidos =
    { $n ->
        [1] { $qtd } ficheiro lido
       *[other] { $qtd } ficheiros lidos
    }
provas-sem-permissao =
    { $n ->
        [1] { $qtd } sem permissão
       *[other] { $qtd } sem permissão
    }
provas-nada = Experimente outras pastas, o e-mail antigo da conta ou o número de telefone só com algarismos. Se os seus e-mails estão apenas na nuvem, exporte-os com o Google Takeout ou o Outlook.
provas-cortado = A pesquisa parou nas primeiras { $limite } provas. Escolha pastas mais específicas.
provas-rodape = Procura apenas o que escreveu, apenas nas pastas que escolheu.
provas-procurar = Procurar provas
tipo-boas-vindas = Boas-vindas ou registo
tipo-recibo = Recibo ou encomenda
tipo-seguranca = Aviso de segurança
tipo-mensagem = E-mail
tipo-arquivo = Ficheiro

## Conta pirateada

invadida-titulo = Alguém entrou na sua conta
invadida-lead = Respire fundo. Na maioria dos casos é possível recuperá-la pelo caminho oficial. Siga esta ordem e assinale o que já fez.
invadida-1 = Comece pelo seu e-mail
invadida-1-sub = Quem controla o seu e-mail consegue alterar a palavra-passe de quase tudo. Recupere e proteja o e-mail antes das redes sociais.
invadida-2 = Use apenas a página oficial
invadida-2-sub = No ecrã Recuperar uma conta, cada serviço tem a sua ligação para contas pirateadas. Não clique em ligações que recebeu por mensagem.
invadida-3 = Procure o e-mail de aviso
invadida-3-sub = Quando alguém altera o e-mail ou a palavra-passe, o serviço costuma enviar um aviso com uma ligação para anular a alteração. Procure na caixa de entrada e no spam.
invadida-4 = Avise os seus contactos
invadida-4-sub = Os burlões pedem dinheiro e transferências em nome de quem foi pirateado. Avise as pessoas por outro meio (uma chamada, outra rede).
invadida-5 = Altere as palavras-passe repetidas
invadida-5-sub = Se usava a mesma palavra-passe noutro sítio, altere-a também aí, a começar pelo banco e pelas lojas online.
invadida-6 = Quando voltar a entrar
invadida-6-sub = Termine a sessão em todos os dispositivos, ative a verificação em dois passos, confirme o telefone e o e-mail de recuperação e guarde novos códigos no cofre.
invadida-7 = Perdeu dinheiro?
invadida-7-sub = Apresente queixa à polícia (em muitos sítios pode fazê-lo pela internet) e avise de imediato o seu banco, pelo número oficial.
invadida-mensagem-titulo = Mensagem pronta para os seus contactos
invadida-mensagem = Olá! A minha conta foi pirateada. Se receber uma mensagem minha a pedir dinheiro, uma transferência, um código ou uma ligação, não responda: não sou eu. Já estou a recuperar a conta pelo canal oficial.
golpe-titulo = Cuidado com a burla da recuperação
golpe-1 = Ninguém «desbloqueia» uma conta a partir de fora. Perfis e sites que cobram para recuperar contas costumam desaparecer com o dinheiro.
golpe-2 = O verdadeiro apoio ao cliente nunca lhe pede a palavra-passe, o código que recebeu por SMS nem acesso remoto ao seu computador.
golpe-3 = Os serviços não cobram para lhe devolver a conta.
golpe-4 = A Tavrel System também nunca lhe pede a palavra-passe nem acesso ao seu computador.
golpe-guia = Como reconhecer a burla
invadida-rodape =
    { $n ->
        [1] { $qtd } serviço com ligação oficial para contas pirateadas.
       *[other] { $qtd } serviços com ligação oficial para contas pirateadas.
    }
invadida-escolher = Escolher o serviço

## Dados de exemplo (só quando os ecrãs abrem num navegador, para os verificar e tirar capturas de ecrã)

ex-conta-gmail = Gmail pessoal
ex-conta-loja = Instagram da loja
ex-assunto-boas-vindas = Bem-vindo ao Gmail
ex-assunto-recibo = O seu recibo da Apple
ex-assunto-seguranca = Alerta de segurança
