# Tavrel Account Recovery: textos do motor (erros, tipos de prova, nomes de ficheiro, ficha de recuperação e folha de emergência).
# Idioma: pt-PT (português europeu).
# Regras: os nove idiomas têm as mesmas chaves, pela mesma ordem, com as mesmas variáveis.
# Apenas mensagens: sem termos, atributos, referências a outras mensagens nem funções.
# Seleções apenas nas frases "cli-"; nelas, $n escolhe a variante e $qtd é o número já escrito.
# Chaves em minúsculas com hífen; um identificador escreve "_" como "-" (nao_existe dá nao-existe). Os ecrãs também carregam este ficheiro.
# O produto escreve-se "Tavrel Account Recovery" e a empresa "Tavrel System".

## Erros do cofre e outros erros

erro-cofre-nao-existe = Não existe nenhum cofre neste local.
erro-cofre-ja-existe = Já existe um cofre neste local.
erro-cofre-sem-declaracao = Confirme que vai guardar apenas contas suas, ou de alguém que o autorizou e que está consigo.
erro-cofre-senha-errada = A palavra-passe do cofre está errada.
erro-cofre-senha-fraca = A palavra-passe do cofre tem de ter pelo menos { $minimo } caracteres.
erro-cofre-corrompido = Este ficheiro não é um cofre do Tavrel Account Recovery ou foi alterado.
erro-cofre-conta-nao-encontrada = Essa conta não está no cofre.
erro-cofre-disco = Não foi possível ler ou gravar o cofre ({ $erro }).
erro-cofre-trancado = O cofre está trancado.
erro-busca-sem-termos = Introduza o e-mail, o número de telefone ou o nome de utilizador da conta (pelo menos { $minimo } caracteres).
erro-busca-sem-pastas = Escolha pelo menos uma pasta.
erro-busca-cancelada = Pesquisa cancelada.
erro-so-local = Só abre pastas e ficheiros deste computador.
erro-link-nao-oficial = Esse endereço não é um canal oficial do catálogo.

## Tipos de prova

prova-boas-vindas = Boas-vindas ou confirmação de registo
prova-recibo = Recibo, encomenda ou subscrição
prova-seguranca = Aviso de segurança ou de início de sessão
prova-mensagem = E-mail que menciona a conta
prova-arquivo = Ficheiro que menciona a conta
prova-sem-assunto = (sem assunto)

## Nomes de ficheiro e ficha de recuperação

arquivo-ficha = Ficha de recuperação - { $conta }
arquivo-folha = Folha de emergência
ficha-outro-servico = Outro serviço
ficha-titulo = Ficha de recuperação - { $servico }
ficha-h1 = Ficha de recuperação: { $servico }
ficha-sub = { $conta } · gerada em { $data } pelo Tavrel Account Recovery · ligações verificadas em { $versao }
ficha-aviso = Use esta ficha apenas para preencher pessoalmente o formulário oficial do serviço, a partir do dispositivo e da rede que costuma usar. Ninguém da Tavrel System, do serviço ou do apoio ao cliente lhe pede a palavra-passe atual nem os seus códigos. Quem cobra para «recuperar contas» é quase sempre um burlão.
ficha-aviso-segredos = Esta ficha contém palavras-passe antigas e códigos. Imprima-a ou utilize-a e, depois, apague o ficheiro.
ficha-onde-pedir = Onde fazer o pedido
ficha-prazo = Prazo: { $prazo }
ficha-o-que-responder = O que responder
ficha-no-cofre = guardado no cofre (não incluído nesta ficha)
ficha-se-esqueceu = Se se esqueceu da palavra-passe
ficha-se-perdeu = Se perdeu o telemóvel ou o código
ficha-se-invadida = Se alguém entrou na conta
ficha-dicas = Sugestões
ficha-provas = Provas encontradas no computador
ficha-provas-sub = E-mails e ficheiros que mencionam a conta. Os mais antigos ajudam a mostrar quando foi criada.
ficha-col-data = Data
ficha-col-tipo = O que é
ficha-col-assunto = Assunto ou ficheiro
ficha-anotacoes = Notas
ficha-link-recuperar = Recuperar o acesso
ficha-link-formulario = Formulário de recuperação
ficha-link-invadida = Conta pirateada
ficha-link-ajuda-recuperar = Ajuda oficial sobre a recuperação
ficha-link-dicas = Sugestões oficiais
ficha-link-espera = Sobre o período de espera
ficha-link-dois-fatores = Verificação em dois passos
ficha-link-ajuda = Centro de Ajuda

## Folha de emergência

folha-titulo = Folha de emergência
folha-sub = Gerada em { $data } pelo Tavrel Account Recovery
folha-aviso = Imprima-a, guarde-a num local seguro (longe do computador e do telemóvel) e apague este ficheiro. Cada código de cópia de segurança só funciona uma vez: risque os que utilizar.
folha-recuperar = Recuperar

## Frases que os ecrãs também usam

cli-arquivos =
    { $n ->
        [1] { $qtd } ficheiro
       *[other] { $qtd } ficheiros
    }
cli-senha = Palavra-passe do cofre
cli-senha-nova = Nova palavra-passe do cofre
