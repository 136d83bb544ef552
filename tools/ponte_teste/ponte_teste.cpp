// Runs the shell's commands from standard input, one JSON call per line:
//   {"id": 1, "comando": "sobre", "args": {}}
// and writes one line per settled call, event and opening:
//   {"id":1,"ok":...}  {"id":1,"erro":...}
//   {"evento":"buscando","dados":{...}}  {"abrir":"..."}
// At the end of the input it waits for every call still running, then exits.
//
// With PONTE_TESTE_SEGURAR_BUSCA=1 a search stops after each progress event
// that names a file until the next `cancelar` has been dispatched, so that a
// test can cancel searches that are certainly still walking.
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>

#include "app/comandos/despachante.hpp"
#include "app/inicio/idioma_inicial.hpp"
#include "contas/cofre/selo.hpp"
#include "contas/comum/memoria_segura.hpp"
#include "contas/idioma/idioma.hpp"
#include "contas/json/argumentos.hpp"
#include "contas/json/escrita.hpp"
#include "contas/json/leitura.hpp"

namespace {

constexpr const char* VARIAVEL_SEGURAR = "PONTE_TESTE_SEGURAR_BUSCA";
constexpr int SAIDA_LINHA_RUIM = 2;

// One line at a time, whichever thread writes it.
class Saida {
  public:
    void linha(const std::string& texto) {
        std::lock_guard trava(mutex_);
        std::fwrite(texto.data(), 1, texto.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

  private:
    std::mutex mutex_;
};

// Calls not yet settled, and the `cancelar` calls dispatched so far.
class Contagem {
  public:
    void mais() {
        std::lock_guard trava(mutex_);
        ++pendentes_;
    }
    void menos() {
        std::lock_guard trava(mutex_);
        --pendentes_;
        mudou_.notify_all();
    }
    void esperar_sem_pendentes() {
        std::unique_lock trava(mutex_);
        mudou_.wait(trava, [this] { return pendentes_ == 0; });
    }
    void cancelamento() {
        std::lock_guard trava(mutex_);
        ++cancelamentos_;
        mudou_.notify_all();
    }
    void fim_da_entrada() {
        std::lock_guard trava(mutex_);
        fim_ = true;
        mudou_.notify_all();
    }
    long cancelamentos() {
        std::lock_guard trava(mutex_);
        return cancelamentos_;
    }
    // Waits for a `cancelar` beyond the `visto` first ones (or for the end of
    // the input).
    void esperar_cancelamento(long visto) {
        std::unique_lock trava(mutex_);
        mudou_.wait(trava, [&] { return cancelamentos_ != visto || fim_; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable mudou_;
    long pendentes_ = 0;
    long cancelamentos_ = 0;
    bool fim_ = false;
};

class EventosImpressos final : public app::plataforma::Emissor {
  public:
    EventosImpressos(Saida& saida, Contagem& contagem, bool segurar)
        : saida_(saida), contagem_(contagem), segurar_(segurar) {}
    void emitir(std::string_view nome, std::string dados) override {
        const bool segurar = segurar_ && dados.find("\"atual\":\"\"") == std::string::npos;
        // Counted before the line goes out: a `cancelar` sent by whoever reads
        // it must release this search, however soon it comes.
        const long visto = segurar ? contagem_.cancelamentos() : 0;
        saida_.linha("{\"evento\":" + contas::json::texto_json(nome) + ",\"dados\":" + dados + "}");
        if (segurar) contagem_.esperar_cancelamento(visto);
    }

  private:
    Saida& saida_;
    Contagem& contagem_;
    bool segurar_;
};

// Shows what would be opened and opens nothing.
class AbridorImpresso final : public app::plataforma::Abridor {
  public:
    explicit AbridorImpresso(Saida& saida) : saida_(saida) {}
    tl::expected<void, std::string> abrir(std::string_view alvo) override {
        saida_.linha("{\"abrir\":" + contas::json::texto_json(alvo) + "}");
        return {};
    }

  private:
    Saida& saida_;
};

std::string com_id(const contas::json::Valor& id, std::string_view chave, const std::string& json) {
    std::string l = "{\"id\":";
    contas::json::Escritor(l).valor_json(id);
    l += ",\"";
    l += chave;
    l += "\":";
    l += json;
    l += "}";
    return l;
}

}  // namespace

int main() {
    if (!contas::iniciar_sodium()) {
        std::cerr << "libsodium could not start\n";
        return 1;
    }
    contas::definir_idioma_atual(app::texto_idioma_inicial(contas::ler_ambiente));

    const char* segurar = std::getenv(VARIAVEL_SEGURAR);
    Saida saida;
    Contagem contagem;
    EventosImpressos eventos(saida, contagem, segurar && std::string_view(segurar) == "1");
    AbridorImpresso abridor(saida);
    contas::Estado estado;
    int codigo = 0;
    {
        app::PoolTrabalho pool;
        app::Servicos servicos{estado, pool, eventos, abridor};

        std::string linha;
        std::size_t numero = 0;
        while (std::getline(std::cin, linha)) {
            ++numero;
            if (linha.find_first_not_of(" \t\r") == std::string::npos) continue;
            auto lido = contas::json::ler_argumentos(linha);
            contas::apagar_texto(linha);  // it may carry a password
            const contas::json::Valor* id = lido ? lido->membro("id") : nullptr;
            const contas::json::Valor* comando = lido ? lido->membro("comando") : nullptr;
            if (!id || !id->eh_numero() || !comando || !comando->eh_texto()) {
                std::fprintf(stderr,
                             "ponte_teste: line %zu is not {\"id\":n,\"comando\":\"...\"}%s\n",
                             numero, lido ? "" : (": " + lido.error().texto()).c_str());
                codigo = SAIDA_LINHA_RUIM;
                continue;
            }
            contas::json::Valor corpo;
            corpo.tipo = contas::json::Tipo::objeto;
            for (auto& membro : lido->membros) {
                if (membro.nome == "args") corpo = std::move(membro.valor);
            }

            contagem.mais();
            app::plataforma::Resolvedor resolvedor(
                [&saida, &contagem, id = *id](bool aceito, std::string json) {
                    saida.linha(com_id(id, aceito ? "ok" : "erro", json));
                    contagem.menos();
                });
            const std::string nome = comando->texto;
            app::plataforma::Chamada chamada{nome, std::move(corpo), resolvedor};
            if (!app::despachar_comando(servicos, std::move(chamada))) {
                resolvedor.recusar_texto(app::plataforma::texto_comando_inexistente(nome));
            }
            if (nome == "cancelar") contagem.cancelamento();
        }
        contagem.fim_da_entrada();
        contagem.esperar_sem_pendentes();
    }
    return codigo;
}
