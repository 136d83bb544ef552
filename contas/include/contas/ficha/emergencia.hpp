#pragma once
// The emergency sheet: every account's recovery facts and backup codes on one
// page, to print and keep away from the computer.
#include <array>
#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "contas/cofre/conta.hpp"
#include "contas/ficha/pagina.hpp"

namespace contas {

// The sheet fields shown per account, in this order. The secret ones are printed
// in full: that is what this sheet is for.
inline constexpr std::array<std::string_view, 6> CAMPOS_FOLHA{
    "identificador",       "telefone_recuperacao", "email_recuperacao",
    "contato_recuperacao", "codigos_backup",       "chave_recuperacao",
};

// The whole page in `idioma`, one block per account in the order given.
std::string montar_folha(CodigoIdioma idioma, std::span<const Conta> contas,
                         std::chrono::year_month_day hoje = hoje_local());

}  // namespace contas
