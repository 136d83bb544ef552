#pragma once
// The nine languages the program speaks, the process-wide current language and
// the lookup of a message's text in a language.
#include <array>
#include <string>
#include <string_view>

#include "contas/fluent/valor.hpp"

namespace contas {

// Always one of the nine static code texts of IDIOMAS, never an owned copy;
// compared as exact, case-sensitive text.
using CodigoIdioma = std::string_view;

struct Idioma {
    CodigoIdioma codigo;
    std::string_view nome;  // the language's name in that language
};

// In the order every per-language table is built and the screens list them.
inline constexpr std::array<Idioma, 9> IDIOMAS{{
    {"pt-BR", "Português (Brasil)"},
    {"pt-PT", "Português (Portugal)"},
    {"en", "English"},
    {"es", "Español"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ar", "العربية"},
}};

// The language of a blank choice, and the one every lookup falls back to.
inline constexpr CodigoIdioma IDIOMA_PADRAO = IDIOMAS[0].codigo;

// Any text, empty included, reduced to one of the nine codes. Never fails.
CodigoIdioma normalizar_idioma(std::string_view texto);

// Normalises the text, makes it the current language and returns the code stored.
CodigoIdioma definir_idioma_atual(std::string_view texto);

// The current language; "pt-BR" until the first choice. Read by the shell's
// commands, once each: the search, the sheets and `dados` take the language
// as an argument, so one command's texts are all of one language.
CodigoIdioma idioma_atual();

using ArgumentosFrase = fluent::Argumentos;

// The message `chave` in the language `idioma` (taken exactly as passed: a code
// that is not one of the nine reads as "pt-BR"), formatted with the arguments.
// A message missing in the language falls back to "pt-BR", then to the key
// itself. Never fails and reports nothing.
std::string texto(std::string_view idioma, std::string_view chave,
                  const ArgumentosFrase& argumentos = {});

// `texto` in the current language.
std::string texto_atual(std::string_view chave, const ArgumentosFrase& argumentos = {});

// Whether that language's texts hold a message with this id.
bool existe_frase(std::string_view idioma, std::string_view chave);

}  // namespace contas
