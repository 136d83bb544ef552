#pragma once
// The JSON writer. Compact by default (no white space at all); the indented
// form puts one member or element per line, two spaces per level, ": " after
// a name, and leaves empty containers as {} and [].
//
// Strings: the quotation mark and the backslash get a backslash; U+0008,
// U+0009, U+000A, U+000C, U+000D are \b \t \n \f \r; other characters below
// U+0020 are \u00XX (lowercase hex); everything else is written as is.
// Bytes that are not valid UTF-8 (a Linux path may hold any) are written as
// U+FFFD, one per maximal ill-formed subpart. Nothing here throws or fails.
//
//     std::string s;
//     json::Escritor e(s);
//     e.abrir_objeto().membro("id", c.id).membro("ficha", c.ficha).fechar_objeto();
//
// `membro` and `valor` take texts, booleans, integers, std::optional (null
// when empty), std::vector (an array), std::map keyed by text (an object in
// ascending byte order of the keys), a json::Valor, and any type for which
// `escrever_json(Escritor&, const T&)` is found by argument-dependent lookup.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "contas/json/leitura.hpp"

namespace contas::json {

// The text as a JSON string, quotes included.
std::string texto_json(std::string_view texto);
// Appends the text as a JSON string, quotes included.
void acrescentar_texto_json(std::string& saida, std::string_view texto);

class Escritor;

template <class T>
concept EscrevivelPorAdl = requires(Escritor& e, const T& v) {
    escrever_json(e, v);
};

class Escritor {
  public:
    enum class Forma { compacta, indentada };

    explicit Escritor(std::string& saida, Forma forma = Forma::compacta)
        : saida_(saida), forma_(forma) {}

    Escritor& abrir_objeto();
    Escritor& fechar_objeto();
    Escritor& abrir_lista();
    Escritor& fechar_lista();
    // The name of the next member of the open object; its value follows.
    Escritor& chave(std::string_view nome);

    Escritor& nulo();
    Escritor& booleano(bool b);
    Escritor& texto(std::string_view s);
    Escritor& inteiro(std::uint64_t n);
    Escritor& inteiro_com_sinal(std::int64_t n);
    // Writes a parsed value back (numbers exactly as they were written).
    Escritor& valor_json(const Valor& v);

    template <class T>
    Escritor& valor(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            return booleano(v);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return texto(std::string_view(v));
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return inteiro_com_sinal(static_cast<std::int64_t>(v));
        } else if constexpr (std::is_integral_v<T>) {
            return inteiro(static_cast<std::uint64_t>(v));
        } else if constexpr (std::is_same_v<T, Valor>) {
            return valor_json(v);
        } else if constexpr (EscrevivelPorAdl<T>) {
            escrever_json(*this, v);
            return *this;
        } else {
            return valor_composto(v);
        }
    }

    template <class T>
    Escritor& membro(std::string_view nome, const T& v) {
        chave(nome);
        return valor(v);
    }

  private:
    template <class T>
    Escritor& valor_composto(const std::optional<T>& v) {
        return v ? valor(*v) : nulo();
    }
    template <class T>
    Escritor& valor_composto(const std::vector<T>& v) {
        abrir_lista();
        for (const T& item : v) valor(item);
        return fechar_lista();
    }
    template <class T, class C>
    Escritor& valor_composto(const std::map<std::string, T, C>& v) {
        static_assert(std::is_same_v<C, std::less<std::string>> || std::is_same_v<C, std::less<>>,
                      "maps are written in ascending byte order of their keys");
        abrir_objeto();
        for (const auto& [k, x] : v) membro(k, x);
        return fechar_objeto();
    }

    void antes_de_valor();
    void quebra_de_linha();

    struct Nivel {
        bool objeto;
        bool vazio = true;
    };
    std::string& saida_;
    Forma forma_;
    std::vector<Nivel> niveis_;
    bool depois_de_chave_ = false;
};

// A whole value as compact JSON text.
std::string escrever(const Valor& v);

}  // namespace contas::json
