#pragma once
// A file's bytes to the text the search looks at.
#include <cstdint>
#include <string>

#include <tl/expected.hpp>

#include "contas/provas_sistema.hpp"

namespace contas {

enum class FalhaLeitura { grande_demais, erro };

// Reads the whole file when it holds at most `limite` bytes (one that grew past
// it since it was listed is grande_demais) and decodes it as UTF-8, each
// ill-formed sequence replaced by U+FFFD. Running out of memory is an error of
// this file alone.
tl::expected<std::string, FalhaLeitura> ler_texto(const SistemaBusca& sistema,
                                                  const std::string& caminho, std::uint64_t limite);

// The bytes as valid UTF-8; well-formed bytes are kept without a copy.
std::string texto_de_bytes(std::string bytes);

}  // namespace contas
