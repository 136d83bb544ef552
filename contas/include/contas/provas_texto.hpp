#pragma once
// Text helpers of the proof search, tuned for the sizes it reads: whole
// mailboxes of hundreds of megabytes.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace contas::provas_texto {

// The first occurrence of `agulha` in `texto` at or after `de`, or npos; linear
// in the length of both, whatever their content. An empty needle is found at `de`.
std::size_t achar(std::string_view texto, std::string_view agulha, std::size_t de = 0);

// Same result as utf8::minusculas (Unicode default full lower-casing of the whole
// text), but only the stretches that hold non-ASCII characters go through the
// full conversion. The text is cut only at ASCII white space, which no casing
// context (final sigma) crosses.
std::string minusculas(std::string_view texto);

// The first occurrence of a lower-case ASCII term where the text holds it with
// its ASCII letters in either case; bytes of 0x80 and above compare as
// themselves. npos when there is none.
std::size_t achar_sem_caixa(std::string_view texto, std::string_view termo);

// The only characters whose lower case holds ASCII without being ASCII: KELVIN
// SIGN (to "k") and LATIN CAPITAL LETTER I WITH DOT ABOVE (to "i" and a dot).
inline constexpr std::string_view KELVIN = "\xE2\x84\xAA";
inline constexpr std::string_view I_COM_PONTO = "\xC4\xB0";

// Whether some term may occur in minusculas() of the text these bytes decode
// to; false only when that is certain. Decided on the bytes as they are,
// ill-formed ones included, without decoding or lower-casing them: when every
// term is ASCII and neither character above is present, a term occurs in the
// lower-cased text exactly where the bytes hold it with ASCII letters in any
// case (decoding keeps ASCII bytes and turns no other byte into one).
bool pode_conter(std::string_view bytes, std::span<const std::string> termos);

// Whether every byte is below 0x80.
bool so_ascii(std::string_view texto);

// Whether the valid UTF-8 text is empty or only Unicode White_Space.
bool so_espacos(std::string_view texto);

// The scalar value that starts at byte `i` of valid UTF-8 text; `i` moves past it.
char32_t proximo_escalar(std::string_view texto, std::size_t& i);

}  // namespace contas::provas_texto
