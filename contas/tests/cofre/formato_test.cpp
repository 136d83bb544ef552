/*
 * Tests the vault file format. escrever_arquivo writes the envelope as a fixed, indented JSON
 * object. ler_arquivo reads it back from that layout, from any member order, or from a positional
 * array of five values. dados_associados joins the KDF parameters into the text bound to the seal.
 * Inside the seal, escrever_conteudo writes the content compactly and ler_conteudo reads it from
 * an object or a short array. The reader checks only JSON shape and types, leaving tag, version
 * and nonce to the opening, so the refusals here concern syntax, duplicates, wrong types, missing
 * members and trailing text.
 */
#include "contas/cofre/formato.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace contas {
namespace {

// Fixed KDF parameters used as the expected value wherever an envelope is read back; the salt is
// an opaque Base64 text carried through as is.
Kdf kdf_exemplo() {
    return Kdf{"argon2id", 65536, 3, 1, "AAECAwQFBgcICQoLDA0ODw=="};
}

// The envelope that every accepted form must read back as; nonce and data are opaque texts, since
// the format reader never opens the seal.
Arquivo arquivo_exemplo() {
    return Arquivo{std::string(FORMATO_COFRE), 1, kdf_exemplo(), "J1eQIpVwzTbbT3TF+faHOgdxD9a3P4uG",
                   "algwAFJn5G0zRF1tkXRF1yFiRHU3kKYq"};
}

// Copies the secure bytes into a string so the compact content text can be compared directly.
std::string texto_de(const BytesSeguros& b) {
    return std::string(b.begin(), b.end());
}

// Views a text as the span of unsigned bytes that ler_conteudo takes.
tl::expected<Conteudo, std::string> conteudo_de(std::string_view s) {
    return ler_conteudo(std::span(reinterpret_cast<const unsigned char*>(s.data()), s.size()));
}

TEST(Arquivo, EnvelopeIsExactlyThirteenLines) {
    const std::string texto = escrever_arquivo(arquivo_exemplo());
    EXPECT_EQ(texto,
              "{\n"
              "  \"formato\": \"tavrel-account-recovery-cofre\",\n"
              "  \"versao\": 1,\n"
              "  \"kdf\": {\n"
              "    \"alg\": \"argon2id\",\n"
              "    \"m\": 65536,\n"
              "    \"t\": 3,\n"
              "    \"p\": 1,\n"
              "    \"sal\": \"AAECAwQFBgcICQoLDA0ODw==\"\n"
              "  },\n"
              "  \"nonce\": \"J1eQIpVwzTbbT3TF+faHOgdxD9a3P4uG\",\n"
              "  \"dados\": \"algwAFJn5G0zRF1tkXRF1yFiRHU3kKYq\"\n"
              "}");
    // Twelve line breaks and no trailing newline: the text ends at the closing brace.
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 12);
    auto lido = ler_arquivo(texto);
    ASSERT_TRUE(lido) << lido.error();
    // Equality with the source value confirms that writing and reading lose nothing.
    EXPECT_EQ(*lido, arquivo_exemplo());
}

TEST(Arquivo, OtherFormsOfTheEnvelopeReadTheSame) {
    // The reader must accept any member order and skip unknown members, even ones that nest arrays
    // and objects. It must also accept the positional array form surrounded by white space.
    const char* formas[] = {
        // Reordered, with an extra member, kdf members backwards.
        R"({"dados":"algwAFJn5G0zRF1tkXRF1yFiRHU3kKYq","extra":[1,{"x":null}],)"
        R"("kdf":{"sal":"AAECAwQFBgcICQoLDA0ODw==","p":1,"t":3,"m":65536,"alg":"argon2id"},)"
        R"("nonce":"J1eQIpVwzTbbT3TF+faHOgdxD9a3P4uG","versao":1,)"
        R"("formato":"tavrel-account-recovery-cofre"})",
        // Arrays of five values, with white space around.
        " \t\r\n[\"tavrel-account-recovery-cofre\",1,[\"argon2id\",65536,3,1,"
        "\"AAECAwQFBgcICQoLDA0ODw==\"],\"J1eQIpVwzTbbT3TF+faHOgdxD9a3P4uG\","
        "\"algwAFJn5G0zRF1tkXRF1yFiRHU3kKYq\"]\n  \n",
    };
    for (const char* forma : formas) {
        auto lido = ler_arquivo(forma);
        ASSERT_TRUE(lido) << forma << ": " << lido.error();
        EXPECT_EQ(*lido, arquivo_exemplo());
    }
}

TEST(Arquivo, ReaderLeavesTagVersionAndNonceToTheOpening) {
    // Values the opening would refuse still pass here: an unknown tag, a version at the unsigned
    // 32-bit maximum, zero KDF parameters, an empty salt and a nonce that is not Base64.
    auto lido = ler_arquivo(
        R"({"formato":"X","versao":4294967295,"kdf":{"alg":"","m":0,"t":0,"p":0,"sal":""},)"
        R"("nonce":"não base64","dados":""})");
    ASSERT_TRUE(lido) << lido.error();
    EXPECT_EQ(lido->versao, 4294967295u);
}

