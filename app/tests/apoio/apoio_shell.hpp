/*
 * Gives the command tests a fixture that builds the services from a blank state, a recording
 * opener, a recording event sink and a work pool, and reaches the dispatcher through them.
 * `iniciar` wraps the JSON arguments in a call whose resolver fulfils a shared promise, so an
 * answer given later from a pool thread reaches the test through the future. `chamar` and
 * `esperar` block on that future for up to two minutes. The recorders keep what the code under
 * test did, for the test to read afterwards.
 */
#pragma once
// A shell without a window for the tests: it records what would be opened and
// every event, and waits for the answer of each call.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/comandos/despachante.hpp"
#include "contas/json/argumentos.hpp"

namespace app::teste {

// Keeps every target asked for, even when it then answers with the set failure text, so a test
// sees both the attempt and the refusal.
class AbridorGravado final : public plataforma::Abridor {
  public:
    tl::expected<void, std::string> abrir(std::string_view alvo) override {
        abertos.emplace_back(alvo);
        if (falha) return tl::unexpected(*falha);
        return {};
    }
    std::vector<std::string> abertos;
    std::optional<std::string> falha;
};

class EventosGravados final : public plataforma::Emissor {
  public:
    // Copies the hook under the lock and calls it only after the lock is released, so a hook that
    // blocks or throws leaves the mutex free for `copia` and for other emitters.
    void emitir(std::string_view nome, std::string dados) override {
        std::function<void(const std::string&)> gancho;
        {
            std::lock_guard trava(mutex);
            eventos.emplace_back(std::string(nome), dados);
            gancho = ao_emitir;
        }
        if (gancho) gancho(dados);
    }
    // Returns a snapshot taken under the lock, so a test can inspect events while searches are
    // still emitting.
    std::vector<std::pair<std::string, std::string>> copia() {
        std::lock_guard trava(mutex);
        return eventos;
    }
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> eventos;
    // Runs on the search's thread, outside the lock; may block it.
    std::function<void(const std::string&)> ao_emitir;
};

// `tratada` is false when the dispatcher did not take the command or when `esperar` timed out;
// `aceita` is empty then, so both `ok` and `erro` are false.
struct Resposta {
    bool tratada = false;
    std::optional<bool> aceita;
    std::string json;

    bool ok() const { return aceita == true; }
    bool erro() const { return aceita == false; }
};

inline std::string texto_json(std::string_view s) {
    return contas::json::texto_json(s);
}

class ShellTeste : public ::testing::Test {
  protected:
    // Starts a call; the future gives its answer whenever it settles.
    std::future<Resposta> iniciar(std::string comando, std::string_view args_json) {
        // On a parse failure the test is marked failed, but the call still goes out with a default
        // value as its body.
        auto corpo = contas::json::ler_argumentos(args_json);
        EXPECT_TRUE(corpo) << args_json;
        // Shared so that the promise outlives this frame: the resolver may run on another thread
        // after `iniciar` has returned.
        auto promessa = std::make_shared<std::promise<Resposta>>();
        auto futuro = promessa->get_future();
        plataforma::Resolvedor resolvedor([promessa](bool aceita, std::string json) {
            promessa->set_value(Resposta{true, aceita, std::move(json)});
        });
        plataforma::Chamada c{std::move(comando), corpo ? std::move(*corpo) : contas::json::Valor{},
                              resolvedor};
        // A command the dispatcher turns down gets an answer marked untreated here, so the future
        // still becomes ready.
        if (!despachar_comando(servicos, std::move(c))) {
            promessa->set_value(Resposta{false, std::nullopt, {}});
        }
        return futuro;
    }

    // Calls and waits for the answer.
    Resposta chamar(std::string comando, std::string_view args_json = "{}") {
        return esperar(iniciar(std::move(comando), args_json));
    }

    static Resposta esperar(std::future<Resposta> f) {
        // After 120 seconds without an answer, the test fails and gets an empty Resposta instead
        // of hanging.
        if (f.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
            ADD_FAILURE() << "no answer";
            return {};
        }
        return f.get();
    }

    // The services are given this lookup in place of the process environment, so a test sets
    // variables in the `ambiente` map.
    std::optional<std::string> ler_ambiente(const char* nome) {
        auto it = ambiente.find(nome);
        if (it == ambiente.end()) return std::nullopt;
        return it->second;
    }

    // A fresh folder for the test, removed afterwards.
    std::filesystem::path pasta_temporaria() {
        // Made once per test on first use, from a mkdtemp pattern; later calls give the same
        // folder.
        if (pasta_.empty()) {
            std::string modelo = (std::filesystem::temp_directory_path() / "shell-XXXXXX").string();
            pasta_ = ::mkdtemp(modelo.data());
        }
        return pasta_;
    }

    // Removal errors go into `ec` and are ignored, so a failed cleanup does not fail the test.
    void TearDown() override {
        if (!pasta_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(pasta_, ec);
        }
    }

    std::map<std::string, std::string> ambiente;
    contas::Estado estado;
    AbridorGravado abridor;
    EventosGravados eventos;
    // Declared after what the jobs use, so that it waits for them first.
    PoolTrabalho pool;
    // Built from references to the members above, so it must stay declared after `estado`, `pool`,
    // `eventos` and `abridor`.
    Servicos servicos{estado,
                      pool,
                      eventos,
                      abridor,
                      site_produto(),
                      [this](const char* n) { return ler_ambiente(n); },
                      &contas::sistema_real(),
                      contas::CustoKdf{256, 1}};

  private:
    std::filesystem::path pasta_;
};

}  // namespace app::teste
