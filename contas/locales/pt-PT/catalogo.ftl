# Tavrel Account Recovery: textos do catálogo de serviços, dos campos da ficha de recuperação e do check-up.
# Idioma: pt-PT (português europeu).
# Regras: todos os idiomas têm as mesmas chaves, pela mesma ordem, com as mesmas variáveis.
# Apenas mensagens: sem termos, atributos, referências a outras mensagens nem funções.
# Este ficheiro não tem placeables: cada texto é uma linha de texto simples.
# Chaves em minúsculas com hífen; um identificador escreve "_" como "-" (dois_fatores dá dois-fatores).
# Os passos e as sugestões são numerados a partir de 1, sem saltar números; o pt-BR decide quantos aparecem.
# O produto escreve-se "Tavrel Account Recovery" e a empresa "Tavrel System".

## Serviços: prov-<serviço>-inclui, -senha-N, -dois-fatores-N, -invadida-N, -dica-N e -prazo

prov-google-inclui = Gmail, YouTube, Google Fotos, Android
prov-google-senha-1 = Abra a página oficial de recuperação da Google no computador ou telemóvel que mais usa para entrar nesta conta, em casa ou no trabalho, onde costuma iniciar sessão.
prov-google-senha-2 = Introduza o e-mail ou o número de telefone da conta e responda ao que a Google perguntar. Quando lhe pedir a última palavra-passe de que se lembra, use a da sua ficha, mesmo que seja antiga.
prov-google-senha-3 = Se a Google enviar um código para o seu telefone ou e-mail de recuperação, use o código que recebeu. Nunca dê esse código a ninguém.
prov-google-senha-4 = Se aparecer «Tentar de outra forma», percorra as opções até encontrar uma a que consiga responder. Sem pressa: demasiadas tentativas ao acaso podem atrasar a análise.
prov-google-senha-5 = Depois de entrar, altere a palavra-passe, verifique o telefone e o e-mail de recuperação e gere novos códigos de cópia de segurança para guardar no cofre.
prov-google-dois-fatores-1 = Se perdeu o telemóvel da verificação em dois passos, experimente primeiro um código de cópia de segurança (os 8 dígitos guardados no cofre ou impressos).
prov-google-dois-fatores-2 = Sem códigos, use «Tentar de outra forma» no ecrã de início de sessão: a Google pode propor outro telemóvel com sessão iniciada na conta, uma chave de acesso ou o telefone de recuperação.
prov-google-dois-fatores-3 = Se nada resultar, faça a recuperação da conta a partir de um dispositivo e de um local que já tenha usado antes. É o sinal que mais pesa a seu favor.
prov-google-invadida-1 = Tente entrar e alterar a palavra-passe na página oficial de recuperação. Se o intruso alterou o telefone ou o e-mail de recuperação, a Google pode ainda aceitar os dados antigos durante algum tempo.
prov-google-invadida-2 = Depois de entrar, abra a Verificação de segurança e termine a sessão em todos os dispositivos que não reconhece.
prov-google-invadida-3 = No Gmail, veja nas Definições se há reencaminhamento automático, filtros ou respostas automáticas que não criou, e elimine-os.
prov-google-invadida-4 = Reveja as aplicações com acesso à conta e remova as que não conhece.
prov-google-invadida-5 = Altere a palavra-passe dos outros serviços que usavam a mesma palavra-passe, a começar pelos que lidam com dinheiro (banco, lojas).
prov-google-dica-1 = A Google compara o pedido com o seu histórico: um dispositivo, uma rede e uma cidade conhecidos pesam muito.
prov-google-dica-2 = Evite várias tentativas seguidas a partir de dispositivos diferentes. Se não resultou, espere um dia e tente de novo a partir do dispositivo habitual.
prov-google-prazo = Pode ser imediato quando o código chega; quando a Google precisa de analisar o pedido, a resposta pode demorar alguns dias.

