# Tavrel Account Recovery: textos do catálogo de serviços, dos campos da ficha de recuperação e do check-up.
# Idioma: pt-BR (português do Brasil).
# Regras: todos os idiomas têm as mesmas chaves, na mesma ordem, com as mesmas variáveis.
# Só mensagens: sem termos, atributos, referências a outras mensagens ou funções.
# Este arquivo não tem placeables: cada texto é uma linha de texto simples.
# Chaves em minúsculas com hífen; um identificador escreve "_" como "-" (dois_fatores dá dois-fatores).
# Os passos e as dicas são numerados a partir de 1, sem pular números; o pt-BR decide quantos aparecem.
# O produto se escreve "Tavrel Account Recovery" e a empresa "Tavrel System".

## Serviços: prov-<serviço>-inclui, -senha-N, -dois-fatores-N, -invadida-N, -dica-N e -prazo

prov-google-inclui = Gmail, YouTube, Google Fotos, Android
prov-google-senha-1 = Abra a página oficial de recuperação do Google no computador ou celular que você mais usa para entrar nesta conta, em casa ou no trabalho, onde você costuma entrar.
prov-google-senha-2 = Digite o e-mail ou telefone da conta e responda ao que o Google perguntar. Quando ele pedir a última senha de que você se lembra, use a da sua ficha, mesmo que seja antiga.
prov-google-senha-3 = Se o Google mandar um código para o seu telefone ou e-mail de recuperação, use o código recebido. Nunca passe esse código para ninguém.
prov-google-senha-4 = Se aparecer "Tentar de outra maneira", vá pelas opções até chegar a uma que você consiga responder. Sem pressa: chutes demais podem atrasar a análise.
prov-google-senha-5 = Depois de entrar, troque a senha, confira o telefone e o e-mail de recuperação e gere novos códigos de backup para guardar no cofre.
prov-google-dois-fatores-1 = Se você perdeu o celular da verificação em duas etapas, tente primeiro um código de backup (os 8 dígitos guardados no cofre ou impressos).
prov-google-dois-fatores-2 = Sem códigos, use "Tentar de outra maneira" na tela de login: o Google pode oferecer outro celular conectado à conta, uma chave de acesso ou o telefone de recuperação.
prov-google-dois-fatores-3 = Se nada funcionar, faça a recuperação da conta de um aparelho e de um lugar que você já usou antes. É o sinal que mais conta a seu favor.
prov-google-invadida-1 = Tente entrar e trocar a senha pela página oficial de recuperação. Se o invasor trocou o telefone ou o e-mail de recuperação, o Google ainda pode aceitar os dados antigos por um tempo.
prov-google-invadida-2 = Depois de entrar, abra o Check-up de segurança e saia de todos os aparelhos que você não reconhece.
prov-google-invadida-3 = No Gmail, confira nas Configurações se há encaminhamento automático, filtros ou respostas automáticas que você não criou, e apague-os.
prov-google-invadida-4 = Revise os apps com acesso à conta e remova os que você não conhece.
prov-google-invadida-5 = Troque a senha dos outros serviços que usavam a mesma senha, começando pelos que mexem com dinheiro (banco, lojas).
prov-google-dica-1 = O Google compara o pedido com o seu histórico: aparelho, rede e cidade conhecidos pesam muito.
prov-google-dica-2 = Evite várias tentativas seguidas de aparelhos diferentes. Se não deu certo, espere um dia e tente de novo do seu aparelho de costume.
prov-google-prazo = Pode ser na hora quando o código chega; quando o Google precisa analisar o pedido, a resposta pode levar alguns dias.

