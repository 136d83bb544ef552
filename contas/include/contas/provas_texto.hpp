#pragma once
// Text helpers of the proof search, tuned for the sizes it reads: whole
// mailboxes of hundreds of megabytes.
#include <cstddef>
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

// Whether every byte is below 0x80.
bool so_ascii(std::string_view texto);

// Whether the valid UTF-8 text is empty or only Unicode White_Space.
bool so_espacos(std::string_view texto);

// The scalar value that starts at byte `i` of valid UTF-8 text; `i` moves past it.
char32_t proximo_escalar(std::string_view texto, std::size_t& i);

}  // namespace contas::provas_texto