prov-microsoft-inclui = Outlook.com, Hotmail, Xbox, Skype, OneDrive, Windows
prov-microsoft-senha-1 = Abra a página oficial de reposição da palavra-passe da Microsoft, de preferência num dispositivo e numa rede que já tenha usado com esta conta.
prov-microsoft-senha-2 = Introduza o e-mail, o número de telefone ou o nome Skype da conta e escolha onde receber o código de segurança: o e-mail alternativo, o telefone ou a aplicação Microsoft Authenticator.
prov-microsoft-senha-3 = Introduza o código que recebeu e crie uma palavra-passe nova, que nunca tenha usado nesta conta.
prov-microsoft-senha-4 = Se não conseguir receber nenhum código, escolha a opção de que não tem nenhum destes meios e preencha o formulário oficial de recuperação, com um e-mail de contacto a que consiga aceder e que não seja a conta bloqueada.
prov-microsoft-senha-5 = No formulário, responda a tudo o que puder com a ajuda da sua ficha: palavras-passe antigas, assuntos de e-mails enviados, contactos e compras. Se a resposta for negativa, pode enviar o formulário de novo com mais pormenores, até duas vezes por dia.
prov-microsoft-dois-fatores-1 = Se perdeu o telemóvel com o Authenticator ou com os códigos, escolha outra forma de verificação no ecrã de início de sessão: o e-mail alternativo, outro telefone ou outro dispositivo com sessão iniciada.
prov-microsoft-dois-fatores-2 = Se guardou o código de recuperação de 25 caracteres, use-o para entrar: remove as informações de segurança antigas para poder adicionar novas. Depois, gere um código novo e guarde-o no cofre.
prov-microsoft-dois-fatores-3 = Sem nada disto, use o formulário oficial de recuperação. Quando todas as informações de segurança são substituídas, a Microsoft espera 30 dias até a alteração ter efeito, para proteger a conta.
prov-microsoft-invadida-1 = Tente entrar; se a palavra-passe já não funcionar, reponha-a na página oficial. Se a Microsoft bloqueou a conta por atividade invulgar, siga as instruções no ecrã para a desbloquear com um código por SMS.
prov-microsoft-invadida-2 = Se o intruso alterou as informações de segurança, use de imediato o formulário de recuperação, com um e-mail de contacto diferente da conta bloqueada.
prov-microsoft-invadida-3 = Depois de entrar, abra a página de atividade recente, marque como «Não fui eu» os acessos que não reconhece e verifique as informações de segurança.
prov-microsoft-invadida-4 = No Outlook, verifique o reencaminhamento, as regras da caixa de entrada e as respostas automáticas, e elimine o que não criou. Depois, ative a verificação em dois passos.
prov-microsoft-dica-1 = O formulário compara as suas respostas com o que a Microsoft sabe: assuntos exatos de e-mails recentes e endereços completos de contactos contam muito.
prov-microsoft-dica-2 = Preencha o formulário a partir de um dispositivo e de uma rede que já tenha usado com a conta, e responda mesmo ao que só se lembra mais ou menos.
prov-microsoft-prazo = O código chega em minutos; a Microsoft costuma responder ao formulário no prazo de 24 horas, e uma substituição das informações de segurança demora 30 dias.

