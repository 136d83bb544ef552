#include "app/idioma_inicial.hpp"

#include <optional>
#include <string_view>
#include <vector>

#include "contas/utf8.hpp"

namespace app {

namespace {

// The locale categories that name the language of messages, by precedence.
constexpr const char* VARIAVEIS_LOCALE[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

// "pt_PT.UTF-8@euro" names the language "pt_PT"; "C" and "POSIX" name none.
std::optional<std::string> idioma_de_locale(std::string_view nome) {
    nome = nome.substr(0, nome.find_first_of(".@"));
    if (nome.empty() || nome == "C" || nome == "POSIX") return std::nullopt;
    if (!contas::utf8::valido(nome)) return std::nullopt;
    return std::string(nome);
}

std::vector<std::string> preferidos(const contas::LerVariavel& ler) {
    std::vector<std::string> nomes;
    if (auto lista = ler("LANGUAGE")) {
        std::string_view resto = *lista;
        while (!resto.empty()) {
            auto fim = resto.find(':');
            nomes.emplace_back(resto.substr(0, fim));
            resto = fim == std::string_view::npos ? std::string_view{} : resto.substr(fim + 1);
        }
    }
    for (const char* variavel : VARIAVEIS_LOCALE) {
        auto valor = ler(variavel);
        if (valor && !valor->empty()) {
            nomes.push_back(*valor);
            break;
        }
    }
    return nomes;
}

}  // namespace

std::string texto_idioma_inicial(const contas::LerVariavel& ler) {
    if (auto proprio = ler(VARIAVEL_IDIOMA)) {
        if (contas::utf8::valido(*proprio) && contas::utf8::preenchido(*proprio)) return *proprio;
    }
    for (const std::string& nome : preferidos(ler)) {
        if (auto idioma = idioma_de_locale(nome)) return *idioma;
    }
    return {};
}

}  // namespace app
