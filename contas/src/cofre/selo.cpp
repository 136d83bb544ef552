/*
 * Seals and opens the vault content with libsodium's XChaCha20-Poly1305, which authenticates the
 * associated data along with the content. The static_asserts tie the program's nonce, tag and key
 * sizes to the library's constants, so a mismatch stops the build.
 */
#include "contas/cofre/selo.hpp"

#include <sodium.h>

namespace contas {

namespace {

const unsigned char* bytes_de(std::string_view texto) {
    return reinterpret_cast<const unsigned char*>(texto.data());
}

}  // namespace

bool iniciar_sodium() {
    // libsodium picks its implementations once; later calls only return.
    static const bool pronto = sodium_init() >= 0;
    return pronto;
}

static_assert(TAMANHO_NONCE == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(TAMANHO_TAG == crypto_aead_xchacha20poly1305_ietf_ABYTES);
static_assert(Chave::TAMANHO == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

std::vector<unsigned char> selar_conteudo(const Chave& chave, Nonce nonce,
                                          std::string_view dados_associados,
                                          std::span<const unsigned char> conteudo) {
    (void)iniciar_sodium();  // checked at the program's start
    // The sealed output is the content plus one tag; it is trimmed to the length libsodium
    // reports.
    std::vector<unsigned char> selado(conteudo.size() + TAMANHO_TAG);
    unsigned long long tamanho = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        selado.data(), &tamanho, conteudo.data(), conteudo.size(), bytes_de(dados_associados),
        dados_associados.size(), nullptr, nonce.data(), chave.data());
    selado.resize(static_cast<std::size_t>(tamanho));
    return selado;
}

tl::expected<BytesSeguros, ErroCofre> desselar_conteudo(const Chave& chave, Nonce nonce,
                                                        std::string_view dados_associados,
                                                        std::span<const unsigned char> selado) {
    (void)iniciar_sodium();  // checked at the program's start
    // Input shorter than a tag cannot hold one; it is reported as senha_errada like any failed
    // check, so a wrong password and altered data look the same to the caller.
    if (selado.size() < TAMANHO_TAG) return tl::unexpected(ErroCofre::senha_errada());
    // The opened content goes straight into BytesSeguros.
    BytesSeguros aberto(selado.size() - TAMANHO_TAG);
    unsigned long long tamanho = 0;
    // libsodium checks the tag in constant time before it decrypts anything.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            aberto.data(), &tamanho, nullptr, selado.data(), selado.size(),
            bytes_de(dados_associados), dados_associados.size(), nonce.data(), chave.data()) != 0) {
        return tl::unexpected(ErroCofre::senha_errada());
    }
    aberto.resize(static_cast<std::size_t>(tamanho));
    return aberto;
}

}  // namespace contas
