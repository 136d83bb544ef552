// Runs the shell's commands from standard input, one JSON call per line:
//   {"id": 1, "comando": "sobre", "args": {}}
// and writes one line per settled call, event and opening:
//   {"id":1,"ok":...}  {"id":1,"erro":...}
//   {"evento":"buscando","dados":{...}}  {"abrir":"..."}
// At the end of the input it waits for every call still running, then exits.
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>

#include "app/despachante.hpp"
#include "app/idioma_inicial.hpp"
#include "contas/idioma.hpp"
#include "contas/json.hpp"
#include "contas/json_argumentos.hpp"
#include "contas/json_escrita.hpp"
#include "contas/memoria_segura.hpp"

namespace {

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

class Pendentes {
  public:
    void mais() {
        std::lock_guard trava(mutex_);
        ++n_;
    }
    void menos() {
        std::lock_guard trava(mutex_);
        --n_;
        zerou_.notify_all();
    }
    void esperar_zero() {
        std::unique_lock trava(mutex_);
        zerou_.wait(trava, [this] { return n_ == 0; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable zerou_;
    long n_ = 0;
};

class EventosImpressos final : public app::EmissorEventos {
  public:
    explicit EventosImpressos(Saida& saida) : saida_(saida) {}
    void emitir(std::string_view nome, std::string dados) override {
        std::string l =
            "{\"evento\":" + contas::json::texto_json(nome) + ",\"dados\":" + dados + "}";
        saida_.linha(l);
    }

  private:
    Saida& saida_;
};

// Shows what would be opened and opens nothing.
class AbridorImpresso final : public app::Abridor {
  public:
    explicit AbridorImpresso(Saida& saida) : saida_(saida) {}
    tl::expected<void, std::string> abrir_no_explorador(std::string_view texto,
                                                        app::Alvo) override {
        saida_.linha("{\"abrir\":" + contas::json::texto_json(texto) + "}");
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
    contas::definir_idioma_atual(app::texto_idioma_inicial(app::ler_variavel_ambiente));

    Saida saida;
    Pendentes pendentes;
    EventosImpressos eventos(saida);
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
            // The line may carry a password: no copy of it outlives the parse.
            linha.resize(linha.capacity());
            contas::zerar_memoria(linha.data(), linha.size());
            linha.clear();
            const contas::json::Valor* id = lido ? lido->membro("id") : nullptr;
            const contas::json::Valor* comando = lido ? lido->membro("comando") : nullptr;
            if (!id || !id->eh_numero() || !comando || !comando->eh_texto()) {
                std::fprintf(stderr,
                             "ponte_teste: line %zu is not "
                             "{\"id\":n,\"comando\":\"...\",\"args\":{...}}%s%s\n",
                             numero, lido ? "" : ": ", lido ? "" : lido.error().texto().c_str());
                codigo = 2;
                continue;
            }
            contas::json::Valor corpo;
            corpo.tipo = contas::json::Tipo::objeto;
            for (auto& membro : lido->membros) {
                if (membro.nome == "args") corpo = std::move(membro.valor);
            }

            pendentes.mais();
            app::Responder responder = [&saida, &pendentes, id = *id](app::Desfecho d,
                                                                      std::string json) {
                saida.linha(com_id(id, d == app::Desfecho::resolvida ? "ok" : "erro", json));
                pendentes.menos();
            };
            std::string nome = comando->texto;
            if (!app::despachar_comando(servicos,
                                        app::Chamada(nome, std::move(corpo), responder))) {
                responder(app::Desfecho::rejeitada, app::recusa_sem_comando(nome));
            }
        }
        pendentes.esperar_zero();
    }
    return codigo;
}
