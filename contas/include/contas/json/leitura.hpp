#pragma once
// The strict JSON reader and its document tree.
//
// The tree keeps what a plain map would lose: members in the order written,
// a member name given twice (records refuse it, maps keep the later value),
// and where each value stands in the text, for error messages.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

namespace contas::json {

// Deeper nesting is refused rather than risk the stack on hostile input.
inline constexpr std::size_t PROFUNDIDADE_MAXIMA = 128;

// 1-based line; column counted in bytes from the line's start (0 before its first byte).
struct Posicao {
    std::size_t linha = 0;
    std::size_t coluna = 0;
    friend bool operator==(const Posicao&, const Posicao&) = default;
};

// A reading error. `mensagem` is the bare description ("missing field `id`");
// `texto()` adds " at line L column C" when the position is known.
struct Erro {
    std::string mensagem;
    std::optional<Posicao> posicao;

    std::string texto() const;
    friend bool operator==(const Erro&, const Erro&) = default;
};

enum class Tipo : std::uint8_t { nulo, booleano, numero, texto, lista, objeto };

struct Membro;

struct Valor {
    Tipo tipo = Tipo::nulo;
    bool booleano = false;
    // A string's decoded content (always valid UTF-8), or a number exactly as written.
    std::string texto;
    std::vector<Valor> itens;     // lista
    std::vector<Membro> membros;  // objeto, in document order, repeats kept
    Posicao posicao;              // of the value's first byte
    Posicao fim;                  // of its last byte (the closing bracket of a container)

    bool eh_nulo() const { return tipo == Tipo::nulo; }
    bool eh_booleano() const { return tipo == Tipo::booleano; }
    bool eh_numero() const { return tipo == Tipo::numero; }
    bool eh_texto() const { return tipo == Tipo::texto; }
    bool eh_lista() const { return tipo == Tipo::lista; }
    bool eh_objeto() const { return tipo == Tipo::objeto; }

    // The value of the last member of that name, or nullptr (also for a non-object).
    const Valor* membro(std::string_view nome) const;

    // Same content; positions are not compared.
    friend bool operator==(const Valor&, const Valor&);
};

struct Membro {
    std::string nome;
    Valor valor;
    Posicao posicao;  // of the name's opening quote

    // Same name and value; positions are not compared.
    friend bool operator==(const Membro&, const Membro&);
};

// Reads one JSON text: white space (space, tab, line feed, carriage return)
// may stand before and after the value, nothing else; a byte-order mark is
// refused; strings must be valid UTF-8 without raw control characters;
// nesting deeper than PROFUNDIDADE_MAXIMA is refused.
[[nodiscard]] tl::expected<Valor, Erro> ler(std::string_view texto);

}  // namespace contas::json
