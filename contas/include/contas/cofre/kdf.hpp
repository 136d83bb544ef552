#pragma once
// Argon2id key derivation from the vault password and the stored parameters.
#include <cstdint>
#include <string_view>

#include <tl/expected.hpp>

#include "contas/cofre/erro.hpp"
#include "contas/cofre/formato.hpp"
#include "contas/cofre/sistema.hpp"
#include "contas/comum/memoria_segura.hpp"

namespace contas {

inline constexpr std::string_view ALGORITMO_KDF = "argon2id";
inline constexpr std::uint32_t MEMORIA_MINIMA_KDF = 256;      // KiB
inline constexpr std::uint32_t MEMORIA_MAXIMA_KDF = 1048576;  // KiB, 1 GiB
inline constexpr std::uint32_t LANES_MAXIMAS_KDF = 16777215;
// Every vault this program makes uses 3 passes. A file is outside input: one
// asking for billions would keep a core busy for days before any answer.
inline constexpr std::uint32_t PASSES_MAXIMAS_KDF = 64;
inline constexpr std::size_t SAL_MINIMO_KDF = 8;
inline constexpr std::size_t TAMANHO_SAL_NOVO = 16;

// A fresh record: "argon2id", the given memory and passes, one lane and a new
// 16-byte salt. Fails only when the random source does (`disco`).
[[nodiscard]] tl::expected<Kdf, ErroCofre> kdf_novo(std::uint32_t m, std::uint32_t t,
                                                    const SistemaCofre& sistema = sistema_real());

// The 32-byte key, or `corrompido` for parameters outside what the format
// allows or above the bounds here (refused before any Argon2 work) and for a
// failed computation.
[[nodiscard]] tl::expected<Chave, ErroCofre> derivar_chave(const Kdf& kdf, std::string_view senha);

}  // namespace contas
