// What the page can send: request paths for the program's scheme and bridge
// messages of any shape. Neither may crash, hang or leave a call unanswered
// twice.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ativos/servir.hpp"
#include "app/plataforma/canal.hpp"

namespace {

using namespace app::plataforma;

struct JanelaMuda : OperacoesJanela {
    void minimizar() override {}
    void alternar_maximizar() override {}
    void fechar() override {}
    void iniciar_arrasto() override {}
    void abrir_dialogo(const OpcoesDialogo&, RespostaDialogo r) override { r({"/a", "/b"}); }
    void salvar_dialogo(const OpcoesDialogo&, RespostaDialogo r) override { r({}); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0) return 0;
    std::string_view texto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
    if (dados[0] % 2 == 0) {
        std::string caminho = app::ativos::caminho_do_pedido(texto);
        if (caminho.empty() || caminho.front() != '/') __builtin_trap();
        auto r = app::ativos::responder(app::ativos::TABELA_ATIVOS, texto);
        if (!r || r->corpo.empty() || r->tipo.empty()) __builtin_trap();
        return 0;
    }
    JanelaMuda janela;
    std::vector<std::function<void()>> fila;
    std::size_t scripts = 0;
    Canal canal(
        {"k", "tavrel://app",
         Permissoes{
             {"event|listen", "event|unlisten", "window|close", "dialog|open", "dialog|save"}}},
        janela, [&](std::string) { ++scripts; },
        [&](std::function<void()> f) { fila.push_back(std::move(f)); });
    canal.definir_manipulador([](Chamada c) {
        if (c.comando.size() % 2) return false;
        c.resolver.aceitar("null");
        c.resolver.recusar("null");
        return true;
    });
    canal.receber("tavrel://app/index.html", texto);
    for (std::size_t i = 0; i < fila.size(); ++i) fila[i]();
    // One message is answered at most once.
    if (scripts > 1) __builtin_trap();
    canal.emitir("buscando", std::string(texto));
    return 0;
}