prov-apple-inclui = iCloud, iPhone, iPad, Mac, App Store, Apple Music
prov-apple-senha-1 = Se tem um iPhone, iPad ou Mac com sessão iniciada na conta, reponha a palavra-passe nele, em Definições, no seu nome, em Início de sessão e segurança: é o caminho mais rápido.
prov-apple-senha-2 = Sem um dispositivo seu, use a app Suporte Apple no iPhone ou iPad de um familiar ou amigo, na opção de repor a palavra-passe, ou vá a uma Apple Store e peça para usar um dispositivo da loja.
prov-apple-senha-3 = No computador, aceda a iforgot.apple.com escrevendo o endereço diretamente no navegador, e introduza o e-mail ou o número de telefone da Conta Apple.
prov-apple-senha-4 = Se não conseguir confirmar o número de confiança nem um dispositivo, inicie a recuperação da conta e aguarde a mensagem da Apple. Se definiu um contacto de recuperação, essa pessoa pode dar-lhe um código.
prov-apple-dois-fatores-1 = Peça ao seu operador um cartão SIM novo com o mesmo número: o código pode chegar por SMS ou chamada para o número de confiança.
prov-apple-dois-fatores-2 = Se criou uma chave de recuperação, vai precisar dela juntamente com um dispositivo ou número de confiança: sem ela, a Apple não consegue desbloquear a conta.
prov-apple-dois-fatores-3 = Sem o número, um dispositivo ou a chave, inicie a recuperação da conta em iforgot.apple.com e desligue os outros dispositivos com sessão iniciada na conta até ela terminar.
prov-apple-invadida-1 = Tente entrar ou repor a palavra-passe o quanto antes; se conseguir, altere a palavra-passe e verifique o e-mail e os números de telefone de confiança.
prov-apple-invadida-2 = Em Início de sessão e segurança, remova os telefones e e-mails que não são seus e, na lista de dispositivos, remova os que não reconhece.
prov-apple-invadida-3 = Se não conseguir entrar, inicie a recuperação da conta e contacte o Suporte Apple apenas através do site ou da app oficiais da Apple.
prov-apple-invadida-4 = Verifique o Encontrar, a partilha e os métodos de pagamento, e veja no histórico de compras se há alguma coisa que não comprou.
prov-apple-dica-1 = Não volte a iniciar a recuperação da conta vezes sem conta: cada novo pedido pode fazer recomeçar o período de espera.
prov-apple-dica-2 = Durante a espera, evite usar o dispositivo em que fez o pedido pelo navegador e mantenha o número de confiança a funcionar: é para ele que a Apple envia as instruções.
prov-apple-prazo = Com um dispositivo ou um código, demora minutos; a recuperação da conta pode demorar vários dias ou mais, e a Apple avisa por e-mail, no prazo de 72 horas, quando deverá conseguir entrar.

prov-whatsapp-inclui = Conversas, grupos, chamadas, WhatsApp Web
prov-whatsapp-senha-1 = O WhatsApp não tem palavra-passe: entra-se com o número de telefone e o código de 6 dígitos que chega por SMS ou chamada.
prov-whatsapp-senha-2 = Instale o WhatsApp no telemóvel com o cartão SIM da conta e introduza o número e o código. Nunca dê esse código a ninguém, nem à família.
prov-whatsapp-senha-3 = Se perdeu o cartão SIM ou o telemóvel, peça antes de mais ao seu operador que bloqueie a linha e emita um cartão SIM novo com o mesmo número.
prov-whatsapp-senha-4 = Se a aplicação pedir o PIN da verificação em dois passos e não se lembrar dele, toque em «Esqueceu-se do PIN?» para receber uma ligação por e-mail, se tiver registado um.
prov-whatsapp-dois-fatores-1 = Sem o PIN e sem e-mail registado, o WhatsApp obriga a esperar 7 dias para registar o número sem o PIN; as mensagens pendentes podem perder-se.
prov-whatsapp-dois-fatores-2 = Para receber o código por SMS, a linha tem de funcionar: peça ao operador um cartão SIM novo com o mesmo número e use-o num telemóvel de confiança.
prov-whatsapp-invadida-1 = Entre no WhatsApp com o seu número e introduza o código de 6 dígitos do SMS: isso desliga de imediato a outra pessoa.
prov-whatsapp-invadida-2 = Se a aplicação pedir um PIN que não criou, o intruso ativou a verificação em dois passos: terá de esperar 7 dias, mas ele já foi desligado.
prov-whatsapp-invadida-3 = Avise a família e os amigos de que alguém pode estar a usar o seu nome em conversas e grupos para pedir dinheiro.
prov-whatsapp-invadida-4 = Depois de entrar, abra Dispositivos ligados e termine a sessão em todos os computadores que não reconhece.
prov-whatsapp-invadida-5 = Se não conseguir voltar a entrar, escreva ao WhatsApp através da página oficial de contacto, com «Perdido/Roubado: por favor, desativem a minha conta» e o número completo com o indicativo do país.
prov-whatsapp-dica-1 = O apoio do WhatsApp nunca pede o código do SMS nem o PIN: quem os pede, mesmo em nome de um amigo, é um burlão.
prov-whatsapp-dica-2 = Ative a verificação em dois passos com um PIN e um e-mail de recuperação, e guarde o PIN no cofre.
prov-whatsapp-prazo = É imediato quando chega o código do SMS; sem o PIN, a espera é de 7 dias.

