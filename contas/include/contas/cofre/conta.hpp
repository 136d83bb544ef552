#pragma once
// One account kept in the vault, and its single JSON form.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "contas/json/escrita.hpp"
#include "contas/json/leitura.hpp"
#include "contas/json/registro.hpp"

namespace contas {

struct Conta {
    std::string id;
    std::string provedor;
    std::optional<std::string> nome_servico;
    std::string apelido;
    std::map<std::string, std::string> ficha;  // sheet-field id -> text, byte order
    std::map<std::string, bool> checkup;       // check-up item id -> done
    std::optional<std::string> revisado_em;
    std::string notas;
    std::string criada_em;
    std::string atualizada_em;

    bool operator==(const Conta&) const = default;
};

// Appends the account as compact JSON, the ten members in declaration order.
void conta_para_json(const Conta& conta, std::string& saida);

// The command argument "conta" of an already parsed argument object (each
// name once, in byte order). On failure, the whole refusal text:
// "invalid args `conta` for command `<comando>`: <reason>".
[[nodiscard]] tl::expected<Conta, std::string> conta_de_json(std::string_view comando,
                                                             const json::Valor& argumentos);

// The "contas" array of the vault content, in document order; a field
// repeated within one account is an error.
[[nodiscard]] tl::expected<std::vector<Conta>, json::Erro> ler_contas(const json::Valor& contas);

// For the JSON layer's generic readers and writers (lists of accounts, views).
[[nodiscard]] json::Resultado ler_em(const json::Valor& valor, Conta& destino);
void escrever_json(json::Escritor& escritor, const Conta& conta);

}  // namespace contas
