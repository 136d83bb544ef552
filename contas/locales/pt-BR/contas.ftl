# Tavrel Account Recovery: textos do motor (erros, tipos de prova, nomes de arquivo, ficha de recuperação e folha de emergência).
# Idioma: pt-BR (português do Brasil).
# Regras: os nove idiomas têm as mesmas chaves, na mesma ordem, com as mesmas variáveis.
# Só mensagens: sem termos, atributos, referências a outras mensagens ou funções.
# Seleções só nas frases "cli-"; nelas $n escolhe a variante e $qtd é o número já escrito.
# Chaves em minúsculas com hífen; um identificador escreve "_" como "-" (nao_existe dá nao-existe). As telas também carregam este arquivo.
# O produto se escreve "Tavrel Account Recovery" e a empresa "Tavrel System".

## Erros do cofre e outros erros

erro-cofre-nao-existe = Não há cofre neste lugar.
erro-cofre-ja-existe = Já existe um cofre neste lugar.
erro-cofre-sem-declaracao = Confirme que vai guardar só contas suas, ou de quem autorizou e está com você.
erro-cofre-senha-errada = Senha do cofre errada.
erro-cofre-senha-fraca = A senha do cofre precisa ter pelo menos { $minimo } caracteres.
erro-cofre-corrompido = Este arquivo não é um cofre do Tavrel Account Recovery ou foi alterado.
erro-cofre-conta-nao-encontrada = Essa conta não está no cofre.
erro-cofre-disco = Não foi possível ler ou gravar o cofre ({ $erro }).
erro-cofre-trancado = O cofre está trancado.
erro-busca-sem-termos = Digite o e-mail, telefone ou usuário da conta (pelo menos { $minimo } caracteres).
erro-busca-sem-pastas = Escolha pelo menos uma pasta.
erro-busca-cancelada = Busca cancelada.
erro-so-local = Só abre pastas e arquivos deste computador.
erro-link-nao-oficial = Esse endereço não é um canal oficial do catálogo.

## Tipos de prova

prova-boas-vindas = Boas-vindas ou confirmação de cadastro
prova-recibo = Recibo, pedido ou assinatura
prova-seguranca = Aviso de segurança ou de acesso
prova-mensagem = E-mail que cita a conta
prova-arquivo = Arquivo que cita a conta
prova-sem-assunto = (sem assunto)

## Nomes de arquivo e ficha de recuperação

arquivo-ficha = Ficha de recuperação - { $conta }
arquivo-folha = Folha de emergência
ficha-outro-servico = Outro serviço
ficha-titulo = Ficha de recuperação - { $servico }
ficha-h1 = Ficha de recuperação: { $servico }
ficha-sub = { $conta } · gerada em { $data } pelo Tavrel Account Recovery · links conferidos em { $versao }
ficha-aviso = Use esta ficha só para preencher o formulário oficial do serviço, você mesmo, do aparelho e da rede de costume. Ninguém da Tavrel System, do serviço ou do suporte pede a sua senha atual ou os seus códigos. Quem cobra para "recuperar contas" costuma ser golpista.
ficha-aviso-segredos = Esta ficha tem senhas antigas e códigos. Imprima ou use e depois apague o arquivo.
ficha-onde-pedir = Onde pedir
ficha-prazo = Prazo: { $prazo }
ficha-o-que-responder = O que responder
ficha-no-cofre = anotado no cofre (não incluído nesta ficha)
ficha-se-esqueceu = Se você esqueceu a senha
ficha-se-perdeu = Se perdeu o celular ou o código
ficha-se-invadida = Se alguém entrou na conta
ficha-dicas = Dicas
ficha-provas = Provas encontradas no computador
ficha-provas-sub = E-mails e arquivos que citam a conta. Os mais antigos ajudam a dizer quando ela foi criada.
ficha-col-data = Data
ficha-col-tipo = O que é
ficha-col-assunto = Assunto ou arquivo
ficha-anotacoes = Anotações
ficha-link-recuperar = Recuperar o acesso
ficha-link-formulario = Formulário de recuperação
ficha-link-invadida = Conta invadida
ficha-link-ajuda-recuperar = Ajuda oficial sobre recuperação
ficha-link-dicas = Dicas oficiais
ficha-link-espera = Sobre o período de espera
ficha-link-dois-fatores = Verificação em duas etapas
ficha-link-ajuda = Central de Ajuda

## Folha de emergência

folha-titulo = Folha de emergência
folha-sub = Gerada em { $data } pelo Tavrel Account Recovery
folha-aviso = Imprima, guarde num lugar seguro (longe do computador e do celular) e apague este arquivo. Cada código de backup vale uma vez: risque o que usar.
folha-recuperar = Recuperar

## Frases que as telas também usam

cli-arquivos =
    { $n ->
        [1] { $qtd } arquivo
       *[other] { $qtd } arquivos
    }
cli-senha = Senha do cofre
cli-senha-nova = Nova senha do cofre