prov-instagram-inclui = Perfil, publicações, mensagens diretas, Threads
prov-instagram-senha-1 = No ecrã de início de sessão, toque em «Esqueceste-te da palavra-passe?» e introduza o nome de utilizador, o e-mail ou o número de telefone da conta.
prov-instagram-senha-2 = Escolha onde receber a ligação ou o código: o e-mail ou o telefone da conta. Abra a ligação no mesmo dispositivo em que fez o pedido.
prov-instagram-senha-3 = Se já não tiver acesso a eles, siga a ajuda que a aplicação oferece nesse ecrã: o Instagram pode pedir uma selfie em vídeo ou enviar um código para o e-mail usado quando a conta foi criada.
prov-instagram-dois-fatores-1 = Se perdeu o telemóvel com a aplicação de autenticação ou os SMS, use um dos códigos de cópia de segurança guardados no cofre.
prov-instagram-dois-fatores-2 = Sem códigos, escolha «Tentar de outra forma» no ecrã do código e confirme a sua identidade como o Instagram propuser, a partir de um dispositivo em que já tenha iniciado sessão.
prov-instagram-invadida-1 = Procure no seu e-mail a mensagem de security@mail.instagram.com sobre a alteração do e-mail: traz uma ligação para anular a alteração e proteger a conta.
prov-instagram-invadida-2 = Se não conseguir entrar, abra instagram.com/hacked no dispositivo que costuma usar e siga os passos para confirmar que a conta é sua.
prov-instagram-invadida-3 = O Instagram pode pedir uma selfie em vídeo a rodar a cabeça, para comparar com as fotos da conta; faça-a apenas na aplicação oficial.
prov-instagram-invadida-4 = Depois de entrar, altere a palavra-passe, remova os dispositivos desconhecidos no Centro de Contas e reveja as aplicações, o e-mail e o telefone da conta.
prov-instagram-dica-1 = Ninguém do Instagram envia mensagens diretas a pedir a palavra-passe ou um código, nem a oferecer o selo de verificação.
prov-instagram-dica-2 = Faça o pedido a partir do telemóvel e da rede que usa sempre: um dispositivo conhecido conta a seu favor.
prov-instagram-prazo = A ligação ou o código chega em minutos; uma análise com selfie em vídeo costuma demorar alguns dias.

prov-facebook-inclui = Perfil, Messenger, Marketplace, páginas
prov-facebook-senha-1 = Abra a página oficial de pesquisa de contas do Facebook e encontre a sua conta pelo e-mail, número de telefone, nome ou nome de utilizador.
prov-facebook-senha-2 = Escolha receber um código por e-mail ou SMS, introduza-o e crie uma palavra-passe nova.
prov-facebook-senha-3 = Se já não tiver esse e-mail ou número, escolha a opção de que não tem acesso a eles e siga o que o Facebook propuser, como uma selfie em vídeo ou um código enviado para um endereço que já usou.
prov-facebook-dois-fatores-1 = Use um código de recuperação do cofre ou aprove o início de sessão noutro dispositivo em que ainda tenha sessão iniciada.
prov-facebook-dois-fatores-2 = Sem códigos nem outro dispositivo, escolha «Tentar de outra forma» no ecrã do código e siga a confirmação de identidade que o Facebook propuser.
prov-facebook-invadida-1 = Procure o e-mail de security@facebookmail.com sobre a alteração do e-mail ou da palavra-passe e use a ligação que ele traz para anular a alteração e proteger a conta.
prov-facebook-invadida-2 = Se não conseguir entrar, abra facebook.com/hacked e siga os passos para proteger a conta.
prov-facebook-invadida-3 = Depois de entrar, altere a palavra-passe, termine as sessões que não reconhece e reveja o e-mail, o telefone e as aplicações ligadas à conta.
prov-facebook-invadida-4 = Elimine as publicações e mensagens que o intruso enviou e avise os amigos para não enviarem dinheiro nem códigos.
prov-facebook-dica-1 = Para saber se um e-mail veio mesmo do Facebook, procure-o na lista de e-mails recentes do Facebook nas definições de segurança.
prov-facebook-dica-2 = Tente a partir do dispositivo e do local onde costuma iniciar sessão: o Facebook reconhece-os e oferece mais opções.
prov-facebook-prazo = O código chega em minutos; uma confirmação de identidade pode demorar alguns dias.

