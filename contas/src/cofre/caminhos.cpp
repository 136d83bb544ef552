/*
 * Chooses where the vault file lives. An explicit path that is preenchido wins; otherwise the data
 * folder is built from APPDATA, XDG_CONFIG_HOME, HOME plus ".config", or the current folder, the
 * first variable found deciding, with the maker and product folders appended. The overloads taking
 * a LerVariavel let the environment be replaced, while the plain ones read the process environment
 * through getenv.
 */
#include "contas/cofre/caminhos.hpp"

#include <cstdlib>

#include "contas/comum/utf8.hpp"

namespace contas {

namespace {

// In the order they are asked; HOME stands for its ".config" folder.
constexpr const char* VARIAVEL_APPDATA = "APPDATA";
constexpr const char* VARIAVEL_XDG = "XDG_CONFIG_HOME";
constexpr const char* VARIAVEL_HOME = "HOME";
constexpr std::string_view PASTA_CONFIG = ".config";
constexpr std::string_view PASTA_ATUAL = ".";

}  // namespace

std::optional<std::string> ler_ambiente(const char* nome) {
    const char* valor = std::getenv(nome);
    if (valor == nullptr) return std::nullopt;
    return std::string(valor);
}

std::filesystem::path pasta_dados() {
    return pasta_dados(ler_ambiente);
}

// Only a missing variable falls through to the next one: with ler_ambiente, a variable set to an
// empty string still gives the base.
std::filesystem::path pasta_dados(const LerVariavel& ler) {
    std::filesystem::path base;
    if (auto appdata = ler(VARIAVEL_APPDATA)) {
        base = *appdata;
    } else if (auto xdg = ler(VARIAVEL_XDG)) {
        base = *xdg;
    } else if (auto home = ler(VARIAVEL_HOME)) {
        base = std::filesystem::path(*home) / PASTA_CONFIG;
    } else {
        base = PASTA_ATUAL;
    }
    return base / PASTA_FABRICANTE / PASTA_PRODUTO;
}

std::filesystem::path caminho_cofre(const std::optional<std::string>& caminho) {
    return caminho_cofre(caminho, ler_ambiente);
}

std::filesystem::path caminho_cofre(const std::optional<std::string>& caminho,
                                    const LerVariavel& ler) {
    // An absent path, or one that utf8::preenchido rejects, falls back to the default file in the
    // data folder.
    if (caminho && utf8::preenchido(*caminho)) return std::filesystem::path(*caminho);
    return pasta_dados(ler) / ARQUIVO_COFRE_PADRAO;
}

}  // namespace contas
