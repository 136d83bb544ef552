#include "app/plataforma/canal.hpp"

#include <map>
#include <utility>
#include <vector>

#include "app/plataforma/script_canal.hpp"
#include "contas/json/argumentos.hpp"
#include "contas/json/escrita.hpp"
#include "contas/json/registro.hpp"

namespace app::plataforma {

namespace json = contas::json;

// Read by argument-dependent lookup from the list of filters.
json::Resultado ler_em(const json::Valor& v, FiltroArquivos& destino) {
    return json::Registro("DialogFilter")
        .campo("name", destino.nome)
        .campo("extensions", destino.extensoes)
        .ler(v);
}

namespace {

constexpr std::string_view TIPO_COMANDO = "comando";
constexpr std::string_view TIPO_OPERACAO = "operacao";

struct Mensagem {
    std::string chave;
    std::uint64_t id = 0;
    std::string tipo;
    std::string nome;
    std::optional<std::string> args;
};

std::optional<Mensagem> ler_mensagem(std::string_view texto) {
    auto valor = json::ler(texto);
    if (!valor) return std::nullopt;
    Mensagem m;
    auto r = json::Registro("Mensagem")
                 .campo("chave", m.chave)
                 .campo("id", m.id)
                 .campo("tipo", m.tipo)
                 .campo("nome", m.nome)
                 .opcional("args", m.args)
                 .ler(*valor);
    if (!r) return std::nullopt;
    return m;
}

[[nodiscard]] tl::expected<OpcoesDialogo, std::string> ler_opcoes(const json::Argumentos& args) {
    auto valor = args.valor("options");
    if (!valor) return tl::unexpected(valor.error());
    OpcoesDialogo o;
    auto r = json::Registro("DialogOptions")
                 .opcional("title", o.titulo)
                 .opcional("multiple", o.multiplos)
                 .opcional("directory", o.pasta)
                 .opcional("defaultPath", o.caminho_padrao)
                 .opcional("filters", o.filtros)
                 .ler(**valor);
    if (!r) return tl::unexpected(args.recusa("options", r.error().texto()));
    return o;
}

// A dialog's answer: null when cancelled, a list for a several-path dialog,
// otherwise the one path.
std::string json_caminhos(const std::vector<std::string>& caminhos, bool lista) {
    if (caminhos.empty()) return "null";
    std::string s;
    json::Escritor e(s);
    if (lista) {
        e.valor(caminhos);
    } else {
        e.valor(caminhos.front());
    }
    return s;
}

}  // namespace

bool da_origem(std::string_view uri, std::string_view origem) {
    if (!uri.starts_with(origem)) return false;
    std::string_view resto = uri.substr(origem.size());
    return resto.empty() || resto.front() == '/' || resto.front() == '?' || resto.front() == '#';
}

struct Canal::Nucleo : std::enable_shared_from_this<Canal::Nucleo> {
    Configuracao configuracao;
    OperacoesJanela& janela;
    ExecutarScript executar;
    NoPrincipal no_principal;
    ManipuladorComandos manipulador;
    // Everything below is touched on the main thread only.
    std::uint64_t pagina = 0;
    std::uint64_t ultimo_ouvinte = 0;
    std::map<std::uint64_t, std::string> ouvintes;

    Nucleo(Configuracao c, OperacoesJanela& j, ExecutarScript e, NoPrincipal n)
        : configuracao(std::move(c)),
          janela(j),
          executar(std::move(e)),
          no_principal(std::move(n)) {}

    Resolvedor resolvedor(std::uint64_t id) {
        std::weak_ptr<Nucleo> fraco = weak_from_this();
        std::uint64_t pagina_da_chamada = pagina;
        NoPrincipal fila = no_principal;
        return Resolvedor([fraco, pagina_da_chamada, id, fila](bool aceito, std::string json) {
            // Even a call settled at once is answered from the queue, after the
            // message that carried it has been fully handled.
            fila([fraco, pagina_da_chamada, id, aceito, json = std::move(json)] {
                auto n = fraco.lock();
                if (!n || n->pagina != pagina_da_chamada) return;
                n->executar(script_resposta(id, aceito, json));
            });
        });
    }

    void comando(const Mensagem& m, const Resolvedor& r) {
        auto args = json::ler_argumentos(m.args.value_or("{}"));
        if (!args) {
            r.recusar_texto("invalid args for command `" + m.nome + "`: " + args.error().texto());
            return;
        }
        bool tomada = manipulador && manipulador(Chamada{m.nome, std::move(*args), r});
        if (!tomada) r.recusar_texto(texto_comando_inexistente(m.nome));
    }

    // One window operation: answers the call itself, now or later.
    using Fazer = void (*)(Nucleo& n, const json::Argumentos& args, const Resolvedor& r);
    struct Operacao {
        std::string_view nome;
        Fazer fazer;
    };
    static const Operacao OPERACOES[];

    // An operation of the window itself, answered once it has been asked.
    template <void (OperacoesJanela::*Metodo)()>
    static void na_janela(Nucleo& n, const json::Argumentos&, const Resolvedor& r) {
        (n.janela.*Metodo)();
        r.aceitar("null");
    }