prov-tiktok-inclui = Perfil, vídeos, mensagens, LIVE
prov-tiktok-senha-1 = No ecrã de início de sessão, toque em «Esqueceste-te da palavra-passe?» e escolha o telefone ou o e-mail para receber o código.
prov-tiktok-senha-2 = Introduza o código e crie uma palavra-passe nova. Se criou a conta com a Google, a Apple ou o Facebook, entre através dessa conta.
prov-tiktok-dois-fatores-1 = Se perdeu o dispositivo que recebe os códigos, experimente as outras formas de verificação que o TikTok oferece no ecrã do código, como o e-mail ou o SMS.
prov-tiktok-dois-fatores-2 = Sem nenhuma forma, use a ajuda do ecrã de início de sessão para contactar o apoio, a partir do dispositivo que costuma usar, e siga a resposta.
prov-tiktok-invadida-1 = Tente repor a palavra-passe o quanto antes pelo telefone ou pelo e-mail; se o intruso os alterou, contacte o apoio através da opção «Comunicar um problema» da aplicação, dizendo que a conta foi pirateada.
prov-tiktok-invadida-2 = Depois de entrar, altere a palavra-passe, verifique o e-mail e o telefone e remova os dispositivos desconhecidos em Definições, Segurança.
prov-tiktok-invadida-3 = Elimine os vídeos e as mensagens que não publicou e ative a verificação em dois passos.
prov-tiktok-dica-1 = O apoio pode perguntar a data em que criou a conta, o dispositivo que usava e os últimos vídeos que publicou: anote tudo na sua ficha.
prov-tiktok-prazo = O código chega em minutos; uma análise do apoio costuma demorar alguns dias.

prov-x-inclui = Perfil, publicações, mensagens diretas
prov-x-senha-1 = Abra a página oficial de reposição da palavra-passe do X e introduza o e-mail, o número de telefone ou o nome de utilizador da conta.
prov-x-senha-2 = Receba o código por e-mail ou SMS, introduza-o e crie uma palavra-passe nova que não use em mais lado nenhum.
prov-x-dois-fatores-1 = Se perdeu o dispositivo da autenticação de dois fatores, entre com um dos códigos de cópia de segurança guardados no cofre.
prov-x-dois-fatores-2 = Sem códigos de cópia de segurança, faça um pedido através do formulário de acesso à conta do Centro de Ajuda oficial; sem eles, o X pode não conseguir devolver-lhe o acesso.
prov-x-invadida-1 = Peça de imediato a reposição da palavra-passe; se o intruso alterou o e-mail, procure no e-mail antigo a mensagem do X sobre a alteração.
prov-x-invadida-2 = Se não conseguir entrar, denuncie a conta pirateada através do formulário oficial do Centro de Ajuda.
prov-x-invadida-3 = Depois de entrar, revogue o acesso das aplicações que não conhece, verifique as sessões, altere a palavra-passe e ative a autenticação de dois fatores.
prov-x-dica-1 = Guarde o código de cópia de segurança no cofre: sem ele e sem o dispositivo, recuperar uma conta com autenticação de dois fatores é muito difícil.
prov-x-prazo = O código chega em minutos; um pedido ao Centro de Ajuda pode demorar entre alguns dias e algumas semanas.

