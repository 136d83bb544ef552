#pragma once
// Text helpers shared by every module: trimming, lossy UTF-8 decoding,
// lower-casing and counting, all by Unicode's rules and never by the process locale.
#include <cstddef>
#include <string>
#include <string_view>

namespace contas::utf8 {

// One step of decoding: a scalar value, or (valido false, escalar U+FFFD) one
// maximal ill-formed subpart, as Unicode's "best practice" for U+FFFD counts it.
struct Passo {
    char32_t escalar;
    std::size_t bytes;  // at least 1 while `pos` is inside the text
    bool valido;
};
Passo proximo(std::string_view bytes, std::size_t pos);

// Whether the code point is one of Unicode's White_Space characters.
bool eh_espaco(char32_t c);

// Removes White_Space characters at both ends. The input is valid UTF-8.
std::string_view aparar(std::string_view texto);

// A value is filled when it is not empty after trimming.
inline bool preenchido(std::string_view texto) {
    return !aparar(texto).empty();
}

// Bytes to valid UTF-8: each maximal ill-formed subpart becomes one U+FFFD.
std::string decodificar(std::string_view bytes);

// Whether the bytes are well-formed UTF-8.
bool valido(std::string_view bytes);

// Unicode default full lower-casing (root locale), with an ASCII fast path.
std::string minusculas(std::string_view texto);

// Number of Unicode scalar values of valid UTF-8 text.
std::size_t contar_escalares(std::string_view texto);

}  // namespace contas::utf8