prov-microsoft-inclui = Outlook.com, Hotmail, Xbox, Skype, OneDrive, Windows
prov-microsoft-senha-1 = Abra a página oficial de redefinição de senha da Microsoft, de preferência num aparelho e numa rede que você já usou com esta conta.
prov-microsoft-senha-2 = Digite o e-mail, telefone ou nome Skype da conta e escolha onde receber o código de segurança: o e-mail alternativo, o telefone ou o aplicativo Microsoft Authenticator.
prov-microsoft-senha-3 = Digite o código recebido e crie uma senha nova, que você nunca tenha usado nesta conta.
prov-microsoft-senha-4 = Se não consegue receber nenhum código, escolha a opção de que não tem nenhum desses meios e preencha o formulário oficial de recuperação, com um e-mail de contato que você acessa e que não seja a conta bloqueada.
prov-microsoft-senha-5 = No formulário, responda o máximo que puder com a sua ficha: senhas antigas, assuntos de e-mails enviados, contatos e compras. Se a resposta for negativa, você pode mandar o formulário de novo com mais detalhes, até duas vezes por dia.
prov-microsoft-dois-fatores-1 = Se você perdeu o celular do Authenticator ou dos códigos, na tela de login escolha outra forma de verificar: o e-mail alternativo, outro telefone ou outro aparelho conectado.
prov-microsoft-dois-fatores-2 = Se você guardou o código de recuperação de 25 caracteres, use-o para entrar: ele tira as informações de segurança antigas para você cadastrar as novas. Depois gere um código novo e guarde no cofre.
prov-microsoft-dois-fatores-3 = Sem nada disso, use o formulário oficial de recuperação. Quando todas as informações de segurança são trocadas, a Microsoft espera 30 dias antes de valer a troca, para proteger a conta.
prov-microsoft-invadida-1 = Tente entrar; se a senha não funciona mais, redefina pela página oficial. Se a Microsoft bloqueou a conta por atividade incomum, siga as instruções da tela para desbloquear com um código por SMS.
prov-microsoft-invadida-2 = Se o invasor trocou as informações de segurança, use logo o formulário de recuperação, com um e-mail de contato diferente da conta bloqueada.
prov-microsoft-invadida-3 = Depois de entrar, abra a página de atividade recente, marque como "Não fui eu" os acessos que você não reconhece e confira as informações de segurança.
prov-microsoft-invadida-4 = No Outlook, confira o encaminhamento, as regras da caixa de entrada e as respostas automáticas, e apague o que você não criou. Depois ligue a verificação em duas etapas.
prov-microsoft-dica-1 = O formulário compara as suas respostas com o que a Microsoft sabe: assuntos exatos de e-mails recentes e endereços completos de contatos contam muito.
prov-microsoft-dica-2 = Preencha o formulário de um aparelho e de uma rede que você já usou com a conta, e responda até o que você só lembra mais ou menos.
prov-microsoft-prazo = O código chega em minutos; a Microsoft costuma responder ao formulário em até 24 horas, e uma troca das informações de segurança leva 30 dias.

prov-apple-inclui = iCloud, iPhone, iPad, Mac, App Store, Apple Music
prov-apple-senha-1 = Se você tem um iPhone, iPad ou Mac conectado à conta, redefina a senha nele, em Ajustes, no seu nome, em Início de Sessão e Segurança: é o caminho mais rápido.
prov-apple-senha-2 = Sem um aparelho seu, use o app Suporte Apple no iPhone ou iPad de um familiar ou amigo, na opção de redefinir senha, ou vá a uma Apple Store e peça para usar um aparelho de lá.
prov-apple-senha-3 = No computador, entre em iforgot.apple.com, digitando o endereço você mesmo, e informe o e-mail ou telefone da Conta Apple.
prov-apple-senha-4 = Se não consegue confirmar o número confiável nem um aparelho, inicie a recuperação da conta e espere a mensagem da Apple. Se você definiu um contato de recuperação, ele pode lhe dar um código.
prov-apple-dois-fatores-1 = Peça à operadora um chip novo com o mesmo número: o código pode chegar por SMS ou ligação ao número confiável.
prov-apple-dois-fatores-2 = Se você criou uma chave de recuperação, vai precisar dela junto com um aparelho ou número confiável: sem ela, a Apple não consegue liberar a conta.
prov-apple-dois-fatores-3 = Sem o número, um aparelho ou a chave, inicie a recuperação da conta em iforgot.apple.com e desligue os outros aparelhos conectados à conta até ela terminar.
prov-apple-invadida-1 = Tente entrar ou redefinir a senha logo; se conseguir, troque a senha e confira o e-mail e os números de telefone confiáveis.
prov-apple-invadida-2 = Em Início de Sessão e Segurança, remova telefones e e-mails que não são seus, e na lista de aparelhos remova os que você não reconhece.
prov-apple-invadida-3 = Se não consegue entrar, inicie a recuperação da conta e fale com o Suporte da Apple só pelo site ou pelo app oficiais da Apple.
prov-apple-invadida-4 = Confira o Buscar, o compartilhamento e as formas de pagamento, e veja no histórico de compras se há algo que você não comprou.
prov-apple-dica-1 = Não fique iniciando a recuperação da conta de novo: cada pedido novo pode recomeçar o período de espera.
prov-apple-dica-2 = Durante a espera, evite usar o aparelho em que você fez o pedido pelo navegador e mantenha o número confiável funcionando: a Apple manda as instruções para ele.
prov-apple-prazo = Com um aparelho ou um código, leva minutos; a recuperação da conta pode levar vários dias ou mais, e a Apple avisa por e-mail em até 72 horas quando você deve conseguir entrar.