prov-yahoo-inclui = Yahoo Mail, Yahoo Notícias, Flickr
prov-yahoo-senha-1 = Abra a página oficial de ajuda para iniciar sessão do Yahoo e introduza o e-mail ou o número de telefone da conta.
prov-yahoo-senha-2 = Receba o código no telefone ou no e-mail de recuperação, introduza-o e crie uma palavra-passe nova.
prov-yahoo-dois-fatores-1 = Se perdeu o telemóvel ou a aplicação de autenticação, escolha outra forma no ecrã de verificação, como o e-mail de recuperação, e atualize a segurança da conta depois de entrar.
prov-yahoo-invadida-1 = Reponha a palavra-passe na página oficial; depois de entrar, veja a página de atividade recente e termine as sessões que não reconhece.
prov-yahoo-invadida-2 = No Yahoo Mail, verifique o reencaminhamento, os filtros e o e-mail e telefone de recuperação, e remova o que não adicionou.
prov-yahoo-dica-1 = O Yahoo não recupera contas por telefone nem pede a sua palavra-passe; os números que oferecem esse atendimento são burlas.
prov-yahoo-prazo = É imediato, assim que o código chega ao telefone ou ao e-mail de recuperação.

prov-linkedin-inclui = Perfil profissional, ligações, mensagens, ofertas de emprego
prov-linkedin-senha-1 = Abra a página oficial de reposição da palavra-passe do LinkedIn e introduza o e-mail ou o número de telefone da conta.
prov-linkedin-senha-2 = Use a ligação ou o código que receber e crie uma palavra-passe nova; se já não tiver esse e-mail ou telefone, peça ajuda no Centro de Ajuda e tenha à mão um documento com fotografia.
prov-linkedin-dois-fatores-1 = Se perdeu o telemóvel da verificação em dois passos, use o código de recuperação, se o guardou, ou peça ajuda no Centro de Ajuda oficial; o LinkedIn pode pedir um documento com fotografia.
prov-linkedin-invadida-1 = Reponha a palavra-passe de imediato; se não conseguir, denuncie a conta pirateada através do formulário oficial do Centro de Ajuda.
prov-linkedin-invadida-2 = Depois de entrar, termine todas as sessões, verifique o e-mail e o telefone e ative a verificação em dois passos.
prov-linkedin-dica-1 = Envie o documento apenas através do seu próprio pedido no Centro de Ajuda, nunca por mensagem ou e-mail a quem se oferece para ajudar.
prov-linkedin-prazo = A ligação chega em minutos; uma verificação com documento pode demorar alguns dias.

prov-steam-inclui = Biblioteca de jogos, inventário, Carteira Steam
prov-steam-senha-1 = Abra a página oficial de ajuda da Steam para problemas de início de sessão e indique que se esqueceu do nome da conta ou da palavra-passe.
prov-steam-senha-2 = Introduza o e-mail ou o número de telefone da conta e use o código para repor a palavra-passe. Sem acesso a eles, peça ajuda ao Suporte Steam nessa mesma página.
prov-steam-dois-fatores-1 = Se perdeu o telemóvel com o Steam Guard Mobile Authenticator, use o código de revogação (começa por R) para o remover.
prov-steam-dois-fatores-2 = Sem esse código, escolha a opção de telemóvel perdido na ajuda da Steam e siga os passos; podem pedir comprovativos de compra.
prov-steam-invadida-1 = Tente repor a palavra-passe; se o intruso alterou o e-mail, abra um pedido ao Suporte Steam através da página oficial de ajuda, com provas de que a conta é sua.
prov-steam-invadida-2 = Depois de entrar, retire a autorização a todos os outros dispositivos, verifique o Steam Guard e o e-mail e revogue as chaves de API que não criou.
prov-steam-dica-1 = O Suporte Steam aceita como prova a chave de produto de um jogo, recibos e os últimos dígitos do cartão usado nas compras: anote tudo isto na sua ficha.
prov-steam-prazo = O código chega em minutos; um pedido ao Suporte Steam costuma demorar entre algumas horas e alguns dias.

