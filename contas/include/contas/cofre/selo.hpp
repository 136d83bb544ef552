#pragma once
// XChaCha20-Poly1305 sealing of the vault content.
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "contas/cofre/erro.hpp"
#include "contas/comum/memoria_segura.hpp"

namespace contas {

inline constexpr std::size_t TAMANHO_NONCE = 24;
inline constexpr std::size_t TAMANHO_TAG = 16;

using Nonce = std::span<const unsigned char, TAMANHO_NONCE>;

// Readies libsodium (once; later calls only answer again). False when it
// cannot work: the program checks this at start and stops.
[[nodiscard]] bool iniciar_sodium();

// Ciphertext followed by the 16-byte tag.
std::vector<unsigned char> selar_conteudo(const Chave& chave, Nonce nonce,
                                          std::string_view dados_associados,
                                          std::span<const unsigned char> conteudo);

// The plain content, or `senha_errada` when it does not authenticate.
[[nodiscard]] tl::expected<BytesSeguros, ErroCofre> desselar_conteudo(
    const Chave& chave, Nonce nonce, std::string_view dados_associados,
    std::span<const unsigned char> selado);

}  // namespace contas
