/*
 * Maps parsed JSON values onto typed C++ destinations, with error messages in the "invalid type:
 * …, expected …" wording and positions taken from the Valor. The ler_em overloads check one
 * value's type and write the destination only on success. ler_variante turns a string or a one-key
 * object into an index into a list of names. Registro::ler accepts either an object, matched by
 * field name, or a list, matched by field order, and passes each matched value to its Campo's
 * reader.
 */
#include "contas/json/registro.hpp"

#include <algorithm>
#include <charconv>

namespace contas::json {

namespace {

constexpr std::string_view ESPERA_TEXTO = "a string";
constexpr std::string_view ESPERA_BOOLEANO = "a boolean";
constexpr std::string_view ESPERA_U32 = "u32";
constexpr std::string_view ESPERA_U64 = "u64";
constexpr std::string_view ESPERA_UNIDADE = "unit";
constexpr std::string_view ESPERA_VARIANTE = "string or map";
constexpr std::string_view ESPERA_MAPA_UNICO = "map with a single key";
constexpr std::string_view ESPERA_MENOS = "fewer elements in array";

std::string entre_crases(std::string_view s) {
    return "`" + std::string(s) + "`";
}

// Digits only, so any negative number fails here.
bool inteiro_sem_sinal(std::string_view lexema) {
    return !lexema.empty() &&
           std::all_of(lexema.begin(), lexema.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool eh_inteiro(std::string_view lexema) {
    // "-0" reads as a floating-point zero, as the usual JSON libraries take it.
    if (lexema == "-0") return false;
    return lexema.find_first_of(".eE") == std::string_view::npos;
}

template <class N>
[[nodiscard]] Resultado ler_sem_sinal(const Valor& v, N& destino, std::string_view esperado) {
    // A fraction or exponent is a type error, while a sign or an out-of-range value is a value
    // error. For u32, "1.5" gives "invalid type: floating point `1.5`, expected u32", while "-5"
    // and "4294967296" give "invalid value".
    if (!v.eh_numero() || !eh_inteiro(v.texto)) return tl::unexpected(erro_tipo(v, esperado));
    if (!inteiro_sem_sinal(v.texto)) return tl::unexpected(erro_valor(v, esperado));
    N n{};
    const char* fim = v.texto.data() + v.texto.size();
    auto [p, ec] = std::from_chars(v.texto.data(), fim, n);
    // from_chars must consume the whole lexeme; destino is left untouched on any failure.
    if (ec != std::errc() || p != fim) return tl::unexpected(erro_valor(v, esperado));
    destino = n;
    return {};
}

std::string variante_desconhecida(std::string_view achado,
                                  std::span<const std::string_view> nomes) {
    // E.g. with names a, b and c the message ends "expected one of `a`, `b`, `c`", while two names
    // are joined with "or".
    std::string m = "unknown variant " + entre_crases(achado) + ", ";
    if (nomes.empty()) return m + "there are no variants";
    if (nomes.size() == 1) return m + "expected " + entre_crases(nomes[0]);
    if (nomes.size() == 2)
        return m + "expected " + entre_crases(nomes[0]) + " or " + entre_crases(nomes[1]);
    m += "expected one of ";
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (i) m += ", ";
        m += entre_crases(nomes[i]);
    }
    return m;
}

[[nodiscard]] tl::expected<std::size_t, Erro> indice_variante(
    const Valor& onde, std::string_view nome, std::span<const std::string_view> nomes) {
    auto it = std::find(nomes.begin(), nomes.end(), nome);
    if (it == nomes.end())
        return tl::unexpected(Erro{variante_desconhecida(nome, nomes), onde.posicao});
    return static_cast<std::size_t>(it - nomes.begin());
}

}  // namespace

std::string descrever(const Valor& v) {
    switch (v.tipo) {
        case Tipo::nulo:
            return "null";
        case Tipo::booleano:
            return v.booleano ? "boolean `true`" : "boolean `false`";
        case Tipo::numero:
            // eh_inteiro decides whether a number is called an integer or floating point, so "-0"
            // is described as floating point.
            return (eh_inteiro(v.texto) ? "integer " : "floating point ") + entre_crases(v.texto);
        case Tipo::texto:
            // A string's content is not quoted in the description.
            return "a string";
        case Tipo::lista:
            return "sequence";
        case Tipo::objeto:
            return "map";
    }
    return "value";
}

Erro erro_tipo(const Valor& achado, std::string_view esperado) {
    return {"invalid type: " + descrever(achado) + ", expected " + std::string(esperado),
            achado.posicao};
}

Erro erro_valor(const Valor& achado, std::string_view esperado) {
    return {"invalid value: " + descrever(achado) + ", expected " + std::string(esperado),
            achado.posicao};
}

Erro erro_comprimento(const Valor& onde, std::size_t n, std::string_view esperado) {
    // Placed at onde.fim, the end of the list, where the elements run out.
    return {"invalid length " + std::to_string(n) + ", expected " + std::string(esperado),
            onde.fim};
}

[[nodiscard]] Resultado ler_em(const Valor& v, std::string& destino) {
    if (!v.eh_texto()) return tl::unexpected(erro_tipo(v, ESPERA_TEXTO));
    destino = v.texto;
    return {};
}

[[nodiscard]] Resultado ler_em(const Valor& v, bool& destino) {
    if (!v.eh_booleano()) return tl::unexpected(erro_tipo(v, ESPERA_BOOLEANO));
    destino = v.booleano;
    return {};
}

[[nodiscard]] Resultado ler_em(const Valor& v, std::uint32_t& destino) {
    return ler_sem_sinal(v, destino, ESPERA_U32);
}

[[nodiscard]] Resultado ler_em(const Valor& v, std::uint64_t& destino) {
    return ler_sem_sinal(v, destino, ESPERA_U64);
}

[[nodiscard]] Resultado ler_em(const Valor& v, std::optional<std::string>& destino) {
    // null clears the optional; anything else must be a string.
    if (v.eh_nulo()) {
        destino.reset();
        return {};
    }
    if (!v.eh_texto()) return tl::unexpected(erro_tipo(v, ESPERA_TEXTO));
    destino = v.texto;
    return {};
}

tl::expected<std::size_t, Erro> ler_variante(const Valor& v,
                                             std::span<const std::string_view> nomes) {
    // A plain "name" or {"name": null} is accepted. The name is checked before the inner value, so
    // {"name": 1} then fails with expected unit, and {} or two keys fail as not a single-key map.
    if (v.eh_texto()) return indice_variante(v, v.texto, nomes);
    if (!v.eh_objeto()) return tl::unexpected(erro_tipo(v, ESPERA_VARIANTE));
    if (v.membros.size() != 1) return tl::unexpected(erro_valor(v, ESPERA_MAPA_UNICO));
    const Membro& m = v.membros.front();
    auto i = indice_variante(v, m.nome, nomes);
    if (!i) return i;
    if (!m.valor.eh_nulo()) return tl::unexpected(erro_tipo(m.valor, ESPERA_UNIDADE));
    return i;
}

[[nodiscard]] Resultado Registro::ler(const Valor& v) const {
    if (v.eh_objeto()) {
        // visto marks fields already read, to reject a field given twice and to find required
        // fields never given.
        std::vector<bool> visto(campos_.size(), false);
        for (const Membro& m : v.membros) {
            auto it = std::find_if(campos_.begin(), campos_.end(),
                                   [&](const Campo& c) { return c.nome == m.nome; });
            // Members whose names are not in campos_ are ignored.
            if (it == campos_.end()) continue;
            const auto i = static_cast<std::size_t>(it - campos_.begin());
            // Reached when v still holds a repeated name, which normalizar would have folded; the
            // error sits at the second occurrence.
            if (visto[i])
                return tl::unexpected(Erro{"duplicate field " + entre_crases(m.nome), m.posicao});
            visto[i] = true;
            // A field reader's error is returned at once and ends the read.
            if (auto r = it->ler(m.valor); !r) return r;
        }
        // A missing required field is reported at v.fim, the object's closing brace.
        for (std::size_t i = 0; i < campos_.size(); ++i)
            if (campos_[i].obrigatorio && !visto[i])
                return tl::unexpected(
                    Erro{"missing field " + entre_crases(campos_[i].nome), v.fim});
        return {};
    }
    if (v.eh_lista()) {
        const std::size_t n = v.itens.size();
        // Positional form: item i fills field i.
        for (std::size_t i = 0; i < std::min(n, campos_.size()); ++i)
            if (auto r = campos_[i].ler(v.itens[i]); !r) return r;
        // Stops at the first required field with no item and reports its index as the length. E.g.
        // with three required fields, the list [1, 2] gives "invalid length 2, expected struct
        // <nome_> with 3 elements".
        for (std::size_t i = n; i < campos_.size(); ++i)
            if (campos_[i].obrigatorio)
                return tl::unexpected(erro_comprimento(v, i,
                                                       "struct " + std::string(nome_) + " with " +
                                                           std::to_string(campos_.size()) +
                                                           " elements"));
        // Surplus items fail only after every field has been read.
        if (n > campos_.size()) return tl::unexpected(erro_comprimento(v, n, ESPERA_MENOS));
        return {};
    }
    // Any other type is refused, e.g. a string gives "invalid type: a string, expected struct
    // <nome_>".
    return tl::unexpected(erro_tipo(v, "struct " + std::string(nome_)));
}

}  // namespace contas::json