prov-whatsapp-inclui = Conversas, grupos, chamadas, WhatsApp Web
prov-whatsapp-senha-1 = O WhatsApp não tem senha: você entra com o número do telefone e o código de 6 dígitos que chega por SMS ou ligação.
prov-whatsapp-senha-2 = Instale o WhatsApp no celular com o chip da conta, digite o número e o código. Nunca passe esse código para ninguém, nem para a família.
prov-whatsapp-senha-3 = Se você perdeu o chip ou o celular, antes de tudo peça à operadora para bloquear a linha e emitir um chip novo com o mesmo número.
prov-whatsapp-senha-4 = Se o app pedir o PIN da confirmação em duas etapas e você o esqueceu, toque em "Esqueceu o PIN?" para receber um link por e-mail, se você cadastrou um.
prov-whatsapp-dois-fatores-1 = Sem o PIN e sem e-mail cadastrado, o WhatsApp faz você esperar 7 dias para registrar o número sem o PIN; as mensagens pendentes podem se perder.
prov-whatsapp-dois-fatores-2 = Para receber o código por SMS, a linha precisa funcionar: peça à operadora um chip novo com o mesmo número e use-o num celular de confiança.
prov-whatsapp-invadida-1 = Entre no WhatsApp com o seu número e digite o código de 6 dígitos do SMS: isso desconecta a outra pessoa na hora.
prov-whatsapp-invadida-2 = Se o app pedir um PIN que você não criou, o invasor ligou a confirmação em duas etapas: você terá de esperar 7 dias, mas ele já foi desconectado.
prov-whatsapp-invadida-3 = Avise a família e os amigos de que alguém pode estar usando o seu nome em conversas e grupos para pedir dinheiro.
prov-whatsapp-invadida-4 = Depois de entrar, abra Dispositivos conectados e desconecte todos os computadores que você não reconhece.
prov-whatsapp-invadida-5 = Se não consegue voltar, escreva ao WhatsApp pela página oficial de contato, com "Perdido/Roubado: por favor, desative minha conta" e o número completo com o código do país.
prov-whatsapp-dica-1 = O suporte do WhatsApp nunca pede o código do SMS nem o PIN: quem pede, mesmo com o nome de um amigo, é golpista.
prov-whatsapp-dica-2 = Ligue a confirmação em duas etapas com um PIN e um e-mail de recuperação, e guarde o PIN no cofre.
prov-whatsapp-prazo = É na hora quando o código do SMS chega; sem o PIN, a espera é de 7 dias.