    void operacao(const Mensagem& m, const Resolvedor& r);

    // A native dialog, answered when the person has chosen.
    template <TipoDialogo Tipo>
    static void dialogo(Nucleo& n, const json::Argumentos& args, const Resolvedor& r) {
        auto opcoes = ler_opcoes(args);
        if (!opcoes) return r.recusar_texto(opcoes.error());
        bool lista = Tipo == TipoDialogo::abrir && opcoes->multiplos;
        auto responder = [r, lista](std::vector<std::string> caminhos) {
            r.aceitar(json_caminhos(caminhos, lista));
        };
        if (Tipo == TipoDialogo::abrir) {
            n.janela.abrir_dialogo(*opcoes, responder);
        } else {
            n.janela.salvar_dialogo(*opcoes, responder);
        }
    }

    bool tem_ouvinte(std::string_view evento) const {
        for (const auto& [id, nome] : ouvintes) {
            if (nome == evento) return true;
        }
        return false;
    }
};

// Names are compared exactly, like the commands'.
const Canal::Nucleo::Operacao Canal::Nucleo::OPERACOES[] = {
    {"window|minimize", &Nucleo::na_janela<&OperacoesJanela::minimizar>},
    {"window|toggle_maximize", &Nucleo::na_janela<&OperacoesJanela::alternar_maximizar>},
    {"window|internal_toggle_maximize", &Nucleo::na_janela<&OperacoesJanela::alternar_maximizar>},
    {"window|close", &Nucleo::na_janela<&OperacoesJanela::fechar>},
    {"window|start_dragging", &Nucleo::na_janela<&OperacoesJanela::iniciar_arrasto>},
    {"event|listen",
     [](Nucleo& n, const json::Argumentos& args, const Resolvedor& r) {
         auto evento = args.texto("event");
         if (!evento) return r.recusar_texto(evento.error());
         n.ouvintes[++n.ultimo_ouvinte] = *evento;
         r.aceitar(std::to_string(n.ultimo_ouvinte));
     }},
    {"event|unlisten",
     [](Nucleo& n, const json::Argumentos& args, const Resolvedor& r) {
         auto id = args.ler<std::uint64_t>("id");
         if (!id) return r.recusar_texto(id.error());
         n.ouvintes.erase(*id);
         r.aceitar("null");
     }},
    {"dialog|open", &Nucleo::dialogo<TipoDialogo::abrir>},
    {"dialog|save", &Nucleo::dialogo<TipoDialogo::salvar>},
};

void Canal::Nucleo::operacao(const Mensagem& m, const Resolvedor& r) {
    const std::string& nome = m.nome;
    if (!configuracao.permissoes.permite(nome)) {
        r.recusar_texto(texto_nao_permitido(nome));
        return;
    }
    auto corpo = json::ler_argumentos(m.args.value_or("{}"));
    if (!corpo) {
        r.recusar_texto("invalid args for `" + nome + "`: " + corpo.error().texto());
        return;
    }
    json::Argumentos args(nome, *corpo);
    for (const Operacao& o : OPERACOES) {
        if (o.nome == nome) return o.fazer(*this, args, r);
    }
    r.recusar_texto(texto_nao_permitido(nome));
}

Canal::Canal(Configuracao configuracao, OperacoesJanela& janela, ExecutarScript executar,
             NoPrincipal no_principal)
    : nucleo_(std::make_shared<Nucleo>(std::move(configuracao), janela, std::move(executar),
                                       std::move(no_principal))) {}

Canal::~Canal() = default;

std::vector<std::string_view> Canal::operacoes() {
    std::vector<std::string_view> nomes;
    for (const Nucleo::Operacao& o : Nucleo::OPERACOES) nomes.push_back(o.nome);
    return nomes;
}

void Canal::definir_manipulador(ManipuladorComandos manipulador) {
    nucleo_->manipulador = std::move(manipulador);
}

void Canal::nova_pagina() {
    ++nucleo_->pagina;
    nucleo_->ouvintes.clear();
}

void Canal::receber(std::string_view uri_pagina, std::string_view mensagem) {
    if (!da_origem(uri_pagina, nucleo_->configuracao.origem)) return;
    auto m = ler_mensagem(mensagem);
    if (!m || m->chave != nucleo_->configuracao.chave) return;
    Resolvedor r = nucleo_->resolvedor(m->id);
    if (m->tipo == TIPO_COMANDO) {
        nucleo_->comando(*m, r);
    } else if (m->tipo == TIPO_OPERACAO) {
        nucleo_->operacao(*m, r);
    } else {
        r.recusar_texto("unknown call kind `" + m->tipo + "`");
    }
}

void Canal::emitir(std::string_view evento, std::string json) {
    std::weak_ptr<Nucleo> fraco = nucleo_;
    nucleo_->no_principal([fraco, evento = std::string(evento), json = std::move(json)] {
        auto n = fraco.lock();
        if (!n || !n->tem_ouvinte(evento)) return;
        n->executar(script_evento(evento, json));
    });
}

}  // namespace app::plataforma
