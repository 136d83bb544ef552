/*
 * Converts accounts to and from JSON. Writing always emits all ten fields in a fixed order;
 * reading requires id, provedor and apelido and treats the rest as optional. Reading fills a
 * scratch account and copies it out only on success. conta_de_json takes an account from the
 * "conta" argument of a command, and ler_contas reads a whole JSON list of accounts.
 */
#include "contas/cofre/conta.hpp"

#include "contas/json/argumentos.hpp"

namespace contas {

namespace {

constexpr std::string_view NOME_REGISTRO = "Conta";
constexpr std::string_view ARGUMENTO_CONTA = "conta";

}  // namespace

void escrever_json(json::Escritor& e, const Conta& c) {
    e.abrir_objeto()
        .membro("id", c.id)
        .membro("provedor", c.provedor)
        .membro("nome_servico", c.nome_servico)
        .membro("apelido", c.apelido)
        .membro("ficha", c.ficha)
        .membro("checkup", c.checkup)
        .membro("revisado_em", c.revisado_em)
        .membro("notas", c.notas)
        .membro("criada_em", c.criada_em)
        .membro("atualizada_em", c.atualizada_em)
        .fechar_objeto();
}

void conta_para_json(const Conta& conta, std::string& saida) {
    json::Escritor e(saida);
    escrever_json(e, conta);
}

json::Resultado ler_em(const json::Valor& valor, Conta& destino) {
    // Nothing of a refused account reaches the caller.
    Conta lida;
    // Optional members missing from the JSON keep the default values of a fresh Conta.
    auto r = json::Registro(NOME_REGISTRO)
                 .campo("id", lida.id)
                 .campo("provedor", lida.provedor)
                 .opcional("nome_servico", lida.nome_servico)
                 .campo("apelido", lida.apelido)
                 .opcional("ficha", lida.ficha)
                 .opcional("checkup", lida.checkup)
                 .opcional("revisado_em", lida.revisado_em)
                 .opcional("notas", lida.notas)
                 .opcional("criada_em", lida.criada_em)
                 .opcional("atualizada_em", lida.atualizada_em)
                 .ler(valor);
    if (!r) return r;
    destino = std::move(lida);
    return {};
}

tl::expected<Conta, std::string> conta_de_json(std::string_view comando,
                                               const json::Valor& argumentos) {
    return json::Argumentos(comando, argumentos).ler<Conta>(ARGUMENTO_CONTA);
}

tl::expected<std::vector<Conta>, json::Erro> ler_contas(const json::Valor& contas) {
    std::vector<Conta> lidas;
    // One bad element fails the whole list; no partial list is returned.
    if (auto r = json::ler_em(contas, lidas); !r) return tl::unexpected(r.error());
    return lidas;
}

}  // namespace contas
