#pragma once
// The bodies of the commands that derive keys: create, open and re-key. They
// run on a blocking worker and lock the open-vault slot themselves.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <tl/expected.hpp>

#include "contas/cofre/erro.hpp"
#include "contas/cofre/estado.hpp"
#include "contas/cofre/sistema.hpp"
#include "contas/cofre/vista.hpp"

namespace contas {

inline constexpr std::size_t MINIMO_SENHA = 10;             // Unicode scalar values
inline constexpr std::uint32_t MEMORIA_COFRE_NOVO = 65536;  // KiB
inline constexpr std::uint32_t PASSAGENS_COFRE_NOVO = 3;

// Argon2 cost of a new vault; tests use cheaper ones.
struct CustoKdf {
    std::uint32_t m = MEMORIA_COFRE_NOVO;
    std::uint32_t t = PASSAGENS_COFRE_NOVO;
};

[[nodiscard]] tl::expected<VistaCofre, ErroCofre> tarefa_cofre_criar(
    CofreAberto cofre_aberto, std::string senha, bool declaracao,
    std::optional<std::string> caminho, const SistemaCofre& sistema = sistema_real(),
    CustoKdf custo = {});

[[nodiscard]] tl::expected<VistaCofre, ErroCofre> tarefa_cofre_abrir(
    CofreAberto cofre_aberto, std::string senha, std::optional<std::string> caminho,
    const SistemaCofre& sistema = sistema_real());

[[nodiscard]] tl::expected<void, ErroCofre> tarefa_cofre_trocar_senha(
    CofreAberto cofre_aberto, std::string atual, std::string nova,
    const SistemaCofre& sistema = sistema_real());

}  // namespace contas
