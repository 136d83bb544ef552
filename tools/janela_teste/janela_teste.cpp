// Test-only: the program's own window layer with a test page instead of the
// screens. The page's report is printed as one line "RELATO <json>".
// usage: janela_teste [dialogo]
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <sodium.h>

#include "app/ativos/hash_script.hpp"
#include "app/ativos/politica.hpp"
#include "app/plataforma/aplicativo.hpp"
#include "contas/comum/recursos.hpp"
#include "contas/json/escrita.hpp"

namespace contas::recursos {
// Only entry 0 is read below; its bytes become the script served at /teste.js.
extern const Recurso PAGINA_TESTE[];
extern const std::size_t PAGINA_TESTE_QTD;
}  // namespace contas::recursos

namespace {

using namespace app::plataforma;

constexpr std::string_view PAGINA =
    "<!doctype html><html lang=\"pt-BR\"><head><meta charset=\"UTF-8\">"
    "<title>janela de teste</title>"
    "<script type=\"module\" src=\"./teste.js\"></script></head>"
    "<body style=\"margin:0;background:#7c3aed;color:#fff\"><h1>teste</h1></body></html>";

}  // namespace

int main(int argc, char** argv) {
    std::string modo = argc > 1 ? argv[1] : "";
    if (sodium_init() < 0) return 1;
    std::string script(contas::recursos::PAGINA_TESTE[0].bytes);
    // The hash is taken from the same string that servir returns for /teste.js, so the policy sent
    // with the page names exactly the script it loads.
    std::string politica = app::ativos::politica_da_pagina(app::ativos::POLITICA_SEGURANCA,
                                                           {app::ativos::hash_script(script)}, {});
    Contexto c;
    c.programa = "tavrel-janela-teste";
    c.identificador = "com.tavrel.recovery.teste";
    c.nome = "janela de teste";
    c.janela.titulo = "janela de teste";
    c.janela.largura = 640;
    c.janela.altura = 400;
    c.janela.decorada = false;
    // Any path other than /teste.js gets the page with its policy, and the script reply carries an
    // empty third field.
    c.servir = [&](std::string_view caminho) -> tl::expected<RespostaRecurso, std::string> {
        if (caminho == "/teste.js") return RespostaRecurso{script, "text/javascript", ""};
        return RespostaRecurso{std::string(PAGINA), "text/html", politica};
    };
    c.permissoes.operacoes = {"event|listen", "event|unlisten", "window|close", "dialog|save"};

    auto aplicativo = criar_aplicativo(std::move(c));
    if (!aplicativo) {
        std::fprintf(stderr, "janela_teste: %s\n", aplicativo.error().c_str());
        // 101 marks a window layer that could not start, apart from the exit code 1 for libsodium
        // failing.
        return 101;
    }
    Emissor& emissor = (*aplicativo)->emissor();
    std::vector<std::thread> trabalhos;
    (*aplicativo)->definir_manipulador([&](Chamada chamada) {
        // Each call's arguments are written back to JSON once, and eco and relatar reuse that
        // text.
        std::string args;
        contas::json::Escritor(args).valor_json(chamada.args);
        if (chamada.comando == "modo") {
            chamada.resolver.aceitar(contas::json::texto_json(modo));
        } else if (chamada.comando == "eco") {
            // Settled from another thread: the reply must still reach the page.
            trabalhos.emplace_back([r = chamada.resolver, args] { r.aceitar(args); });
        } else if (chamada.comando == "recusar") {
            chamada.resolver.recusar(R"({"erro":"senha_errada"})");
        } else if (chamada.comando == "emitir") {
            trabalhos.emplace_back([&emissor] {
                // The event goes out from a worker thread while the call is accepted at once
                // below, so the page may see the reply and the event in either order.
                emissor.emitir("buscando", R"({"arquivos":26,"lidos":3,"atual":"/tmp/a.eml"})");
            });
            chamada.resolver.aceitar("null");
        } else if (chamada.comando == "relatar") {
            std::printf("RELATO %s\n", args.c_str());
            // Flushed at once, so a test reading standard output sees the report line without
            // waiting for exit.
            std::fflush(stdout);
            chamada.resolver.aceitar("null");
        } else {
            // false for unknown command names; true once a call has been settled or handed to a
            // thread.
            return false;
        }
        return true;
    });
    int codigo = (*aplicativo)->executar();
    // Workers hold the emitter and resolvers, so they are joined before the application is
    // destroyed.
    for (auto& t : trabalhos) t.join();
    return codigo;
}
