#pragma once
// Encoded words of e-mail header values, and the snippet around a match.
#include <cstddef>
#include <string>
#include <string_view>

namespace contas {

// Bytes of text that a snippet takes on each side of a match.
inline constexpr std::size_t RAIO_TRECHO = 60;

// Decodes the MIME encoded words of one header value (valid UTF-8). Every word
// is read as UTF-8 whatever charset it names; a Base64 word that is not strict
// Base64 gives nothing; an incomplete word ends the decoding, leaving it and all
// that follows it as it stands.
std::string decodificar_cabecalho(std::string_view valor);

// The text around a match at byte `posicao` of `tamanho` bytes in valid UTF-8
// `texto`: RAIO_TRECHO bytes each side widened to whole characters, runs of
// white space collapsed to one space, "…" where the text was cut.
std::string trecho_em_volta(std::string_view texto, std::size_t posicao, std::size_t tamanho);

}  // namespace contas
