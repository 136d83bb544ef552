#pragma once
// The vault file: the envelope, the key-derivation record and the sealed
// content's plain form, with their exact text forms.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "contas/cofre/conta.hpp"
#include "contas/comum/memoria_segura.hpp"
#include "contas/json/leitura.hpp"
#include "contas/json/registro.hpp"

namespace contas {

inline constexpr std::string_view FORMATO_COFRE = "tavrel-account-recovery-cofre";
inline constexpr std::uint32_t VERSAO_COFRE = 1;

struct Kdf {
    std::string alg;
    std::uint32_t m = 0;
    std::uint32_t t = 0;
    std::uint32_t p = 0;
    std::string sal;  // kept as the Base64 text read or written, never re-encoded

    bool operator==(const Kdf&) const = default;
};

struct Conteudo {
    std::vector<Conta> contas;
    std::optional<std::string> declaracao_em;

    bool operator==(const Conteudo&) const = default;
};

struct Arquivo {
    std::string formato;
    std::uint32_t versao = 0;
    Kdf kdf;
    std::string nonce;  // Base64
    std::string dados;  // Base64 of ciphertext + tag

    bool operator==(const Arquivo&) const = default;
};

// The text bound to every seal, so that an edited parameter fails to open.
std::string dados_associados(const Kdf& kdf);

// Compact JSON of the content, in a buffer that wipes itself.
BytesSeguros escrever_conteudo(const Conteudo& conteudo);
[[nodiscard]] tl::expected<Conteudo, std::string> ler_conteudo(
    std::span<const unsigned char> bytes);

// The 13-line indented envelope, without a final line feed.
std::string escrever_arquivo(const Arquivo& arquivo);
// Any tag, version and nonce text is read: opening a vault checks them.
[[nodiscard]] tl::expected<Arquivo, std::string> ler_arquivo(std::string_view bytes);
[[nodiscard]] tl::expected<Kdf, json::Erro> ler_kdf(const json::Valor& kdf);

[[nodiscard]] json::Resultado ler_em(const json::Valor& valor, Kdf& destino);

}  // namespace contas
