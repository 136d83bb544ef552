#pragma once
// The recovery sheet: one printable page about one account, to take to the
// service's official recovery form.
#include <array>
#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "contas/cofre/conta.hpp"
#include "contas/ficha/pagina.hpp"
#include "contas/provas/achado.hpp"

namespace contas {

struct LinkFicha {
    std::string_view tipo;   // link kind of the catalogue
    std::string_view chave;  // message key of its label
};

// The link kinds listed under "where to ask", in this order; other kinds are not shown.
inline constexpr std::array<LinkFicha, 8> LINKS_FICHA{{
    {"recuperar", "ficha-link-recuperar"},
    {"formulario", "ficha-link-formulario"},
    {"invadida", "ficha-link-invadida"},
    {"ajuda_recuperar", "ficha-link-ajuda-recuperar"},
    {"dicas", "ficha-link-dicas"},
    {"espera", "ficha-link-espera"},
    {"dois_fatores", "ficha-link-dois-fatores"},
    {"ajuda", "ficha-link-ajuda"},
}};

// The whole page in `idioma`. Secret field values are printed only with
// `com_segredos`; the findings are listed in the order given.
std::string montar_ficha(CodigoIdioma idioma, const Conta& conta, bool com_segredos,
                         std::span<const Achado> provas,
                         std::chrono::year_month_day hoje = hoje_local());

}  // namespace contas