TEST(Arquivo, EnvelopeRefusals) {
    const std::string bom = escrever_arquivo(arquivo_exemplo());
    // Builds a variant of the good envelope by replacing the first occurrence of a fragment.
    auto trocar = [&](std::string_view de, std::string_view para) {
        std::string s = bom;
        s.replace(s.find(de), de.size(), para);
        return s;
    };
    // Each case must be refused: a leading byte order mark; trailing text or a second value; a
    // version that is fractional, quoted, negative, in exponent form, one past the 32-bit maximum
    // or null; a duplicated member; a salt of the wrong type; a missing data member; arrays of
    // four or six values or with a short kdf array; a bare string; and empty input.
    const std::string casos[] = {
        "\xEF\xBB\xBF" + bom,
        bom + "x",
        bom + "{}",
        trocar("\"versao\": 1", "\"versao\": 1.0"),
        trocar("\"versao\": 1", "\"versao\": \"1\""),
        trocar("\"versao\": 1", "\"versao\": -1"),
        trocar("\"versao\": 1", "\"versao\": 1e0"),
        trocar("\"versao\": 1", "\"versao\": 4294967296"),
        trocar("\"versao\": 1", "\"versao\": null"),
        trocar("\"m\": 65536", "\"m\": 65536, \"m\": 65536"),
        trocar("\"nonce\"", "\"dados\": \"\", \"nonce\""),
        trocar("\"sal\": \"AAECAwQFBgcICQoLDA0ODw==\"", "\"sal\": 5"),
        trocar(",\n  \"dados\": \"algwAFJn5G0zRF1tkXRF1yFiRHU3kKYq\"", ""),
        R"(["tavrel-account-recovery-cofre",1,["argon2id",65536,3,1,"AA=="],"n"])",
        R"(["tavrel-account-recovery-cofre",1,["argon2id",65536,3,1,"AA=="],"n","d","x"])",
        R"(["tavrel-account-recovery-cofre",1,["argon2id",65536,3,1],"n","d"])",
        "\"tavrel-account-recovery-cofre\"",
        "",
    };
    for (const std::string& caso : casos) EXPECT_FALSE(ler_arquivo(caso)) << caso;
}

TEST(Arquivo, AssociatedDataBindsEveryParameter) {
    // The tag and version one come first, then each parameter in decimal, all joined by slashes,
    // so changing any parameter changes the text.
    EXPECT_EQ(dados_associados(kdf_exemplo()),
              "tavrel-account-recovery-cofre/1/argon2id/65536/3/1/AAECAwQFBgcICQoLDA0ODw==");
    // Extremes are written as they are, with no padding or clamping: the 32-bit maximum for m,
    // zero passes, and an empty salt that leaves the text ending in a slash.
    Kdf outro{"a", 4294967295u, 0, 16777215, ""};
    EXPECT_EQ(dados_associados(outro), "tavrel-account-recovery-cofre/1/a/4294967295/0/16777215/");
}

TEST(Arquivo, ContentWritesCompactAndReadsBack) {
    // Compact output writes contas before declaracao_em, and an absent timestamp writes null
    // instead of dropping the member.
    Conteudo vazio{{}, "2026-02-10T10:00:00"};
    EXPECT_EQ(texto_de(escrever_conteudo(vazio)),
              R"({"contas":[],"declaracao_em":"2026-02-10T10:00:00"})");
    EXPECT_EQ(texto_de(escrever_conteudo(Conteudo{})), R"({"contas":[],"declaracao_em":null})");

    Conta c;
    c.id = "1";
    c.provedor = "p";
    // A quote, non-ASCII text and a control character test escaping. The ficha is given out of
    // order, and two identical accounts show that duplicates are kept.
    c.apelido = "\"日本\"\x1f";
    c.ficha = {{"b", "2"}, {"a", "1"}};
    Conteudo cheio{{c, c}, std::nullopt};
    const BytesSeguros bytes = escrever_conteudo(cheio);
    auto lido = ler_conteudo(bytes);
    ASSERT_TRUE(lido) << lido.error();
    EXPECT_EQ(*lido, cheio);
}

TEST(Arquivo, ContentForms) {
    // A missing declaracao_em reads as absent, which equals the default content.
    auto so_contas = conteudo_de(R"({"contas":[]})");
    ASSERT_TRUE(so_contas) << so_contas.error();
    EXPECT_EQ(*so_contas, Conteudo{});

    // The array form holds the accounts and then an optional timestamp, so a one-element array is
    // accepted too.
    auto lista = conteudo_de(R"([[],"2026-01-01T00:00:00"])");
    ASSERT_TRUE(lista) << lista.error();
    EXPECT_EQ(lista->declaracao_em, "2026-01-01T00:00:00");
    EXPECT_TRUE(conteudo_de(R"([[]])"));

    // Refused: missing or null contas, an empty array, a third element, a duplicated contas
    // member, an account with a duplicated id, a timestamp of the wrong type, and trailing text.
    for (const char* ruim : {R"({"declaracao_em":null})", R"({"contas":null})", R"([])",
                             R"([[],null,1])", R"({"contas":[],"contas":[]})",
                             R"({"contas":[{"id":"a","provedor":"b","apelido":"c","id":"d"}]})",
                             R"({"contas":[],"declaracao_em":5})", "{\"contas\":[]} x"}) {
        EXPECT_FALSE(conteudo_de(ruim)) << ruim;
    }
}

}  // namespace
}  // namespace contas
