#pragma once
// The window operations the bridge carries out for the page.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app::plataforma {

struct FiltroArquivos {
    std::string nome;
    std::vector<std::string> extensoes;  // without the dot
};

enum class TipoDialogo { abrir, salvar };

struct OpcoesDialogo {
    std::optional<std::string> titulo;
    bool multiplos = false;
    bool pasta = false;
    std::optional<std::string> caminho_padrao;
    std::vector<FiltroArquivos> filtros;
};

class OperacoesJanela {
  public:
    // The chosen path or paths; empty when the dialog was cancelled.
    using RespostaDialogo = std::function<void(std::vector<std::string> caminhos)>;

    virtual ~OperacoesJanela() = default;
    virtual void minimizar() = 0;
    virtual void alternar_maximizar() = 0;
    virtual void fechar() = 0;
    // Moves the window with the pointer from the press that is in progress.
    virtual void iniciar_arrasto() = 0;
    // Both dialogs answer later, on the main thread, exactly once.
    virtual void abrir_dialogo(const OpcoesDialogo& opcoes, RespostaDialogo resposta) = 0;
    virtual void salvar_dialogo(const OpcoesDialogo& opcoes, RespostaDialogo resposta) = 0;
};

}  // namespace app::plataforma