prov-govbr-inclui = Meu INSS, Carteira de Trabalho Digital, CNH do Brasil, Receita Federal
prov-govbr-senha-1 = Na página de início de sessão do gov.br, introduza o seu CPF e escolha «Esqueci minha senha».
prov-govbr-senha-2 = Escolha como confirmar a sua identidade: reconhecimento facial na aplicação gov.br, o site ou a aplicação de um banco credenciado, ou um código por e-mail ou SMS.
prov-govbr-senha-3 = Crie uma palavra-passe nova. Recuperar por e-mail ou SMS pode baixar o nível da conta (ouro ou prata); depois, pode voltar a subi-lo na aplicação.
prov-govbr-dois-fatores-1 = O código da verificação em dois passos está na aplicação gov.br: instale-a no telemóvel novo e inicie sessão; se não conseguir, use «Esqueci minha senha» com reconhecimento facial ou um banco credenciado.
prov-govbr-invadida-1 = Recupere a palavra-passe o quanto antes através de «Esqueci minha senha» na página de início de sessão do gov.br, de preferência com reconhecimento facial ou um banco credenciado.
prov-govbr-invadida-2 = Depois de entrar, verifique os dispositivos ligados na aplicação gov.br, ative a verificação em dois passos e consulte o Registrato do Banco Central para ver se foram abertos empréstimos ou contas em seu nome.
prov-govbr-dica-1 = O gov.br nunca pede a sua palavra-passe nem códigos por telefone, SMS ou WhatsApp; mensagens assim são burlas.
prov-govbr-prazo = É imediato pela aplicação, pelo banco, por e-mail ou SMS; um pedido ao atendimento pode demorar alguns dias.

## Campos da ficha de recuperação: campo-<campo> e campo-<campo>-ajuda

campo-identificador = E-mail, telefone ou nome de utilizador da conta
campo-identificador-ajuda = Exatamente como o escreve para entrar.
campo-senha-antiga = Palavras-passe antigas de que se lembra
campo-senha-antiga-ajuda = Uma por linha, da mais recente para a mais antiga. Não é a palavra-passe atual de outra conta: é a que usava nesta.
campo-telefone-recuperacao = Telefone de recuperação
campo-telefone-recuperacao-ajuda = O número registado na conta, mesmo que já não tenha o cartão SIM.
campo-email-recuperacao = E-mail de recuperação
campo-email-recuperacao-ajuda = O e-mail alternativo registado na conta.
campo-data-criacao = Quando criou a conta
campo-data-criacao-ajuda = Mês e ano, mesmo que aproximados. Um e-mail de boas-vindas antigo ajuda a descobrir.
campo-dispositivo-habitual = Dispositivo em que costuma iniciar sessão
campo-dispositivo-habitual-ajuda = Ex.: portátil de casa, telemóvel Samsung. Faça o pedido a partir dele, se puder.
campo-local-habitual = Cidade e rede habituais
campo-local-habitual-ajuda = Ex.: Porto, internet de casa. Os serviços comparam com o histórico.
campo-codigos-backup = Códigos de cópia de segurança
campo-codigos-backup-ajuda = Os códigos de utilização única que o serviço lhe deu quando ativou a verificação em dois passos.
campo-chave-recuperacao = Chave ou código de recuperação
campo-chave-recuperacao-ajuda = Apple: chave de 28 caracteres. Microsoft: código de 25 caracteres.
campo-contato-recuperacao = Contacto de recuperação
campo-contato-recuperacao-ajuda = A pessoa de confiança que pode gerar um código para si (Apple).
campo-nome-cadastro = Nome e data de nascimento registados
campo-nome-cadastro-ajuda = Tal como estão na conta, mesmo que sejam diferentes dos verdadeiros.
campo-assuntos-emails = Assuntos de e-mails que enviou
campo-assuntos-emails-ajuda = Um por linha, exatos, de mensagens enviadas recentemente a partir dessa conta.
campo-contatos-frequentes = Pessoas com quem troca e-mails
campo-contatos-frequentes-ajuda = Endereços completos, um por linha.
campo-compras = Compras feitas com a conta
campo-compras-ajuda = Loja, data e valor. Do cartão, apenas a marca e os últimos 4 dígitos.
campo-email-cadastro-original = E-mail usado quando a conta foi criada
campo-email-cadastro-original-ajuda = Se mudou de e-mail depois, o original também ajuda.
campo-numero-chip = O cartão SIM do número da conta
campo-numero-chip-ajuda = Se tem o cartão SIM consigo, se funciona e de que operador é.
campo-selfie-video = Selfie em vídeo
campo-selfie-video-ajuda = Alguns serviços pedem um vídeo do seu rosto para comparar com as fotos da conta. Faça-o apenas na aplicação oficial.
campo-documento = Documento com fotografia
campo-documento-ajuda = Alguns serviços pedem para o verificar. Envie-o apenas pelo canal oficial; o programa não guarda o documento.
campo-protocolo = Números de pedido e de processo
campo-protocolo-ajuda = Anote cada pedido feito, com a data, para não o repetir em vão.

