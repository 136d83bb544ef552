#include "contas/ficha/emergencia.hpp"

#include <algorithm>
#include <optional>

#include "contas/catalogo/provedores.hpp"
#include "contas/comum/utf8.hpp"

namespace contas {

namespace {

// Link kinds of the recovery address, the first one a service has.
constexpr std::array<std::string_view, 2> LINKS_RECUPERAR{"recuperar", "invadida"};

std::optional<std::string> endereco_de_recuperacao(CodigoIdioma idioma, const Conta& conta) {
    const Provedor* servico = servico_da_conta(idioma, conta);
    if (!servico) return std::nullopt;
    for (std::string_view tipo : LINKS_RECUPERAR) {
        auto it = servico->links.find(std::string(tipo));
        if (it != servico->links.end()) return it->second;
    }
    return std::nullopt;
}

std::string bloco_da_conta(CodigoIdioma idioma, const Conta& conta,
                           std::span<const CampoFicha> campos) {
    std::string html = "<div class=\"conta\"><h2>" + valor_html(nome_do_servico(idioma, conta)) +
                       " \u00b7 " + valor_html(conta.apelido) + "</h2><dl>";
    for (std::string_view id : CAMPOS_FOLHA) {
        auto campo = std::find_if(campos.begin(), campos.end(),
                                  [&](const CampoFicha& c) { return c.id == id; });
        if (campo == campos.end()) continue;
        auto valor = conta.ficha.find(std::string(id));
        if (valor == conta.ficha.end() || !utf8::preenchido(valor->second)) continue;
        html += "<dt>" + escapar_html(campo->titulo) + "</dt><dd class=\"mono\">" +
                valor_html(utf8::aparar(valor->second)) + "</dd>";
    }
    if (auto endereco = endereco_de_recuperacao(idioma, conta)) {
        html += "<dt>" + frase_html(idioma, "folha-recuperar") + "</dt><dd>" +
                valor_html(*endereco) + "</dd>";
    }
    html += "</dl></div>";
    return html;
}

}  // namespace

std::string montar_folha(CodigoIdioma idioma, std::span<const Conta> contas,
                         std::chrono::year_month_day hoje) {
    std::string html = cabecalho_html(idioma, texto(idioma, "folha-titulo"));
    html += "<h1>" + frase_html(idioma, "folha-titulo") + "</h1><p class=\"sub\">" +
            frase_html(idioma, "folha-sub", {{"data", formatar_data_idioma(idioma, hoje)}}) +
            "</p><div class=\"aviso\">" + frase_html(idioma, "folha-aviso") + "</div>";
    const auto& campos = campos_do_idioma(idioma);
    for (const Conta& conta : contas) html += bloco_da_conta(idioma, conta, campos);
    html += FIM_PAGINA;
    return html;
}

}  // namespace contas
