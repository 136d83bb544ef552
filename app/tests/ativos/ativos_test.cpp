// The served frontend: every built file comes back byte for byte under its
// path with its type, the request-path rules, and the start page's policy.
#include <sodium.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ativos/hash_perfeito.hpp"
#include "app/ativos/politica.hpp"
#include "app/ativos/servir.hpp"

namespace fs = std::filesystem;
using namespace app::ativos;

namespace {

// Reads every regular file under the build output folder into a map keyed the way the table keys
// them: "/" plus the path relative to the root, with forward slashes, such as /assets/x.css.
std::map<std::string, std::string> arquivos_construidos() {
    std::map<std::string, std::string> arquivos;
    fs::path raiz = TAVREL_UI_DIST;
    for (const auto& e : fs::recursive_directory_iterator(raiz)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        arquivos["/" + e.path().lexically_relative(raiz).generic_string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return arquivos;
}

// Gives the first key in table order that ends with `fim`, or an empty string when none does;
// callers assert it is non-empty before using it.
std::string chave_terminada_em(std::string_view fim) {
    for (std::size_t i = 0; i < TABELA_ATIVOS.qtd; ++i) {
        if (TABELA_ATIVOS.ativos[i].chave.ends_with(fim)) {
            return std::string(TABELA_ATIVOS.ativos[i].chave);
        }
    }
    return {};
}

// When `responder` gives nothing, the test is marked failed and an empty Resposta is returned, so
// callers can still compare its fields.
Resposta servir(std::string_view caminho) {
    auto r = responder(TABELA_ATIVOS, caminho);
    EXPECT_TRUE(r) << caminho;
    return r ? std::move(*r) : Resposta{};
}

// Standard base64 with padding, the form used inside "sha256-…" policy sources; `sodium_init` must
// have run first.
std::string sha256_base64(std::string_view bytes) {
    unsigned char d[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(d, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    char b64[sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(b64, sizeof b64, d, sizeof d, sodium_base64_VARIANT_ORIGINAL);
    return b64;
}

// Both font formats expect the same type. "?" matches nothing, so a file with an unlisted
// extension fails the type check.
std::string_view tipo_esperado(std::string_view chave) {
    if (chave.ends_with(".html")) return "text/html";
    if (chave.ends_with(".js")) return "text/javascript";
    if (chave.ends_with(".css")) return "text/css";
    if (chave.ends_with(".png")) return "image/png";
    if (chave.ends_with(".woff") || chave.ends_with(".woff2")) return "application/font-woff";
    return "?";
}

}  // namespace

TEST(AtivosTabela, EveryBuiltFileIsServedUnderItsPathWithItsBytesAndType) {
    auto arquivos = arquivos_construidos();
    ASSERT_FALSE(arquivos.empty());
    // Equal counts, together with every built file being found, mean the table holds no extra
    // keys.
    EXPECT_EQ(TABELA_ATIVOS.qtd, arquivos.size());
    for (const auto& [chave, bytes] : arquivos) {
        const Ativo* a = procurar(TABELA_ATIVOS, chave);
        ASSERT_NE(a, nullptr) << chave;
        Resposta r = servir(chave);
        EXPECT_EQ(r.chave, chave);
        EXPECT_TRUE(r.corpo == bytes) << chave;
        EXPECT_EQ(r.tipo, tipo_esperado(chave)) << chave;
        // Only HTML pages carry a policy; every other asset's policy is empty.
        EXPECT_EQ(r.politica.empty(), !chave.ends_with(".html")) << chave;
        // Stored compressed, fonts included.
        EXPECT_NE(a->comprimido, bytes) << chave;
    }
}

TEST(AtivosTabela, TheFrontendHasItsStartPageScriptsStyleLogoAndBothFontFormats) {
    auto arquivos = arquivos_construidos();
    auto conta = [&](std::string_view fim) {
        return std::count_if(arquivos.begin(), arquivos.end(),
                             [&](const auto& par) { return par.first.ends_with(fim); });
    };
    EXPECT_EQ(arquivos.count("/index.html"), 1u);
    EXPECT_GE(conta(".js"), 1);
    EXPECT_EQ(conta(".css"), 1);
    EXPECT_EQ(conta(".png"), 1);
    EXPECT_EQ(conta(".woff2"), 42);
    EXPECT_EQ(conta(".woff"), 42);
    // Apart from the start page, every file must lie under /assets/.
    for (const auto& [chave, _] : arquivos) {
        if (chave != "/index.html") {
            EXPECT_TRUE(chave.starts_with("/assets/")) << chave;
        }
    }
}

TEST(AtivosTabela, KeysAreMatchedExactlyAndUnknownKeysFindNothing) {
    std::string css = chave_terminada_em(".css");
    ASSERT_FALSE(css.empty());
    std::string maiusculas = css;
    std::transform(maiusculas.begin(), maiusculas.end(), maiusculas.begin(), ::toupper);
    // Each of these finds nothing: the key in upper case, the key with an extra character, the key
    // without its leading slash, the empty string, the root and a bare folder.
    for (const std::string& k : {maiusculas, css + "x", css.substr(1), std::string(""),
                                 std::string("/"), std::string("/assets/")}) {
        EXPECT_EQ(procurar(TABELA_ATIVOS, k), nullptr) << k;
    }
}

TEST(AtivosCaminho, RequestPathsResolveByTheRules) {
    std::string css = chave_terminada_em(".css");
    std::string js = chave_terminada_em(".js");
    ASSERT_FALSE(css.empty());
    std::string css_escapado = css;
    // Replaces the first letter of "assets" with its percent escape, so the request starts
    // "/%61ssets/" and must decode back to the same key.
    css_escapado.replace(css_escapado.find("assets"), 1, "%61");  // "a" written as an escape
    struct Caso {
        std::string pedido;
        std::string chave;
    };
    // Query and fragment are stripped, a trailing slash is dropped, "/index" gains ".html",
    // escapes are decoded, and unknown paths or bad escapes fall back to the start page.
    const std::vector<Caso> casos = {
        {"", "/index.html"},
        {"/", "/index.html"},
        {"/index.html", "/index.html"},
        {"/index", "/index.html"},
        {"/index.html/", "/index.html"},
        {css + "?v=3#topo", css},
        {css + "#topo", css},
        {css + "/", css},
        {css_escapado, css},
        {"/%69ndex.html", "/index.html"},
        {"/guias/contas", "/index.html"},
        {"/INDEX.HTML", "/index.html"},
        {"/assets/nao-existe.js", "/index.html"},
        {"/%zz", "/index.html"},
        {js, js},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(servir(c.pedido).chave, c.chave) << c.pedido;
    }
}

// A small table of its own: one bucket, with the first seed that gives every
// key a slot of its own.
struct TabelaPequena {
    std::vector<Ativo> ativos;
    std::uint64_t deslocamento = 0;

    // Tries seeds 1, 2, 3… until `hash_chave(k, d)` modulo the key count lands each key on a
    // different slot, then places each key in its slot. With n keys and n slots, every slot ends
    // up filled.
    explicit TabelaPequena(const std::vector<std::string_view>& chaves) : ativos(chaves.size()) {
        for (std::uint64_t d = 1;; ++d) {
            std::vector<bool> usado(chaves.size());
            bool ok = true;
            for (auto k : chaves) {
                auto s = hash_chave(k, d) % chaves.size();
                ok = ok && !usado[s];
                usado[s] = true;
            }
            if (!ok) continue;
            for (auto k : chaves) ativos[hash_chave(k, d) % chaves.size()] = Ativo{k, {}, 0, {}};
            deslocamento = d;
            return;
        }
    }
    // A single bucket whose displacement is the seed found above. The table points into this
    // object, so the object must outlive the returned TabelaAtivos.
    TabelaAtivos tabela() const { return {ativos.data(), ativos.size(), &deslocamento, 1}; }
};

TEST(AtivosCaminho, APathTriesItselfThenHtmlThenAFoldersIndexThenTheStartPage) {
    TabelaPequena t(
        {"/index.html", "/guia.html", "/docs/index.html", "/assets/a.css", "/guia/index.html"});
    // "/guia" has both guia.html and guia/index.html, and ".html" wins. "/assets" is neither a key
    // nor a folder with an index, so it gets the start page. Matching is case-sensitive, so
    // "/Guia" also gets the start page.
    const std::vector<std::pair<std::string_view, std::string_view>> casos = {
        {"/guia", "/guia.html"},
        {"/guia.html", "/guia.html"},
        {"/guia/", "/guia.html"},
        {"/docs", "/docs/index.html"},
        {"/docs/", "/docs/index.html"},
        {"/assets/a.css", "/assets/a.css"},
        {"/assets", "/index.html"},
        {"/Guia", "/index.html"},
        {"", "/index.html"},
    };
    for (const auto& [pedido, chave] : casos) {
        const Ativo* a = resolver_ativo(t.tabela(), caminho_do_pedido(pedido));
        ASSERT_NE(a, nullptr) << pedido;
        EXPECT_EQ(a->chave, chave) << pedido;
    }
    // Without /index.html to fall back on, an unknown path resolves to nullptr.
    TabelaPequena sem_inicio({"/guia.html"});
    EXPECT_EQ(resolver_ativo(sem_inicio.tabela(), "/nada"), nullptr);
}

TEST(AtivosCaminho, PathNormalisation) {
    // A valid %XX is decoded, %2F included. A "%" without two hex digits after it stays literal.
    // Query and fragment are cut before decoding, so the %41 after "?" is never decoded. Only one
    // trailing slash is dropped: "/a//" becomes "/a/".
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"", "/index.html"}, {"/", "/index.html"}, {"a/b", "/a/b"},      {"/a/b/", "/a/b"},
        {"/a//", "/a/"},     {"/a%20b", "/a b"},   {"/a%2Fb", "/a/b"},   {"/100%", "/100%"},
        {"/a%4", "/a%4"},    {"/a%g1", "/a%g1"},   {"/a?x=%41#y", "/a"},
    };
    for (const auto& [pedido, esperado] : casos) {
        EXPECT_EQ(caminho_do_pedido(pedido), esperado) << pedido;
    }
}

TEST(AtivosTipo, SignatureFirstThenRequestedPathThenTheAnsweringAsset) {
    // The eight-byte PNG signature followed by other bytes.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "resto";
    struct Caso {
        std::string bytes, pedido, chave;
        std::string_view tipo;
    };
    // A PNG signature gives image/png whatever the name, and font signatures give the font type
    // even under ".txt". A requested ".js" keeps the script type though the start page answers it,
    // whereas a requested ".png" that falls back takes the start page's text/html.
    const std::vector<Caso> casos = {
        {png, "/assets/logo.png", "/assets/logo.png", "image/png"},
        {png, "/assets/logo.css", "/assets/logo.css", "image/png"},
        {"wOFF\x00\x01", "/assets/a.woff", "/assets/a.woff", "application/font-woff"},
        {"wOF2\x00\x01", "/assets/a.woff2", "/assets/a.woff2", "application/font-woff"},
        {"wOF2", "/assets/a.txt", "/assets/a.txt", "application/font-woff"},
        {"<!doctype html>", "/index.html", "/index.html", "text/html"},
        {"export {}", "/assets/a.js", "/assets/a.js", "text/javascript"},
        {"export {}", "/assets/a.mjs", "/assets/a.mjs", "text/javascript"},
        {"body{}", "/assets/a.css", "/assets/a.css", "text/css"},
        // A wrong script name is answered with the start page: still a script type.
        {"<!doctype html>", "/assets/falta.js", "/index.html", "text/javascript"},
        {"<!doctype html>", "/guias", "/index.html", "text/html"},
        {"<!doctype html>", "/assets/falta.png", "/index.html", "text/html"},
        {"dados", "/assets/a.bin", "/assets/a.bin", "application/octet-stream"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(tipo_conteudo(c.bytes, c.pedido, c.chave), c.tipo) << c.pedido;
    }
}

// The expected policy is the base text followed by one "sha256-" source per script, in sorted key
// order, each hashed over the bytes actually served.
TEST(AtivosPolitica, TheStartPageCarriesThePolicyWithEveryScriptsHashOfTheServedBytes) {
    ASSERT_GE(sodium_init(), 0);
    std::vector<std::string> scripts;
    for (std::size_t i = 0; i < TABELA_ATIVOS.qtd; ++i) {
        std::string_view chave = TABELA_ATIVOS.ativos[i].chave;
        if (chave.ends_with(".js")) scripts.emplace_back(chave);
    }
    ASSERT_FALSE(scripts.empty());
    std::sort(scripts.begin(), scripts.end());
    std::string esperado =
        "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src "
        "'self' data:; script-src 'self'";
    for (const auto& s : scripts) esperado += " 'sha256-" + sha256_base64(servir(s).corpo) + "'";

    // Every request that resolves to the start page must carry the same policy.
    for (std::string_view pedido : {"", "/", "/index.html", "/qualquer/coisa"}) {
        Resposta r = servir(pedido);
        EXPECT_EQ(r.politica, esperado) << pedido;
        EXPECT_EQ(r.tipo, "text/html");
    }
    EXPECT_EQ(POLITICA_SEGURANCA.size(), 97u);
}

TEST(AtivosPolitica, InlineScriptHashesFollowTheScriptAssets) {
    // The asset hashes come first, then the inline ones, each wrapped as 'sha256-…'. With no
    // hashes at all, script-src is just 'self'.
    EXPECT_EQ(politica_da_pagina("default-src 'self'", {"AAA=", "BBB="}, {"CCC="}),
              "default-src 'self'; script-src 'self' 'sha256-AAA=' 'sha256-BBB=' 'sha256-CCC='");
    EXPECT_EQ(politica_da_pagina("default-src 'self'", {}, {}),
              "default-src 'self'; script-src 'self'");
}

TEST(AtivosPaginaInicial, HoldsOnlyTheRootTheModuleScriptAndTheStyleSheet) {
    std::string pagina = servir("/").corpo;
    EXPECT_NE(pagina.find("<html lang=\"pt-BR\">"), std::string::npos);
    EXPECT_NE(pagina.find("<meta charset=\"UTF-8\""), std::string::npos);
    EXPECT_NE(pagina.find("<title>Tavrel Account Recovery</title>"), std::string::npos);
    EXPECT_NE(pagina.find("<div id=\"root\"></div>"), std::string::npos);
    // The module script and the style sheet, by addresses relative to the page,
    // both naming assets of the table.
    auto referencia = [&](std::string_view antes) -> std::string {
        auto i = pagina.find(antes);
        if (i == std::string::npos) return {};
        i += antes.size();
        // Takes the text up to the next double quote. The "." before it is part of the searched
        // prefix, so a src of "./assets/x.js" yields "/assets/x.js", a table key.
        return pagina.substr(i, pagina.find('"', i) - i);
    };
    std::string script = referencia("<script type=\"module\" crossorigin src=\".");
    std::string estilo = referencia("<link rel=\"stylesheet\" crossorigin href=\".");
    EXPECT_TRUE(script.ends_with(".js") && procurar(TABELA_ATIVOS, script)) << script;
    EXPECT_TRUE(estilo.ends_with(".css") && procurar(TABELA_ATIVOS, estilo)) << estilo;
    // One script element, and it has a source: no inline script, no inline style.
    std::size_t primeiro = pagina.find("<script");
    // Searches again from just past the first "<script"; finding nothing means the page has
    // exactly one script element.
    EXPECT_EQ(pagina.find("<script", primeiro + 1), std::string::npos);
    EXPECT_EQ(pagina.find("<style"), std::string::npos);
}

TEST(AtivosFalhas, ABrokenTableIsAnErrorNotACrash) {
    // The stored bytes are not valid compressed data, so decompression fails and `responder` gives
    // nothing instead of crashing.
    const Ativo quebrado[] = {{"/index.html", "isto nao e brotli", 40, ""}};
    const std::uint64_t desl[] = {0};
    TabelaAtivos tabela{quebrado, 1, desl, 1};
    ASSERT_NE(procurar(tabela, "/index.html"), nullptr);
    EXPECT_FALSE(descomprimir(quebrado[0]));
    EXPECT_FALSE(responder(tabela, "/"));

    // A table with null pointers and no buckets must give nullptr and no answer.
    TabelaAtivos vazia{nullptr, 0, nullptr, 0};
    EXPECT_EQ(procurar(vazia, "/index.html"), nullptr);
    EXPECT_FALSE(responder(vazia, "/"));
}
