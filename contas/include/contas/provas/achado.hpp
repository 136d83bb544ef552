#pragma once
// One finding of the proof search, its kinds, and its JSON forms: written in
// the search reply, read back from the screens as the findings of one account.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "contas/json/argumentos.hpp"
#include "contas/json/escrita.hpp"
#include "contas/json/leitura.hpp"
#include "contas/json/registro.hpp"

namespace contas {

// Declaration order is the order of the findings (see ordem_achados).
enum class TipoAchado { boas_vindas, recibo, seguranca, mensagem, arquivo };

inline constexpr std::array<std::string_view, 5> NOMES_TIPO_ACHADO = {
    "boas_vindas", "recibo", "seguranca", "mensagem", "arquivo"};

// The JSON string of a kind.
std::string_view nome_tipo(TipoAchado tipo);
// The message key that names a kind to people ("prova-boas-vindas" ...).
std::string_view chave_tipo(TipoAchado tipo);

struct Achado {
    std::string caminho;
    std::string nome;
    TipoAchado tipo = TipoAchado::arquivo;
    std::optional<std::string> provedor;
    std::optional<std::string> assunto;
    std::optional<std::string> de;
    std::optional<std::string> data;
    std::string termo;
    std::string trecho;

    bool operator==(const Achado&) const = default;
};

// Compact objects, nine members in declaration order, absent texts as null.
void escrever_json(json::Escritor& escritor, TipoAchado tipo);
void escrever_json(json::Escritor& escritor, const Achado& achado);

// A finding as the screens send it back: an object (other members skipped) or
// an array of the nine values.
[[nodiscard]] json::Resultado ler_em(const json::Valor& valor, TipoAchado& destino);
[[nodiscard]] json::Resultado ler_em(const json::Valor& valor, Achado& destino);

// The argument "provas" of a command: a list of findings, or the refusal text.
[[nodiscard]] tl::expected<std::vector<Achado>, std::string> ler_provas(
    const json::Argumentos& argumentos);

}  // namespace contas
