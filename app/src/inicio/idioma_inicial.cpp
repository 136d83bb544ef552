#include "app/inicio/idioma_inicial.hpp"

#include <string_view>

#include "contas/comum/utf8.hpp"

namespace app {
namespace {

std::optional<std::string> idioma_da_localidade(std::string_view entrada) {
    entrada = entrada.substr(0, entrada.find_first_of(".@"));
    if (entrada.empty() || entrada == "C" || entrada == "POSIX") return std::nullopt;
    if (!contas::utf8::valido(entrada)) return std::nullopt;
    return std::string(entrada);
}

}  // namespace

std::string texto_idioma_inicial(const contas::LerVariavel& ambiente) {
    if (auto proprio = ambiente(VARIAVEL_IDIOMA)) {
        if (contas::utf8::valido(*proprio) && contas::utf8::preenchido(*proprio)) return *proprio;
    }
    for (const char* nome : VARIAVEIS_LOCALIDADE) {
        auto valor = ambiente(nome);
        if (!valor) continue;
        std::string_view resto = *valor;
        while (true) {
            auto dois_pontos = resto.find(':');
            if (auto idioma = idioma_da_localidade(resto.substr(0, dois_pontos))) return *idioma;
            if (dois_pontos == std::string_view::npos) break;
            resto.remove_prefix(dois_pontos + 1);
        }
    }
    return {};
}

}  // namespace app
