#pragma once
// One account kept in the vault, and its single JSON form.
#include <map>
#include <optional>
#include <string>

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

}  // namespace contas