prov-instagram-inclui = Perfil, publicações, mensagens diretas, Threads
prov-instagram-senha-1 = Na tela de login, toque em "Esqueceu a senha?" e informe o nome de usuário, o e-mail ou o telefone da conta.
prov-instagram-senha-2 = Escolha onde receber o link ou o código: o e-mail ou o telefone da conta. Abra o link no mesmo aparelho em que você fez o pedido.
prov-instagram-senha-3 = Se você não tem mais acesso a eles, siga a ajuda que o app oferece nessa tela: o Instagram pode pedir uma vídeo-selfie ou mandar um código para o e-mail usado quando a conta foi criada.
prov-instagram-dois-fatores-1 = Se você perdeu o celular do app de autenticação ou do SMS, use um dos códigos de backup guardados no cofre.
prov-instagram-dois-fatores-2 = Sem códigos, na tela do código escolha "Tentar de outra forma" e confirme a sua identidade como o Instagram oferecer, de um aparelho em que você já entrou antes.
prov-instagram-invadida-1 = Procure no seu e-mail a mensagem de security@mail.instagram.com sobre a troca de e-mail: ela traz um link para desfazer a troca e proteger a conta.
prov-instagram-invadida-2 = Se não consegue entrar, abra instagram.com/hacked no aparelho que você costuma usar e siga os passos para confirmar que a conta é sua.
prov-instagram-invadida-3 = O Instagram pode pedir uma vídeo-selfie virando o rosto, para comparar com as fotos da conta; faça só no app oficial.
prov-instagram-invadida-4 = Depois de entrar, troque a senha, remova aparelhos desconhecidos na Central de Contas e revise os apps, o e-mail e o telefone da conta.
prov-instagram-dica-1 = Ninguém do Instagram manda mensagem direta pedindo senha ou código, nem oferecendo selo de verificação.
prov-instagram-dica-2 = Faça o pedido do celular e da rede que você sempre usa: um aparelho conhecido conta a seu favor.
prov-instagram-prazo = O link ou o código chega em minutos; uma análise com vídeo-selfie costuma levar alguns dias.

prov-facebook-inclui = Perfil, Messenger, Marketplace, páginas
prov-facebook-senha-1 = Abra a página oficial de busca de conta do Facebook e encontre a sua conta pelo e-mail, telefone, nome ou nome de usuário.
prov-facebook-senha-2 = Escolha receber um código por e-mail ou SMS, digite-o e crie uma senha nova.
prov-facebook-senha-3 = Se você não tem mais esse e-mail ou número, escolha a opção de que não tem acesso a eles e siga o que o Facebook oferecer, como uma vídeo-selfie ou um código para um endereço que você já usou.
prov-facebook-dois-fatores-1 = Use um código de recuperação do cofre ou aprove o login em outro aparelho em que você ainda está conectado.
prov-facebook-dois-fatores-2 = Sem códigos nem outro aparelho, escolha "Tentar de outra forma" na tela do código e siga a confirmação de identidade que o Facebook oferecer.
prov-facebook-invadida-1 = Procure o e-mail de security@facebookmail.com sobre a troca de e-mail ou de senha e use o link dele para desfazer a troca e proteger a conta.
prov-facebook-invadida-2 = Se não consegue entrar, abra facebook.com/hacked e siga os passos para proteger a conta.
prov-facebook-invadida-3 = Depois de entrar, troque a senha, encerre as sessões que você não reconhece e revise o e-mail, o telefone e os apps ligados à conta.
prov-facebook-invadida-4 = Apague as publicações e mensagens que o invasor mandou, e avise os amigos para não mandarem dinheiro nem códigos.
prov-facebook-dica-1 = Para saber se um e-mail veio mesmo do Facebook, procure-o na lista de e-mails recentes do Facebook nas configurações de segurança.
prov-facebook-dica-2 = Tente do aparelho e do lugar onde você costuma entrar: o Facebook os reconhece e oferece mais opções.
prov-facebook-prazo = O código chega em minutos; uma confirmação de identidade pode levar alguns dias.

prov-tiktok-inclui = Perfil, vídeos, mensagens, LIVE
prov-tiktok-senha-1 = Na tela de login, toque em "Esqueceu a senha?" e escolha telefone ou e-mail para receber o código.
prov-tiktok-senha-2 = Digite o código e crie uma senha nova. Se você se cadastrou com Google, Apple ou Facebook, entre por essa conta.
prov-tiktok-dois-fatores-1 = Se você perdeu o aparelho que recebe os códigos, tente as outras formas de verificação que o TikTok oferece na tela do código, como e-mail ou SMS.
prov-tiktok-dois-fatores-2 = Sem nenhuma forma, use a ajuda da tela de login para falar com o suporte, do aparelho que você costuma usar, e siga a resposta.
prov-tiktok-invadida-1 = Tente redefinir a senha logo pelo telefone ou e-mail; se o invasor os trocou, fale com o suporte pela opção "Relatar um problema" do app, dizendo que a conta foi invadida.
prov-tiktok-invadida-2 = Depois de entrar, troque a senha, confira o e-mail e o telefone e remova aparelhos desconhecidos em Configurações, Segurança.
prov-tiktok-invadida-3 = Apague vídeos e mensagens que você não publicou e ligue a verificação em duas etapas.
prov-tiktok-dica-1 = O suporte pode perguntar a data em que você criou a conta, o aparelho que usava e os últimos vídeos que publicou: anote tudo na sua ficha.
prov-tiktok-prazo = O código chega em minutos; uma análise do suporte costuma levar alguns dias.

