#pragma once
// Text helpers of the proof search, tuned for the sizes it reads: whole
// mailboxes of hundreds of megabytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace contas::provas_texto {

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

// The widest vector loop the searches and scans may use, in bytes (64, 32, 16;
// below 16, none): by default the widest the processor has. Each narrower loop
// also serves the tails the wider ones leave, and a machine without the wider
// registers runs only the narrower ones; narrowing lets the tests check every
// loop on any machine. Set it only while no search runs.
void limitar_vetores(unsigned largura);

}  // namespace contas::provas_texto