## Itens do check-up: item-<item> e item-<item>-por-que

item-dois-fatores = Verificação em dois passos ativada
item-dois-fatores-por-que = Mesmo com a palavra-passe, ninguém entra sem o segundo passo.
item-telefone = Telefone de recuperação atualizado
item-telefone-por-que = É o caminho mais rápido para receber o código quando se esquece da palavra-passe.
item-email-recuperacao = E-mail de recuperação a que ainda consegue aceder
item-email-recuperacao-por-que = Um e-mail antigo e esquecido não ajuda quando mais precisa.
item-codigos = Códigos de cópia de segurança guardados
item-codigos-por-que = Salvam-no quando o telemóvel da verificação desaparece. Guarde-os no cofre ou imprima-os.
item-chave-acesso = Chave de acesso (passkey) criada
item-chave-acesso-por-que = Entra com o desbloqueio do telemóvel ou do computador, sem palavra-passe que possa ser divulgada.
item-chave-recuperacao = Chave ou código de recuperação guardado
item-chave-recuperacao-por-que = Na Apple, se a chave existir, é obrigatória para recuperar a conta.
item-contato-recuperacao = Contacto de recuperação definido
item-contato-recuperacao-por-que = Uma pessoa de confiança pode gerar um código para si.
item-revisar-dispositivos = Dispositivos e sessões verificados
item-revisar-dispositivos-por-que = Termine a sessão nos dispositivos que já não usa e nos que não reconhece.
item-senha-unica = Palavra-passe que não é usada noutro lado
item-senha-unica-por-que = Quando um site sofre uma fuga de dados, os burlões experimentam a mesma palavra-passe em todos os outros.
item-email-seguro = O e-mail da conta também está protegido
item-email-seguro-por-que = Quem entra no seu e-mail consegue alterar a palavra-passe das redes sociais.
item-contato-heranca = Contacto de legado ou de conta inativa
item-contato-heranca-por-que = Define o que acontece à conta se lhe acontecer alguma coisa.
item-pin-whatsapp = Verificação em dois passos (PIN) do WhatsApp
item-pin-whatsapp-por-que = Impede que alguém registe o seu número noutro telemóvel.
item-pin-chip = PIN do cartão SIM do telemóvel
item-pin-chip-por-que = Se lhe roubarem o telemóvel, não conseguem usar o cartão SIM para receber os seus códigos.
item-backup-conversas = Cópia de segurança das conversas ativada
item-backup-conversas-por-que = Sem cópia de segurança, as conversas não voltam quando reinstala a aplicação.
