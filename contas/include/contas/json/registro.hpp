#pragma once
// Reading typed values out of a JSON tree: texts, numbers, lists, maps,
// variants and records, each refusing with the text the readers share
// ("invalid type: null, expected a string", "missing field `id`", ...).
//
// A record reader declares its fields in order and where each value goes:
//
//     Conta c;
//     auto r = json::Registro("Conta")
//                  .campo("id", c.id)
//                  .campo("provedor", c.provedor)
//                  .opcional("nome_servico", c.nome_servico)
//                  ...
//                  .ler(valor);
//
// `ler_em` overloads for a caller's own types (found by argument-dependent
// lookup) make lists and maps of them readable too.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contas/json/leitura.hpp"

namespace contas::json {

using Resultado = tl::expected<void, Erro>;

// What a value found is, for the "invalid type" texts: "null", "boolean `true`",
// "integer `7`", "floating point `1.5`", "a string" (never its content: it may
// be a secret), "sequence", "map".
std::string descrever(const Valor& v);

// "invalid type: <found>, expected <esperado>", at the value's position.
Erro erro_tipo(const Valor& achado, std::string_view esperado);
// "invalid value: <found>, expected <esperado>", at the value's position.
Erro erro_valor(const Valor& achado, std::string_view esperado);
// "invalid length <n>, expected <esperado>", at the value's position.
Erro erro_comprimento(const Valor& onde, std::size_t n, std::string_view esperado);

// Scalars; null is refused like any other wrong type.
[[nodiscard]] Resultado ler_em(const Valor& v, std::string& destino);  // expects "a string"
[[nodiscard]] Resultado ler_em(const Valor& v, bool& destino);         // expects "a boolean"
// Digits only: a sign, a fraction or an exponent ("-0", "1.0", "1e3") is refused.
[[nodiscard]] Resultado ler_em(const Valor& v, std::uint32_t& destino);  // expects "u32"
[[nodiscard]] Resultado ler_em(const Valor& v, std::uint64_t& destino);  // expects "u64"
// A string, or null for absent.
[[nodiscard]] Resultado ler_em(const Valor& v, std::optional<std::string>& destino);

// A JSON array, each element read into a T; expects "a sequence".
template <class T>
[[nodiscard]] Resultado ler_em(const Valor& v, std::vector<T>& destino);
// A JSON object keyed by text; a key given twice keeps the later value; expects "a map".
template <class T>
[[nodiscard]] Resultado ler_em(const Valor& v, std::map<std::string, T>& destino);

// A unit variant: a string naming one of `nomes`, or an object with exactly
// one member so named whose value is null. Gives the index in `nomes`.
[[nodiscard]] tl::expected<std::size_t, Erro> ler_variante(const Valor& v,
                                                           std::span<const std::string_view> nomes);

class Registro {
  public:
    using Leitor = std::function<Resultado(const Valor&)>;

    // `nome` names the record in messages: "struct <nome>".
    explicit Registro(std::string_view nome) : nome_(nome) {}

    // A required field.
    template <class T>
    requires(!std::invocable<T&, const Valor&>) Registro& campo(std::string_view nome, T& destino) {
        return campo(nome, Leitor([&destino](const Valor& v) { return ler_em(v, destino); }));
    }
    Registro& campo(std::string_view nome, Leitor leitor) {
        campos_.push_back({nome, true, std::move(leitor)});
        return *this;
    }
    // A field with a default: when absent, the destination keeps what it holds.
    template <class T>
    requires(!std::invocable<T&, const Valor&>) Registro& opcional(std::string_view nome,
                                                                   T& destino) {
        return opcional(nome, Leitor([&destino](const Valor& v) { return ler_em(v, destino); }));
    }
    Registro& opcional(std::string_view nome, Leitor leitor) {
        campos_.push_back({nome, false, std::move(leitor)});
        return *this;
    }

    // Reads the record from an object or from an array of its values in
    // declaration order; anything else expects "struct <nome>".
    // Object: names compared exactly, others skipped; a field given twice is
    // "duplicate field `x`"; the first required field missing in declaration
    // order is "missing field `x`".
    // Array: from one past the last required field up to all fields. Too short:
    // "invalid length i, expected struct <nome> with N elements" where i is the
    // first required field missing; too long: "invalid length n, expected fewer
    // elements in array".
    // Values are read in the order they stand; the first error ends the reading.
    [[nodiscard]] Resultado ler(const Valor& v) const;

  private:
    struct Campo {
        std::string_view nome;
        bool obrigatorio;
        Leitor ler;
    };
    std::string_view nome_;
    std::vector<Campo> campos_;
};

template <class T>
[[nodiscard]] Resultado ler_em(const Valor& v, std::vector<T>& destino) {
    if (!v.eh_lista()) return tl::unexpected(erro_tipo(v, "a sequence"));
    std::vector<T> lidos;
    lidos.reserve(v.itens.size());
    for (const Valor& item : v.itens) {
        T t{};
        if (auto r = ler_em(item, t); !r) return r;
        lidos.push_back(std::move(t));
    }
    destino = std::move(lidos);
    return {};
}

template <class T>
[[nodiscard]] Resultado ler_em(const Valor& v, std::map<std::string, T>& destino) {
    if (!v.eh_objeto()) return tl::unexpected(erro_tipo(v, "a map"));
    std::map<std::string, T> lidos;
    for (const Membro& m : v.membros) {
        T t{};
        if (auto r = ler_em(m.valor, t); !r) return r;
        lidos.insert_or_assign(m.nome, std::move(t));
    }
    destino = std::move(lidos);
    return {};
}

}  // namespace contas::json
