#include "app/inicio/inicio.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/comandos/despachante.hpp"
#include "app/inicio/ajuste_janela.hpp"
#include "app/inicio/configuracao.hpp"
#include "app/inicio/idioma_inicial.hpp"
#include "app/inicio/thread_pilha.hpp"
#include "contas/cofre/selo.hpp"
#include "contas/idioma/idioma.hpp"

namespace app {
namespace {

constexpr int SAIDA_FATAL = 101;
constexpr std::string_view SEM_JANELA =
    "não foi possível abrir a janela do Tavrel Account Recovery";
constexpr std::string_view SEM_SODIUM = "libsodium could not start";
constexpr std::string_view SEM_THREAD = "unable to create thread with 8MiB stack";
constexpr std::string_view CONTEXTO_FALHOU =
    "the generated application context failed during creation";

[[noreturn]] void parar(const std::string& mensagem) {
    std::fprintf(stderr, "%s\n", mensagem.c_str());
    std::fflush(stderr);
    std::_Exit(SAIDA_FATAL);
}

}  // namespace

int iniciar(std::optional<plataforma::Automacao> automacao) {
    if (!contas::iniciar_sodium()) parar(std::string(SEM_SODIUM));
    contas::CodigoIdioma idioma =
        contas::definir_idioma_atual(texto_idioma_inicial(contas::ler_ambiente));

    std::optional<tl::expected<plataforma::Contexto, std::string>> contexto;
    auto thread = executar_com_pilha(PILHA_CONTEXTO, [&contexto] { contexto = thread_contexto(); });
    if (!thread) parar(std::string(SEM_THREAD) + ": " + thread.error());
    if (!contexto || !*contexto) {
        parar((contexto ? contexto->error() + "\n" : std::string()) + std::string(CONTEXTO_FALHOU));
    }

    // The page starts in its browser language and hands it to the back end; the
    // web view would take it from the C library, which may lack the desktop's
    // locale, so it gets the back end's start language instead.
    (*contexto)->idioma = std::string(idioma);
    auto aplicativo = plataforma::criar_aplicativo(std::move(**contexto), std::move(automacao));
    if (!aplicativo) parar(std::string(SEM_JANELA) + ": " + aplicativo.error());
    (*aplicativo)->definir_gancho_inicio(ajustar_janela);
    // Declared after the window, so that its jobs end before the window goes.
    Shell shell((*aplicativo)->emissor(), (*aplicativo)->abridor());
    (*aplicativo)->definir_manipulador(shell.manipulador());
    return (*aplicativo)->executar();
}

}  // namespace app
