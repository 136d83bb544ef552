#include "app/comandos/despachante.hpp"

#include <string>

#include "comandos/comandos.hpp"
#include "contas/json/argumentos.hpp"
#include "contas/json/escrita.hpp"

namespace app {

namespace {

constexpr std::string_view SITE_PRODUTO = TAVREL_SITE;

using Corpo = void (*)(Servicos&, plataforma::Chamada);

struct Comando {
    std::string_view nome;
    Corpo corpo;
};

// Names are compared exactly: no case folding, no trimming, no prefixes.
constexpr Comando COMANDOS[] = {
    {"sobre", comandos::sobre},
    {"dados", comandos::dados},
    {"abrir", comandos::abrir},
    {"cancelar", comandos::cancelar},
    {"abrir_link", comandos::abrir_link},
    {"cofre_criar", comandos::cofre_criar},
    {"cofre_abrir", comandos::cofre_abrir},
    {"cofre_fechar", comandos::cofre_fechar},
    {"conta_salvar", comandos::conta_salvar},
    {"ficha_gravar", comandos::ficha_gravar},
    {"folha_gravar", comandos::folha_gravar},
    {"conta_remover", comandos::conta_remover},
    {"buscar_provas", comandos::buscar_provas},
    {"cofre_declarar", comandos::cofre_declarar},
    {"definir_idioma", comandos::definir_idioma},
    {"conta_adicionar", comandos::conta_adicionar},
    {"cofre_trocar_senha", comandos::cofre_trocar_senha},
};

}  // namespace

std::string_view site_produto() {
    return SITE_PRODUTO;
}

bool despachar_comando(Servicos& servicos, plataforma::Chamada chamada) {
    for (const Comando& comando : COMANDOS) {
        if (comando.nome != chamada.comando) continue;
        // The argument readers rely on one member per name, in byte order.
        chamada.args = contas::json::normalizar(std::move(chamada.args));
        comando.corpo(servicos, std::move(chamada));
        return true;
    }
    return false;
}

}  // namespace app
