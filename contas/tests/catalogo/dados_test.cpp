// The catalogue document the screens load.
#include "contas/catalogo/dados.hpp"

#include <gtest/gtest.h>

#include <string>

#include "contas/catalogo/traducoes.hpp"
#include "contas/json/leitura.hpp"
#include "contas/json/registro.hpp"

namespace contas {
namespace {

// White space between tokens, not inside strings.
bool tem_espaco_fora_de_textos(std::string_view t) {
    // Tracks whether the scan is inside a JSON string. Spaces inside strings are allowed, so `{"a
    // b":1}` gives false, while `{"a": 1}` gives true because of the space after the colon.
    bool em_texto = false;
    for (std::size_t k = 0; k < t.size(); ++k) {
        char c = t[k];
        if (em_texto) {
            // A backslash skips the next character. This keeps `"\""` inside the string: the
            // escaped quote does not end it, and `\\` does not escape the closing quote.
            if (c == '\\')
                ++k;
            else if (c == '"')
                em_texto = false;
        } else if (c == '"') {
            em_texto = true;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            return true;
        }
    }
    return false;
}

// Collects member names in the order they were parsed. Comparing these vectors therefore checks
// the order in which keys are written, not just that they are present.
std::vector<std::string> nomes(const json::Valor& objeto) {
    std::vector<std::string> n;
    for (const json::Membro& m : objeto.membros) n.push_back(m.nome);
    return n;
}

// The screens rely on the exact opening bytes of the Brazilian Portuguese document, so the prefix
// is compared as text before it is parsed. On failure, the first 200 characters are printed.
TEST(Dados, PortuguesComecaComoAsTelasEsperam) {
    std::string d = dados("pt-BR");
    EXPECT_TRUE(d.starts_with(
        R"({"provedores":[{"id":"google","nome":"Google","inclui":"Gmail, YouTube, Google Fotos, Android","categoria":"email","dominios":[)"))
        << d.substr(0, 200);
    // The document must be compact, with no white space between tokens; white space inside texts
    // is allowed.
    EXPECT_FALSE(tem_espaco_fora_de_textos(d));
    auto v = json::ler(d);
    ASSERT_TRUE(v.has_value()) << v.error().texto();
    EXPECT_EQ(nomes(*v), (std::vector<std::string>{"provedores", "campos", "itens"}));
    const json::Valor& campos = *v->membro("campos");
    ASSERT_EQ(campos.itens.size(), 19u);
    EXPECT_EQ(nomes(campos.itens[0]),
              (std::vector<std::string>{"id", "titulo", "ajuda", "secreto", "so_lembrete"}));
    EXPECT_EQ(campos.itens[0].membro("id")->texto, "identificador");
    int secretos = 0, lembretes = 0;
    for (const json::Valor& c : campos.itens) {
        ASSERT_TRUE(c.membro("secreto")->eh_booleano());
        ASSERT_TRUE(c.membro("so_lembrete")->eh_booleano());
        // Adding a bool adds 1 when it is true, so these count the flagged fields: 3 secret and 2
        // reminder-only among the 19.
        secretos += c.membro("secreto")->booleano;
        lembretes += c.membro("so_lembrete")->booleano;
    }
    EXPECT_EQ(secretos, 3);
    EXPECT_EQ(lembretes, 2);
    // "itens" holds the 14 check-up items, each written as id, title, reason in that order.
    const json::Valor& itens = *v->membro("itens");
    ASSERT_EQ(itens.itens.size(), 14u);
    EXPECT_EQ(nomes(itens.itens[0]), (std::vector<std::string>{"id", "titulo", "por_que"}));
}

// Reading "provedores" back into Provedor values must give exactly the Brazilian Portuguese list,
// so every field that reading restores is written.
TEST(Dados, ServicosVoltamIguaisAosDoIdiomaELinksEmOrdem) {
    auto v = json::ler(dados("pt-BR"));
    ASSERT_TRUE(v.has_value()) << v.error().texto();
    const json::Valor& lista = *v->membro("provedores");
    std::vector<Provedor> lidos;
    auto r = json::ler_em(lista, lidos);
    ASSERT_TRUE(r.has_value()) << r.error().texto();
    EXPECT_EQ(lidos, provedores_do_idioma("pt-BR"));
    // Links come out sorted by kind, not in any hand-written order. Service 4 lists "ajuda",
    // "invadida", "seguranca", and the first service runs from "ajuda_recuperar" to "seguranca".
    EXPECT_EQ(nomes(lista.itens[0]),
              (std::vector<std::string>{"id", "nome", "inclui", "categoria", "dominios", "links",
                                        "pede", "passos", "dicas", "prazo", "prevencao"}));
    EXPECT_EQ(nomes(*lista.itens[0].membro("passos")),
              (std::vector<std::string>{"senha", "dois_fatores", "invadida"}));
    EXPECT_EQ(nomes(*lista.itens[4].membro("links")),
              (std::vector<std::string>{"ajuda", "invadida", "seguranca"}));
    auto google = nomes(*lista.itens[0].membro("links"));
    EXPECT_EQ(google.front(), "ajuda_recuperar");
    EXPECT_EQ(google.back(), "seguranca");
}

// Language changes only translated texts. The listed fixed members must be equal in both
// documents, while "passos" and "prazo" must differ for every service, which shows each one was
// translated.
TEST(Dados, InglesMudaSoOsTextos) {
    const std::string pt = dados("pt-BR");
    const std::string en = dados("en");
    auto vp = json::ler(pt);
    auto ve = json::ler(en);
    ASSERT_TRUE(vp && ve);
    const auto& sp = vp->membro("provedores")->itens;
    const auto& se = ve->membro("provedores")->itens;
    ASSERT_EQ(sp.size(), se.size());
    for (std::size_t k = 0; k < sp.size(); ++k) {
        for (std::string_view fixo :
             {"id", "nome", "categoria", "dominios", "links", "pede", "prevencao"}) {
            EXPECT_EQ(*sp[k].membro(fixo), *se[k].membro(fixo)) << k << " " << fixo;
        }
        EXPECT_NE(*sp[k].membro("passos"), *se[k].membro("passos")) << k;
        EXPECT_NE(*sp[k].membro("prazo"), *se[k].membro("prazo")) << k;
    }
    // "inclui" is not in the fixed list because it is translated too, as this English value shows.
    EXPECT_EQ(se[0].membro("inclui")->texto, "Gmail, YouTube, Google Photos, Android");
    EXPECT_EQ(ve->membro("campos")->itens[0].membro("titulo")->texto,
              "Account email, phone number or username");
    EXPECT_EQ(ve->membro("itens")->itens[0].membro("titulo")->texto,
              "2-step verification turned on");
}

TEST(Dados, AspasEControlesDentroDeTextosSaoEscapados) {
    Provedor p;
    p.id = "a";
    p.nome = "Diz \"oi\"";
    p.inclui = "linha\r\nnova\x01";
    CampoFicha c{.id = "identificador", .titulo = "t", .ajuda = "a", .secreto = true};
    ItemCheckup i{.id = "pin_chip", .titulo = "x\\y", .por_que = ""};
    std::string d = escrever_dados({&p, 1}, {&c, 1}, {&i, 1});
    EXPECT_EQ(d, R"({"provedores":[{"id":"a","nome":"Diz \"oi\"","inclui":"linha\r\nnova\u0001",)"
                 R"("categoria":"","dominios":[],"links":{},"pede":[],)"
                 R"("passos":{"senha":[],"dois_fatores":[],"invadida":[]},"dicas":[],"prazo":"",)"
                 R"("prevencao":[]}],"campos":[{"id":"identificador","titulo":"t","ajuda":"a",)"
                 R"("secreto":true,"so_lembrete":false}],)"
                 R"("itens":[{"id":"pin_chip","titulo":"x\\y","por_que":""}]})");
    // Empty spans still produce all three top-level keys, each with an empty array.
    EXPECT_EQ(escrever_dados({}, {}, {}), R"({"provedores":[],"campos":[],"itens":[]})");
}

}  // namespace
}  // namespace contas
