// The catalogue reader, the shipped catalogue and its per-language copies.
#include "contas/catalogo/traducoes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "contas/catalogo/checkup.hpp"
#include "contas/idioma/frases.hpp"
#include "contas/json/escrita.hpp"

namespace contas {
namespace {

// The smallest service the reader accepts. It leaves out "inclui", "passos", "dicas" and "prazo",
// which shows those members are optional on input.
constexpr std::string_view SERVICO = R"({"id":"a","nome":"A","categoria":"email",)"
                                     R"("dominios":["a.example"],)"
                                     R"("links":{"recuperar":"https://a.example/r"},)"
                                     R"("pede":["identificador"],"prevencao":["senha_unica"]})";

// Wraps one service in a root object that has a version and a one-element "provedores" array.
std::string catalogo_com(std::string_view servico) {
    return R"({"versao":"2026-10-29","provedores":[)" + std::string(servico) + "]}";
}

// The minimal service with one member replaced or added before the closing brace.
std::string servico_com(std::string_view membro) {
    std::string s(SERVICO);
    // Inserts before the final "}", e.g. servico_com(R"("id":"b")") ends in
    // `"prevencao":["senha_unica"],"id":"b"}`. A member already in SERVICO therefore appears twice
    // rather than being replaced.
    s.insert(s.size() - 1, "," + std::string(membro));
    return s;
}

// One rejected input: a label for failure output, the full catalogue text, and a fragment the
// error message must contain.
struct Recusa {
    std::string_view nome;
    std::string texto;
    std::string_view motivo;
};

TEST(ProvedoresLeitura, RecusaCadaDefeitoComOMotivo) {
    // The eleven-element array form of a service. Positions follow the object's member order, from
    // id to prevencao. Cutting at the last comma drops the final element to make ten elements, and
    // appending "x" makes twelve.
    const std::string onze = R"(["a","A","","email",["a.example"],{},["identificador"],)"
                             R"([[],[],[]],[],"",["senha_unica"])";
    const std::array<Recusa, 11> casos{{
        {"inclui nulo", catalogo_com(servico_com(R"("inclui":null)")),
         "invalid type: null, expected a string"},
        {"prazo nulo", catalogo_com(servico_com(R"("prazo":null)")),
         "invalid type: null, expected a string"},
        {"texto no lugar de lista",
         catalogo_com(R"({"id":"a","nome":"A","categoria":"email","dominios":"a.example",)"
                      R"("links":{},"pede":[],"prevencao":[]})"),
         "invalid type: a string, expected a sequence"},
        {"id duas vezes", catalogo_com(servico_com(R"("id":"b")")), "duplicate field `id`"},
        {"versao duas vezes", R"({"versao":"1","versao":"2","provedores":[]})",
         "duplicate field `versao`"},
        {"array de dez", catalogo_com(onze.substr(0, onze.rfind(',')) + "]"), "invalid length 10"},
        {"array de doze", catalogo_com(onze + R"(,"x"])"), "invalid length 12"},
        {"passos sem invadida",
         catalogo_com(servico_com(R"("passos":{"senha":[],"dois_fatores":[]})")),
         "missing field `invadida`"},
        {"texto depois da raiz", catalogo_com(SERVICO) + "\r\nx", "trailing characters"},
        {"sem versao nem provedores", "{}", "missing field `versao`"},
        {"raiz em array", R"(["2026-10-29",[]])", "expected struct Catalogo"},
    }};
    for (const Recusa& c : casos) {
        auto r = ler_catalogo(c.texto);
        ASSERT_FALSE(r.has_value()) << c.nome;
        // Only a substring is required, so the position suffix the reader appends to its messages
        // does not affect the match.
        EXPECT_NE(r.error().mensagem.find(c.motivo), std::string::npos)
            << c.nome << ": " << r.error().mensagem;
    }
}

// Unknown members are skipped however deeply they nest, and an empty "links" object is kept as
// empty. When a link kind repeats, the later value replaces the earlier one: two distinct kinds
// remain, and "recuperar" holds the second URL.
TEST(ProvedoresLeitura, LinksVaziosRepetidosEChavesAMais) {
    auto vazio = ler_catalogo(catalogo_com(
        R"({"id":"a","nome":"A","categoria":"email","dominios":[],"links":{},"pede":[],)"
        R"("prevencao":[],"outra":{"qualquer":[1,2,{"x":null}]}})"));
    ASSERT_TRUE(vazio.has_value()) << vazio.error().texto();
    EXPECT_TRUE(vazio->provedores.at(0).links.empty());

    auto repetido = ler_catalogo(
        catalogo_com(R"({"id":"a","nome":"A","categoria":"email","dominios":[],)"
                     R"("links":{"recuperar":"https://a.example/1","ajuda":"https://a.example/h",)"
                     R"("recuperar":"https://a.example/2"},"pede":[],"prevencao":[]})"));
    ASSERT_TRUE(repetido.has_value()) << repetido.error().texto();
    const auto& links = repetido->provedores.at(0).links;
    EXPECT_EQ(links.size(), 2u);
    EXPECT_EQ(links.at("recuperar"), "https://a.example/2");
}

// A service may be written as an object or as the eleven-element array, and both read to equal
// catalogues. A trailing CR LF after the root is accepted, whereas "\r\nx" in the earlier test is
// rejected as trailing characters.
TEST(ProvedoresLeitura, ArrayDeOnzeLeComoObjetoEFimDeLinhaFinalPassa) {
    auto objeto = ler_catalogo(
        catalogo_com(
            R"({"id":"a","nome":"A","inclui":"I","categoria":"email","dominios":["a.example"],)"
            R"("links":{"b":"https://a.example/b"},"pede":["identificador"],)"
            R"("passos":{"senha":["s"],"dois_fatores":[],"invadida":["i"]},"dicas":["d"],)"
            R"("prazo":"p","prevencao":["senha_unica"]})") +
        "\r\n");
    auto lista = ler_catalogo(catalogo_com(
        R"(["a","A","I","email",["a.example"],{"b":"https://a.example/b"},["identificador"],)"
        R"([["s"],[],["i"]],["d"],"p",["senha_unica"]])"));
    ASSERT_TRUE(objeto.has_value()) << objeto.error().texto();
    ASSERT_TRUE(lista.has_value()) << lista.error().texto();
    EXPECT_EQ(*objeto, *lista);
    EXPECT_EQ(objeto->provedores.at(0).passos.invadida, std::vector<std::string>{"i"});
}

TEST(ProvedoresLeitura, VersaoPassaComoFoiEscrita) {
    auto c = ler_catalogo(R"({"provedores":[],"versao":"29/10/2026 \u00e0s 10h"})");
    ASSERT_TRUE(c.has_value()) << c.error().texto();
    EXPECT_EQ(c->versao, "29/10/2026 \xc3\xa0s 10h");
}

// Round trip: escrever_json output, wrapped in a catalogue, must read back equal to the input.
// This covers quotes, a newline, two domains, links given out of key order, and an empty middle
// list in passos.
TEST(ProvedoresLeitura, EscritaELeituraDaoOMesmoServico) {
    Provedor p{.id = "a",
               .nome = "A \"B\"",
               .inclui = "x\ny",
               .categoria = "email",
               .dominios = {"a.example", "b.example"},
               .links = {{"z", "https://a.example/z"}, {"a", "https://a.example/a"}},
               .pede = {"identificador"},
               .passos = {{"1"}, {}, {"3", "4"}},
               .dicas = {"d"},
               .prazo = "p",
               .prevencao = {"senha_unica"}};
    std::string texto;
    json::Escritor e(texto);
    escrever_json(e, p);
    auto lido = ler_catalogo(R"({"versao":"v","provedores":[)" + texto + "]}");
    ASSERT_TRUE(lido.has_value()) << lido.error().texto();
    EXPECT_EQ(lido->provedores.at(0), p);
}

// carregar_catalogo ends the process instead of returning an error. Its message names the file,
// then gives the reader's reason and location.
TEST(ProvedoresLeituraMorte, CatalogoQuebradoParaOPrograma) {
    EXPECT_DEATH(carregar_catalogo(R"({"versao":"1"})"),
                 "provedores.json inválido: missing field `provedores` at line 1");
}

// The shipped file, as the catalogue every language copies.

constexpr std::array<std::string_view, 12> IDS{"google",    "microsoft", "apple",  "whatsapp",
                                               "instagram", "facebook",  "tiktok", "x",
                                               "yahoo",     "linkedin",  "steam",  "govbr"};
// The only categories a shipped service may use.
constexpr std::array<std::string_view, 6> CATEGORIAS{"email", "aparelho", "mensagens",
                                                     "rede",  "jogos",    "governo"};

// The embedded catalogue holds only language-neutral data: translated fields (inclui, prazo,
// dicas, passos) must be empty there. It also collects link URLs, requested fields and prevention
// items across all services, for the totals checked after the loop.
TEST(ProvedoresCatalogo, ArquivoEmbutidoTemOsDozeServicos) {
    const Catalogo& c = CATALOGO();
    EXPECT_EQ(c.versao, "2026-10-29");
    ASSERT_EQ(c.provedores.size(), IDS.size());
    std::set<std::string> urls;
    std::size_t links = 0;
    std::set<std::string> pedidos, prevencoes;
    for (std::size_t k = 0; k < IDS.size(); ++k) {
        const Provedor& p = c.provedores[k];
        SCOPED_TRACE(p.id);
        EXPECT_EQ(p.id, IDS[k]);
        EXPECT_TRUE(p.inclui.empty() && p.prazo.empty() && p.dicas.empty());
        EXPECT_EQ(p.passos, Passos{});
        EXPECT_NE(std::find(CATEGORIAS.begin(), CATEGORIAS.end(), p.categoria), CATEGORIAS.end());
        // Only two services list a second domain; every other service has exactly one.
        std::size_t dominios = p.id == "microsoft" || p.id == "apple" ? 2 : 1;
        EXPECT_EQ(p.dominios.size(), dominios);
        for (const std::string& d : p.dominios) {
            EXPECT_TRUE(std::none_of(d.begin(), d.end(), [](char ch) {
                // Domains are plain lowercase host names: any uppercase letter, space or "@"
                // fails.
                return (ch >= 'A' && ch <= 'Z') || ch == ' ' || ch == '@';
            })) << d;
        }
        for (const auto& [tipo, url] : p.links) {
            EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
            urls.insert(url);
            ++links;
        }
        for (const std::string& id : p.pede) {
            EXPECT_NE(id, "protocolo");
            // Every requested field must be defined in CAMPOS_FICHA, and "protocolo" is never
            // requested.
            EXPECT_TRUE(std::any_of(CAMPOS_FICHA.begin(), CAMPOS_FICHA.end(),
                                    [&](const DefinicaoCampo& d) { return d.id == id; }))
                << id;
            pedidos.insert(id);
        }
        for (const std::string& id : p.prevencao) {
            // Every prevention id must be a known check-up item.
            EXPECT_NE(std::find(ITENS_CHECKUP.begin(), ITENS_CHECKUP.end(), id),
                      ITENS_CHECKUP.end())
                << id;
            prevencoes.insert(id);
        }
    }
    EXPECT_EQ(links, 43u);
    // The number of distinct URLs equals the number of links, so no URL appears twice, not even
    // across services.
    EXPECT_EQ(urls.size(), 43u);
    // Together, the services request every field definition but one, and they cover every check-up
    // item.
    EXPECT_EQ(pedidos.size(), CAMPOS_FICHA.size() - 1);
    EXPECT_EQ(prevencoes.size(), ITENS_CHECKUP.size());
    EXPECT_EQ(c.provedores[11].nome, "gov.br");
}

// Links iterate in sorted kind order, so the first service's kinds come out alphabetically.
TEST(ProvedoresCatalogo, LinksDoGoogleSaemPorTipo) {
    std::vector<std::string> tipos;
    for (const auto& [tipo, url] : CATALOGO().provedores.at(0).links) tipos.push_back(tipo);
    EXPECT_EQ(tipos, (std::vector<std::string>{"ajuda_recuperar", "codigos", "dicas",
                                               "dispositivos", "dois_fatores", "heranca",
                                               "invadida", "recuperar", "seguranca"}));
}

// The sheets and the link check pick links by kind: a link filed under the
// wrong kind would show under the wrong heading.
TEST(ProvedoresCatalogo, CadaTipoDeLinkNosServicosCertos) {
    // Inverse index from link kind to the services that carry it, listed in catalogue order.
    const std::map<std::string, std::vector<std::string>> esperado{
        {"recuperar",
         {"google", "microsoft", "apple", "facebook", "x", "yahoo", "linkedin", "steam", "govbr"}},
        {"invadida", {"google", "microsoft", "whatsapp", "instagram", "facebook", "tiktok"}},
        {"ajuda", {"instagram", "tiktok", "x", "linkedin", "govbr"}},
        {"seguranca", {"google", "microsoft", "whatsapp", "instagram"}},
        {"dois_fatores", {"google", "microsoft", "apple", "whatsapp"}},
        {"ajuda_recuperar", {"google", "apple", "facebook"}},
        {"heranca", {"google", "facebook"}},
        {"ajuda_invadida", {"facebook"}},
        {"atividade", {"yahoo"}},
        {"chave_recuperacao", {"apple"}},
        {"codigos", {"google"}},
        {"contato", {"whatsapp"}},
        {"contato_recuperacao", {"apple"}},
        {"dicas", {"google"}},
        {"dispositivos", {"google"}},
        {"espera", {"apple"}},
        {"formulario", {"microsoft"}},
    };
    std::map<std::string, std::vector<std::string>> achado;
    for (const Provedor& p : CATALOGO().provedores) {
        // Built by walking services in catalogue order, so each vector must match the expected one
        // in order, not only as a set.
        for (const auto& [tipo, url] : p.links) achado[tipo].push_back(p.id);
    }
    EXPECT_EQ(achado, esperado);
}

// Passos numerados, over small bundles where the gaps can be arranged.

const std::array<recursos::Recurso, 4> RECURSOS_TESTE{{
    {"pt-BR/contas.ftl", ""},
    {"pt-BR/catalogo.ftl",
     "prov-x-senha-1 = um\r\nprov-x-senha-2 = dois\r\nprov-x-senha-4 = quatro\r\n"
     "prov-y-senha-1 = primeiro\r\nprov-y-senha-2 = segundo\r\n"},
    {"en/contas.ftl", ""},
    {"en/catalogo.ftl",
     "prov-x-senha-1 = one\r\nprov-x-senha-2 = two\r\nprov-x-senha-3 = three\r\n"
     "prov-y-senha-1 = first\r\n"},
}};
// Only two languages: Brazilian Portuguese, which the step counts come from, and English.
constexpr std::array<CodigoIdioma, 2> CODIGOS_TESTE{"pt-BR", "en"};

// Builds the small bundle once, on first use. A failed build throws, so the test that called it
// errors out with the builder's message.
const Frases& frases_teste() {
    // In the bundle, Brazilian Portuguese has "prov-x-senha" steps 1, 2 and 4, with a gap at 3.
    // English has steps 1 to 3 for x but only step 1 for y.
    static const Frases f = [] {
        auto r = Frases::construir(RECURSOS_TESTE, CODIGOS_TESTE);
        if (!r) throw std::runtime_error(r.error());
        return std::move(*r);
    }();
    return f;
}

// A link passes only if it is the site itself, a path under the site, or an exact official link of
// a service. Lookalike hosts, a query right after the host, an uppercase scheme, an official link
// with an extra or missing path, and the empty string are all refused.
TEST(ProvedoresLinks, SoOSiteEOsLinksOficiaisPassam) {
    Provedor p;
    p.links = {{"senha", "https://conta.exemplo/recuperar"}};
    const std::vector<Provedor> lista{p};
    const std::string_view site = "https://site.exemplo";
    struct Caso {
        std::string_view url;
        bool aceito;
    };
    const Caso casos[] = {
        {"https://site.exemplo", true},
        {"https://site.exemplo/", true},
        {"https://site.exemplo/pt-BR/guias/x", true},
        {"https://conta.exemplo/recuperar", true},
        {"https://site.exemplo.mal/", false},
        {"https://site.exemplox", false},
        {"https://site.exemplo?q", false},
        {"HTTPS://site.exemplo", false},
        {"https://conta.exemplo/recuperar/", false},
        {"https://conta.exemplo", false},
        {"", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(link_permitido(c.url, site, lista), c.aceito) << c.url;
}

// Numbered steps are counted in Brazilian Portuguese, stopping at the first missing number. For x
// that gives 2, so English stops at 2 even though it has a step 3. A number English lacks falls
// back to the Brazilian Portuguese text, and a key with no step 1 gives an empty list.
TEST(ProvedoresPassos, ContagemVemDoPortuguesDoBrasil) {
    const Frases& f = frases_teste();
    // "pt-BR" stops at the gap before 4; the third English step is never asked for.
    EXPECT_EQ(passos_numerados(f, "pt-BR", "prov-x-senha"),
              (std::vector<std::string>{"um", "dois"}));
    EXPECT_EQ(passos_numerados(f, "en", "prov-x-senha"), (std::vector<std::string>{"one", "two"}));
    // A step English lacks shows in Brazilian Portuguese.
    EXPECT_EQ(passos_numerados(f, "en", "prov-y-senha"),
              (std::vector<std::string>{"first", "segundo"}));
    EXPECT_TRUE(passos_numerados(f, "en", "prov-z-senha").empty());
}

// Every language gets its own list. When no message exists, "inclui" and "prazo" become the
// message key itself. Steps and tips stay empty, because counting finds no first entry.
TEST(ProvedoresPassos, ServicoSemMensagensFicaComAsChaves) {
    Provedor sem_textos;
    sem_textos.id = "z";
    Catalogo c{.versao = "v", .provedores = {sem_textos}};
    ProvedoresPorIdioma m = montar_provedores(c, frases_teste());
    ASSERT_EQ(m.size(), IDIOMAS.size());
    const Provedor& z = m.at("en").at(0);
    EXPECT_EQ(z.inclui, "prov-z-inclui");
    EXPECT_EQ(z.prazo, "prov-z-prazo");
    EXPECT_EQ(z.passos, Passos{});
    EXPECT_TRUE(z.dicas.empty());
}

// The shipped texts.

struct Contagem {
    std::string_view id;
    // Expected number of password, two-factor and hacked-account steps, and of tips, per shipped
    // service.
    std::size_t senha, dois_fatores, invadida, dicas;
};
constexpr std::array<Contagem, 12> CONTAGENS{{
    {"google", 5, 3, 5, 2},
    {"microsoft", 5, 3, 4, 2},
    {"apple", 4, 3, 4, 2},
    {"whatsapp", 4, 2, 5, 2},
    {"instagram", 3, 2, 4, 2},
    {"facebook", 3, 2, 4, 2},
    {"tiktok", 2, 2, 3, 1},
    {"x", 2, 2, 3, 1},
    {"yahoo", 2, 1, 2, 1},
    {"linkedin", 2, 1, 2, 1},
    {"steam", 2, 2, 2, 1},
    {"govbr", 3, 1, 2, 1},
}};

// For every language, the neutral fields must equal the embedded catalogue's, and every list count
// must match CONTAGENS. So each translation has exactly as many steps as Brazilian Portuguese, and
// no "inclui" or "prazo" text is still a key.
TEST(ProvedoresIdioma, CadaIdiomaTemOsMesmosServicosEContagens) {
    const Catalogo& catalogo = CATALOGO();
    for (const Idioma& idioma : IDIOMAS) {
        SCOPED_TRACE(idioma.codigo);
        const std::vector<Provedor>& lista = provedores_do_idioma(idioma.codigo);
        ASSERT_EQ(lista.size(), CONTAGENS.size());
        for (std::size_t k = 0; k < lista.size(); ++k) {
            const Provedor& p = lista[k];
            const Provedor& original = catalogo.provedores[k];
            EXPECT_EQ(p.id, CONTAGENS[k].id);
            EXPECT_EQ(p.nome, original.nome);
            EXPECT_EQ(p.categoria, original.categoria);
            EXPECT_EQ(p.dominios, original.dominios);
            EXPECT_EQ(p.links, original.links);
            EXPECT_EQ(p.pede, original.pede);
            EXPECT_EQ(p.prevencao, original.prevencao);
            EXPECT_EQ(p.passos.senha.size(), CONTAGENS[k].senha) << p.id;
            EXPECT_EQ(p.passos.dois_fatores.size(), CONTAGENS[k].dois_fatores) << p.id;
            EXPECT_EQ(p.passos.invadida.size(), CONTAGENS[k].invadida) << p.id;
            EXPECT_EQ(p.dicas.size(), CONTAGENS[k].dicas) << p.id;
            // A text equal to its key means the message is missing everywhere.
            EXPECT_EQ(p.inclui.find("prov-"), std::string::npos) << p.id;
            EXPECT_EQ(p.prazo.find("prov-"), std::string::npos) << p.id;
        }
    }
    EXPECT_EQ(provedores_do_idioma("pt-BR")[0].inclui, "Gmail, YouTube, Google Fotos, Android");
    EXPECT_EQ(provedores_do_idioma("en")[0].inclui, "Gmail, YouTube, Google Photos, Android");
    EXPECT_EQ(provedores_do_idioma("en")[0].passos.senha[3],
              "If you see \"Try another way\", go through the options until you reach one you "
              "can answer. Take your time: too many guesses can delay the review.");
    // The third password step for service 2 must keep the same recovery host in both languages.
    EXPECT_NE(provedores_do_idioma("pt-BR")[2].passos.senha[2].find("iforgot.apple.com"),
              std::string::npos);
    EXPECT_NE(provedores_do_idioma("en")[2].passos.senha[2].find("iforgot.apple.com"),
              std::string::npos);
}

// Codes are normalized: "pt" and the empty code map to pt-BR, "en-GB" and "zh-CN" to English, and
// "pt_PT" to pt-PT. Each language has one list, which the accessor and PROVEDORES_POR_IDIOMA share
// by address.
TEST(ProvedoresIdioma, NormalizaOIdiomaEDevolveSempreAMesmaLista) {
    const std::vector<Provedor>* pt_br = &provedores_do_idioma("pt-BR");
    const std::vector<Provedor>* en = &provedores_do_idioma("en");
    const std::vector<Provedor>* pt_pt = &provedores_do_idioma("pt-PT");
    EXPECT_NE(pt_br, en);
    EXPECT_EQ(&provedores_do_idioma("pt"), pt_br);
    EXPECT_EQ(&provedores_do_idioma(""), pt_br);
    EXPECT_EQ(&provedores_do_idioma("en-GB"), en);
    EXPECT_EQ(&provedores_do_idioma("zh-CN"), en);
    EXPECT_EQ(&provedores_do_idioma("pt_PT"), pt_pt);
    EXPECT_EQ(&PROVEDORES_POR_IDIOMA().at("pt-BR"), pt_br);
}

// Google's English texts are the model every other service's texts follow.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> GOOGLE_EN{{
    {"prov-google-inclui", "Gmail, YouTube, Google Photos, Android"},
    {"prov-google-senha-1",
     "Open Google's official recovery page on the computer or phone you use most to sign in to "
     "this account, from home or work, wherever you usually sign in."},
    {"prov-google-senha-2",
     "Enter the account's email or phone number and answer what Google asks. When it asks for the "
     "last password you remember, use the one from your sheet, even if it is old."},
    {"prov-google-senha-3",
     "If Google sends a code to your recovery phone or email, use the code you received. Never "
     "pass that code on to anyone."},
    {"prov-google-senha-4",
     "If you see \"Try another way\", go through the options until you reach one you can answer. "
     "Take your time: too many guesses can delay the review."},
    {"prov-google-senha-5",
     "Once you are in, change the password, check the recovery phone and email, and generate new "
     "backup codes to keep in the vault."},
    {"prov-google-dois-fatores-1",
     "If you lost the phone used for 2-Step Verification, first try a backup code (the 8 digits "
     "kept in the vault or printed)."},
    {"prov-google-dois-fatores-2",
     "Without codes, use \"Try another way\" on the sign-in screen: Google may offer another phone "
     "signed in to the account, a passkey or the recovery phone."},
    {"prov-google-dois-fatores-3",
     "If nothing works, go through account recovery from a device and place you have used before. "
     "That is the signal that counts most in your favor."},
    {"prov-google-invadida-1",
     "Try to sign in and change the password through the official recovery page. If the intruder "
     "changed the recovery phone or email, Google may still accept the old details for a while."},
    {"prov-google-invadida-2",
     "Once in, open the Security Checkup and sign out of every device you don't recognize."},
    {"prov-google-invadida-3",
     "In Gmail, check Settings for automatic forwarding, filters or auto-replies you didn't "
     "create, and delete them."},
    {"prov-google-invadida-4",
     "Review the apps with access to the account and remove the ones you don't know."},
    {"prov-google-invadida-5",
     "Change the password of other services that used the same password, starting with the ones "
     "that handle money (bank, shops)."},
    {"prov-google-dica-1",
     "Google compares the request with your history: a known device, network and city weigh a "
     "lot."},
    {"prov-google-dica-2",
     "Avoid several attempts in a row from different devices. If it didn't work, wait a day and "
     "try again from your usual device."},
    {"prov-google-prazo",
     "It can be instant when the code arrives; when Google needs to review the request, the answer "
     "may take a few days."},
}};

TEST(ProvedoresIdioma, TextosDoGoogleEmIngles) {
    // texto fetches each message in English, and it must match the expected wording exactly.
    for (const auto& [chave, esperado] : GOOGLE_EN) {
        EXPECT_EQ(texto("en", chave), esperado) << chave;
    }
}

// The built-in resources themselves: later translations must keep their shape.

namespace recursos_teste {
// Lists keys in file order, duplicates included. A key is the text before the first " = " on a
// line; comment lines and lines without " = " are skipped. With CR LF endings, the stray "\r"
// stays after the key, so the key is not affected.
std::vector<std::string> chaves(std::string_view ftl) {
    std::vector<std::string> ks;
    std::size_t inicio = 0;
    while (inicio < ftl.size()) {
        std::size_t fim = ftl.find('\n', inicio);
        std::string_view linha = ftl.substr(inicio, fim - inicio);
        // When no newline remains, substr takes the rest of the text and inicio jumps to the end.
        // This handles a last line with no line break.
        inicio = fim == std::string_view::npos ? ftl.size() : fim + 1;
        std::size_t igual = linha.find(" = ");
        if (!linha.empty() && linha[0] != '#' && igual != std::string_view::npos) {
            ks.emplace_back(linha.substr(0, igual));
        }
    }
    return ks;
}

// Every line ends in CR LF, the last one included.
bool so_crlf(std::string_view texto) {
    // Empty and one-byte texts fail here. Afterwards, each LF must follow a CR, and each CR must
    // precede an LF.
    if (texto.size() < 2 || texto.substr(texto.size() - 2) != "\r\n") return false;
    for (std::size_t k = 0; k < texto.size(); ++k) {
        if (texto[k] == '\n' && (k == 0 || texto[k - 1] != '\r')) return false;
        if (texto[k] == '\r' && (k + 1 == texto.size() || texto[k + 1] != '\n')) return false;
    }
    return true;
}
}  // namespace recursos_teste

}  // namespace

namespace recursos {
// Declared here to reach the embedded resource tables and their counts directly.
extern const Recurso LOCALES[];
extern const std::size_t LOCALES_QTD;
extern const Recurso CATALOGO[];
extern const std::size_t CATALOGO_QTD;
}  // namespace recursos

namespace {

// The Brazilian Portuguese file sets the reference of 209 distinct keys. Every catalogo.ftl must
// use CR LF, have no byte order mark, open with a "# " comment, contain no "{", and list exactly
// the same keys in the same order.
TEST(ProvedoresRecursos, CatalogoFtlTemAsMesmasChavesEmCadaIdioma) {
    std::vector<std::string> referencia;
    std::vector<const recursos::Recurso*> arquivos;
    for (std::size_t k = 0; k < recursos::LOCALES_QTD; ++k) {
        const recursos::Recurso& r = recursos::LOCALES[k];
        if (!r.nome.ends_with("/catalogo.ftl")) continue;
        arquivos.push_back(&r);
        if (r.nome == "pt-BR/catalogo.ftl") referencia = recursos_teste::chaves(r.bytes);
    }
    ASSERT_EQ(referencia.size(), 209u);
    EXPECT_EQ(std::set<std::string>(referencia.begin(), referencia.end()).size(), 209u);
    for (const recursos::Recurso* r : arquivos) {
        SCOPED_TRACE(r->nome);
        EXPECT_TRUE(recursos_teste::so_crlf(r->bytes));
        EXPECT_FALSE(r->bytes.starts_with("\xEF\xBB\xBF"));
        EXPECT_TRUE(r->bytes.starts_with("# "));
        EXPECT_EQ(r->bytes.find('{'), std::string_view::npos);
        EXPECT_EQ(recursos_teste::chaves(r->bytes), referencia);
    }
}

TEST(ProvedoresRecursos, ProvedoresJsonEmCrlfEAscii) {
    ASSERT_EQ(recursos::CATALOGO_QTD, 1u);
    std::string_view texto = recursos::CATALOGO[0].bytes;
    EXPECT_TRUE(recursos_teste::so_crlf(texto));
    EXPECT_TRUE(std::all_of(texto.begin(), texto.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

}  // namespace
}  // namespace contas
