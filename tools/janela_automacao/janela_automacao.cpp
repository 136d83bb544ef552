// Test-only: the real program (same start-up, shell, screens and window
// layer) whose window a WebDriver session may drive. The session matches it
// by the browser name "tavrel-account-recovery".
//
// TAVREL_TESTE_DIALOGOS, when set, answers the native dialogs in order instead
// of showing them: a JSON list whose items are null (cancelled), a path, or a
// list of paths. Unset, the dialogs show as in the program.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/inicio/configuracao.hpp"
#include "app/inicio/inicio.hpp"
#include "contas/json/leitura.hpp"

namespace {

constexpr const char* VARIAVEL_DIALOGOS = "TAVREL_TESTE_DIALOGOS";
constexpr int SAIDA_USO = 2;

using Respostas = std::vector<std::vector<std::string>>;

constexpr const char* ESCUTA_FALHAS = R"(
(() => {
  const f = window.__tavrelFalhas = [];
  addEventListener('securitypolicyviolation',
    (e) => f.push('policy: ' + e.violatedDirective + ' ' + e.blockedURI));
  addEventListener('error', (e) => f.push('error: ' + e.message));
  addEventListener('unhandledrejection', (e) => f.push('rejection: ' + String(e.reason)));
  const erro = console.error.bind(console);
  console.error = (...a) => { f.push('console: ' + a.map(String).join(' ')); erro(...a); };
})();
)";

std::optional<std::vector<std::string>> resposta(const contas::json::Valor& v) {
    if (v.eh_nulo()) return std::vector<std::string>{};
    if (v.eh_texto()) return std::vector<std::string>{v.texto};
    if (!v.eh_lista()) return std::nullopt;
    std::vector<std::string> caminhos;
    for (const auto& item : v.itens) {
        if (!item.eh_texto()) return std::nullopt;
        caminhos.push_back(item.texto);
    }
    return caminhos;
}

std::optional<Respostas> ler_respostas(const char* texto, std::string& erro) {
    auto valor = contas::json::ler(texto);
    if (!valor) {
        erro = valor.error().texto();
        return std::nullopt;
    }
    if (!valor->eh_lista()) {
        erro = "not a list";
        return std::nullopt;
    }
    Respostas respostas;
    for (const auto& item : valor->itens) {
        auto r = resposta(item);
        if (!r) {
            erro = "an answer is neither null, a path nor a list of paths";
            return std::nullopt;
        }
        respostas.push_back(std::move(*r));
    }
    return respostas;
}

}  // namespace

int main() {
    app::plataforma::Automacao automacao;
    automacao.nome_navegador = std::string(app::PROGRAMA);
    automacao.script_inicio = ESCUTA_FALHAS;
    if (const char* texto = std::getenv(VARIAVEL_DIALOGOS)) {
        std::string erro;
        automacao.respostas_dialogos = ler_respostas(texto, erro);
        if (!automacao.respostas_dialogos) {
            std::fprintf(stderr, "janela_automacao: %s: %s\n", VARIAVEL_DIALOGOS, erro.c_str());
            return SAIDA_USO;
        }
    }
    return app::iniciar(std::move(automacao));
}