prov-x-inclui = Perfil, posts, mensagens diretas
prov-x-senha-1 = Abra a página oficial de redefinição de senha do X e informe o e-mail, o telefone ou o nome de usuário da conta.
prov-x-senha-2 = Receba o código por e-mail ou SMS, digite-o e crie uma senha nova que você não use em nenhum outro lugar.
prov-x-dois-fatores-1 = Se você perdeu o aparelho da autenticação de dois fatores, entre com um dos códigos de backup guardados no cofre.
prov-x-dois-fatores-2 = Sem códigos de backup, faça um pedido pelo formulário de acesso à conta da Central de Ajuda oficial; sem eles, o X pode não conseguir devolver o acesso.
prov-x-invadida-1 = Peça a redefinição de senha na hora; se o invasor trocou o e-mail, procure no e-mail antigo a mensagem do X sobre a troca.
prov-x-invadida-2 = Se não consegue entrar, denuncie a conta invadida pelo formulário oficial da Central de Ajuda.
prov-x-invadida-3 = Depois de entrar, revogue os apps que você não conhece, confira as sessões, troque a senha e ligue a autenticação de dois fatores.
prov-x-dica-1 = Guarde o código de backup no cofre: sem ele e sem o aparelho, recuperar uma conta com autenticação de dois fatores é muito difícil.
prov-x-prazo = O código chega em minutos; um pedido à Central de Ajuda pode levar de alguns dias a algumas semanas.

prov-yahoo-inclui = Yahoo Mail, Yahoo Notícias, Flickr
prov-yahoo-senha-1 = Abra a página oficial de ajuda para entrar do Yahoo e informe o e-mail ou o telefone da conta.
prov-yahoo-senha-2 = Receba o código no telefone ou no e-mail de recuperação, digite-o e crie uma senha nova.
prov-yahoo-dois-fatores-1 = Se você perdeu o celular ou o app autenticador, escolha outra forma na tela de verificação, como o e-mail de recuperação, e atualize a segurança da conta depois de entrar.
prov-yahoo-invadida-1 = Redefina a senha pela página oficial; depois de entrar, confira a página de atividade recente e encerre as sessões que você não reconhece.
prov-yahoo-invadida-2 = No Yahoo Mail, confira o encaminhamento, os filtros e o e-mail e telefone de recuperação, e remova o que você não cadastrou.
prov-yahoo-dica-1 = O Yahoo não recupera contas por telefone nem pede a sua senha; números que oferecem esse atendimento são golpe.
prov-yahoo-prazo = É na hora, quando o código chega ao telefone ou ao e-mail de recuperação.

prov-linkedin-inclui = Perfil profissional, conexões, mensagens, vagas
prov-linkedin-senha-1 = Abra a página oficial de redefinição de senha do LinkedIn e informe o e-mail ou o telefone da conta.
prov-linkedin-senha-2 = Use o link ou o código que chegar e crie uma senha nova; se você não tem mais esse e-mail ou telefone, peça ajuda na Central de Ajuda e tenha à mão um documento com foto.
prov-linkedin-dois-fatores-1 = Se você perdeu o celular da verificação em duas etapas, use o código de recuperação, se o guardou, ou peça ajuda na Central de Ajuda oficial; o LinkedIn pode pedir um documento com foto.
prov-linkedin-invadida-1 = Redefina a senha na hora; se não conseguir, denuncie a conta invadida pelo formulário oficial da Central de Ajuda.
prov-linkedin-invadida-2 = Depois de entrar, saia de todas as sessões, confira o e-mail e o telefone e ligue a verificação em duas etapas.
prov-linkedin-dica-1 = Envie o documento só pelo próprio pedido na Central de Ajuda, nunca por mensagem ou e-mail para quem oferece ajuda.
prov-linkedin-prazo = O link chega em minutos; uma conferência com documento pode levar alguns dias.

