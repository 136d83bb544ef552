/*
 * Checks the XChaCha20-Poly1305 sealing of vault content. A published test vector must seal to the
 * expected bytes and open back, and sealing empty content must give only the tag. Any changed byte
 * of the ciphertext, tag, nonce, associated data or key must make opening fail. A separate test
 * checks that moving a Chave zeroes the source and that copies must be asked for with copia. Small
 * helpers turn hex text into bytes or keys and view a string as a byte span.
 */
#include "contas/cofre/selo.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace contas {
namespace {

std::vector<unsigned char> de_hex(std::string_view h) {
    std::vector<unsigned char> v;
    // Reads two hex digits at a time; an odd last digit is dropped, and std::stoi throws on any
    // pair that is not hex.
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) {
        v.push_back(
            static_cast<unsigned char>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
    }
    return v;
}

Chave chave_de(std::string_view h) {
    Chave c;
    const auto bytes = de_hex(h);
    // Copies exactly Chave::TAMANHO bytes, so the hex text must hold at least that many bytes.
    std::memcpy(c.data(), bytes.data(), Chave::TAMANHO);
    return c;
}

std::span<const unsigned char> bytes_de(std::string_view s) {
    // The span points into `s` without copying, so `s` must outlive it.
    return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

// The AEAD_XChaCha20_Poly1305 example of its IETF draft (A.3.1).
TEST(Selo, DraftTestVector) {
    const Chave chave =
        chave_de("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f");
    const auto nonce = de_hex("404142434445464748494a4b4c4d4e4f5051525354555657");
    const auto ad = de_hex("50515253c0c1c2c3c4c5c6c7");
    const std::string_view texto =
        "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the "
        "future, sunscreen would be it.";
    // The expected bytes are the ciphertext followed by the tag; sealed output is always plaintext
    // length plus TAMANHO_TAG.
    const auto esperado = de_hex(
        "bd6d179d3e83d43b9576579493c0e939572a1700252bfaccbed2902c21396cbb731c7f1b0b4aa6440bf3a8"
        "2f4eda7e39ae64c6708c54c216cb96b72e1213b4522f8c9ba40db5d945b11b69b982c1bb9e3f3fac2bc369"
        "488f76b2383565d3fff921f9664c97637da9768812f615c68b13b52e"
        "c0875924c1c7987947deafd8780acf49");
    // The sealing functions take associated data as text, so the raw bytes are viewed as
    // characters without conversion.
    const std::string_view ad_texto(reinterpret_cast<const char*>(ad.data()), ad.size());
    const Nonce n(nonce.data(), TAMANHO_NONCE);

    const auto selado = selar_conteudo(chave, n, ad_texto, bytes_de(texto));
    EXPECT_EQ(selado, esperado);
    auto aberto = desselar_conteudo(chave, n, ad_texto, selado);
    ASSERT_TRUE(aberto);
    EXPECT_EQ(std::string(aberto->begin(), aberto->end()), texto);
}

class SeloAlterado : public ::testing::Test {
  protected:
    // A fixed key, a zeroed nonce and associated data shaped like the vault's parameter string
    // give every alteration case the same sealed starting point.
    Chave chave = chave_de("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    std::array<unsigned char, TAMANHO_NONCE> nonce{};
    std::string ad = "tavrel-account-recovery-cofre/1/argon2id/256/1/1/AAAAAAAAAAA=";
};

TEST_F(SeloAlterado, EmptyContentIsTheTagAlone) {
    const auto selado = selar_conteudo(chave, nonce, ad, {});
    // Sealing nothing still produces a tag, and opening that tag gives back empty content.
    EXPECT_EQ(selado.size(), TAMANHO_TAG);
    auto aberto = desselar_conteudo(chave, nonce, ad, selado);
    ASSERT_TRUE(aberto);
    EXPECT_TRUE(aberto->empty());
}

TEST_F(SeloAlterado, AnyChangeFailsAsWrongPassword) {
    const auto selado = selar_conteudo(chave, nonce, ad, bytes_de("{\"contas\":[]}"));
    // "{\"contas\":[]}" is 13 bytes, so the sealed result is 13 ciphertext bytes plus the tag.
    ASSERT_EQ(selado.size(), 13 + TAMANHO_TAG);

    auto ultimo = selado;
    ultimo.back() ^= 0x01;
    auto primeiro = selado;
    primeiro.front() ^= 0x80;
    auto nonce_outro = nonce;
    nonce_outro[23] ^= 0x01;
    Chave outra = chave.copia();
    outra.data()[0] ^= 0x01;

    // Input shorter than one tag, including empty input, cannot be authenticated. It is reported
    // as a wrong password, like any other failed check.
    const std::vector<unsigned char> curto(selado.begin(), selado.begin() + TAMANHO_TAG - 1);
    EXPECT_EQ(desselar_conteudo(chave, nonce, ad, curto).error(), ErroCofre::senha_errada());
    EXPECT_EQ(desselar_conteudo(chave, nonce, ad, {}).error(), ErroCofre::senha_errada());
    EXPECT_FALSE(desselar_conteudo(chave, nonce, ad, ultimo));
    EXPECT_FALSE(desselar_conteudo(chave, nonce, ad, primeiro));
    EXPECT_FALSE(desselar_conteudo(chave, nonce_outro, ad, selado));
    EXPECT_FALSE(desselar_conteudo(chave, nonce, ad + "=", selado));
    EXPECT_FALSE(desselar_conteudo(outra, nonce, ad, selado));
    // The unaltered input still opens, showing that each failure above came from its one change.
    EXPECT_TRUE(desselar_conteudo(chave, nonce, ad, selado));
}

TEST(Chave, MovingLeavesZerosBehind) {
    Chave a;
    a.data()[5] = 0x42;
    Chave b = std::move(a);
    EXPECT_EQ(b.data()[5], 0x42);
    // Reading `a` after the move is the point of the test, since the moved-from key must be all
    // zeros.
    for (unsigned char byte : a.bytes()) EXPECT_EQ(byte, 0);  // NOLINT(bugprone-use-after-move)
    // Copies are made only through copia, and the copy compares equal to its source.
    Chave c = b.copia();
    EXPECT_EQ(c, b);
}

}  // namespace
}  // namespace contas
