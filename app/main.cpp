// Start-up: the language, the configuration built on a thread of its own, the
// window, the event loop. Command-line arguments mean nothing.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "ajuste_janela.hpp"
#include "app/despachante.hpp"
#include "configuracao.hpp"
#include "contas/idioma.hpp"
#include "idioma_inicial.hpp"
#include "plataforma/aplicativo.hpp"
#include "thread_pilha.hpp"

namespace {

constexpr int SAIDA_FATAL = 101;
constexpr std::string_view SEM_JANELA =
    "não foi possível abrir a janela do Tavrel Account Recovery";
constexpr std::string_view SEM_THREAD = "unable to create thread with 8MiB stack";
constexpr std::string_view CONTEXTO_FALHOU =
    "the generated application context failed during creation";

[[noreturn]] void parar(const std::string& mensagem) {
    std::fprintf(stderr, "%s\n", mensagem.c_str());
    std::fflush(stderr);
    std::_Exit(SAIDA_FATAL);
}

}  // namespace

int main() {
    contas::definir_idioma_atual(app::texto_idioma_inicial(contas::ler_ambiente));

    std::optional<tl::expected<app::plataforma::Contexto, std::string>> contexto;
    auto thread = app::executar_com_pilha(app::PILHA_CONTEXTO,
                                          [&contexto] { contexto = app::thread_contexto(); });
    if (!thread) parar(std::string(SEM_THREAD) + ": " + thread.error());
    if (!contexto || !*contexto) {
        parar((contexto ? contexto->error() + "\n" : std::string()) + std::string(CONTEXTO_FALHOU));
    }

    auto aplicativo = app::plataforma::criar_aplicativo(std::move(**contexto));
    if (!aplicativo) parar(std::string(SEM_JANELA) + ": " + aplicativo.error());
    (*aplicativo)->definir_gancho_inicio(app::ajustar_janela);
    // Declared after the window, so that its jobs end before the window goes.
    app::Shell shell((*aplicativo)->emissor(), (*aplicativo)->abridor());
    (*aplicativo)->definir_manipulador(shell.manipulador());
    return (*aplicativo)->executar();
}