prov-steam-inclui = Biblioteca de jogos, inventário, carteira Steam
prov-steam-senha-1 = Abra a página oficial de ajuda da Steam para problemas de login e escolha que esqueceu o nome da conta ou a senha.
prov-steam-senha-2 = Informe o e-mail ou o telefone da conta e use o código para redefinir a senha. Sem acesso a eles, peça ajuda ao Suporte Steam nessa mesma página.
prov-steam-dois-fatores-1 = Se você perdeu o celular do Steam Guard Mobile Authenticator, use o código de revogação (começa com R) para removê-lo.
prov-steam-dois-fatores-2 = Sem esse código, escolha a opção de celular perdido na ajuda da Steam e siga os passos; podem pedir comprovantes de compra.
prov-steam-invadida-1 = Tente redefinir a senha; se o invasor trocou o e-mail, abra um pedido ao Suporte Steam pela página oficial de ajuda, com provas de que a conta é sua.
prov-steam-invadida-2 = Depois de entrar, desautorize todos os outros aparelhos, confira o Steam Guard e o e-mail e revogue chaves de API que você não criou.
prov-steam-dica-1 = O suporte aceita como prova a chave de produto de um jogo, recibos e os últimos dígitos do cartão usado nas compras: anote tudo na sua ficha.
prov-steam-prazo = O código chega em minutos; um pedido ao Suporte Steam costuma levar de algumas horas a alguns dias.

prov-govbr-inclui = Meu INSS, Carteira de Trabalho Digital, CNH do Brasil, Receita Federal
prov-govbr-senha-1 = Na página de login do gov.br, digite o seu CPF e escolha "Esqueci minha senha".
prov-govbr-senha-2 = Escolha como confirmar a sua identidade: reconhecimento facial no app gov.br, o site ou app de um banco credenciado, ou um código por e-mail ou SMS.
prov-govbr-senha-3 = Crie uma senha nova. Recuperar por e-mail ou SMS pode baixar o nível da conta (ouro ou prata); depois você pode subir de novo pelo app.
prov-govbr-dois-fatores-1 = O código da verificação em duas etapas fica no app gov.br: instale o app no celular novo e entre; se não conseguir, use "Esqueci minha senha" com reconhecimento facial ou um banco credenciado.
prov-govbr-invadida-1 = Recupere a senha logo por "Esqueci minha senha" na página de login do gov.br, de preferência com reconhecimento facial ou um banco credenciado.
prov-govbr-invadida-2 = Depois de entrar, confira os aparelhos conectados no app gov.br, ligue a verificação em duas etapas e veja no Registrato do Banco Central se abriram empréstimos ou contas no seu nome.
prov-govbr-dica-1 = O gov.br nunca pede a sua senha ou códigos por telefone, SMS ou WhatsApp; mensagens assim são golpe.
prov-govbr-prazo = É na hora pelo app, pelo banco, por e-mail ou SMS; um pedido ao atendimento pode levar alguns dias.

## Campos da ficha de recuperação: campo-<campo> e campo-<campo>-ajuda

campo-identificador = E-mail, telefone ou nome de usuário da conta
campo-identificador-ajuda = Exatamente como você usa para entrar.
campo-senha-antiga = Senhas antigas de que você se lembra
campo-senha-antiga-ajuda = Uma por linha, da mais recente para a mais antiga. Não é a senha atual de outra conta: é a que você usava nesta.
campo-telefone-recuperacao = Telefone de recuperação
campo-telefone-recuperacao-ajuda = O número cadastrado na conta, mesmo que você não tenha mais o chip.
campo-email-recuperacao = E-mail de recuperação
campo-email-recuperacao-ajuda = O e-mail alternativo cadastrado na conta.
campo-data-criacao = Quando você criou a conta
campo-data-criacao-ajuda = Mês e ano, mesmo aproximados. Um e-mail de boas-vindas antigo ajuda a descobrir.
campo-dispositivo-habitual = Aparelho onde você costuma entrar
campo-dispositivo-habitual-ajuda = Ex.: notebook de casa, celular Samsung. Faça o pedido por ele, se puder.
campo-local-habitual = Cidade e rede de costume
campo-local-habitual-ajuda = Ex.: Fortaleza, internet de casa. Os serviços comparam com o histórico.
campo-codigos-backup = Códigos de backup
campo-codigos-backup-ajuda = Os códigos de uso único que o serviço deu quando você ligou a verificação em duas etapas.
campo-chave-recuperacao = Chave ou código de recuperação
campo-chave-recuperacao-ajuda = Apple: chave de 28 caracteres. Microsoft: código de 25 caracteres.
campo-contato-recuperacao = Contato de recuperação
campo-contato-recuperacao-ajuda = A pessoa de confiança que pode gerar um código para você (Apple).
campo-nome-cadastro = Nome e data de nascimento do cadastro
campo-nome-cadastro-ajuda = Como estão na conta, mesmo que diferentes dos reais.
campo-assuntos-emails = Assuntos de e-mails que você enviou
campo-assuntos-emails-ajuda = Um por linha, exatos, de mensagens enviadas recentemente por essa conta.
campo-contatos-frequentes = Pessoas com quem você troca e-mails
campo-contatos-frequentes-ajuda = Endereços completos, um por linha.
campo-compras = Compras feitas com a conta
campo-compras-ajuda = Loja, data e valor. Do cartão, só a bandeira e os últimos 4 dígitos.
campo-email-cadastro-original = E-mail usado quando a conta foi criada
campo-email-cadastro-original-ajuda = Se você trocou de e-mail depois, o original também ajuda.
campo-numero-chip = O chip do número da conta
campo-numero-chip-ajuda = Se o chip está com você, funcionando, e em qual operadora.
campo-selfie-video = Vídeo-selfie
campo-selfie-video-ajuda = Alguns serviços pedem um vídeo do seu rosto para comparar com as fotos da conta. Faça só pelo aplicativo oficial.
campo-documento = Documento com foto
campo-documento-ajuda = Alguns serviços pedem para conferir. Envie só pelo canal oficial; o programa não guarda o documento.
campo-protocolo = Números de pedido e protocolo
campo-protocolo-ajuda = Anote cada pedido feito, com a data, para não repetir à toa.

## Itens do check-up: item-<item> e item-<item>-por-que

item-dois-fatores = Verificação em duas etapas ligada
item-dois-fatores-por-que = Mesmo com a senha, ninguém entra sem o segundo passo.
item-telefone = Telefone de recuperação atualizado
item-telefone-por-que = É o caminho mais rápido para receber o código quando você esquece a senha.
item-email-recuperacao = E-mail de recuperação que você ainda acessa
item-email-recuperacao-por-que = Um e-mail antigo e esquecido não ajuda na hora do aperto.
item-codigos = Códigos de backup guardados
item-codigos-por-que = Salvam você quando o celular da verificação some. Guarde no cofre ou imprima.
item-chave-acesso = Chave de acesso (passkey) criada
item-chave-acesso-por-que = Entra com o desbloqueio do celular ou do computador, sem senha para vazar.
item-chave-recuperacao = Chave ou código de recuperação guardado
item-chave-recuperacao-por-que = Na Apple, se a chave existe, ela é obrigatória para recuperar a conta.
item-contato-recuperacao = Contato de recuperação definido
item-contato-recuperacao-por-que = Uma pessoa de confiança pode gerar um código para você.
item-revisar-dispositivos = Aparelhos e sessões conferidos
item-revisar-dispositivos-por-que = Saia dos aparelhos que você não usa mais e dos que não reconhece.
item-senha-unica = Senha que não é usada em outro lugar
item-senha-unica-por-que = Quando um site vaza, os golpistas testam a mesma senha em todos os outros.
item-email-seguro = O e-mail da conta também está protegido
item-email-seguro-por-que = Quem entra no seu e-mail consegue trocar a senha das redes sociais.
item-contato-heranca = Contato de herança ou de conta inativa
item-contato-heranca-por-que = Diz o que acontece com a conta se algo acontecer com você.
item-pin-whatsapp = Confirmação em duas etapas (PIN) do WhatsApp
item-pin-whatsapp-por-que = Impede que alguém registre o seu número em outro celular.
item-pin-chip = PIN do chip do celular
item-pin-chip-por-que = Se roubarem o celular, não conseguem usar o chip para receber os seus códigos.
item-backup-conversas = Backup das conversas ligado
item-backup-conversas-por-que = Sem backup, as conversas não voltam quando você reinstala.
