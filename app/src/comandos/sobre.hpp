#pragma once
// What the screens learn at start: versions and default places.
#include <filesystem>
#include <string>

#include "contas/cofre/caminhos.hpp"

namespace app {

// USERPROFILE when set, even empty; else HOME; else "."; then "Documents".
// Whether the folder exists is not asked.
std::filesystem::path pasta_documentos(const contas::LerVariavel& ler);

// True only for something readable at the path that is not a folder.
bool arquivo_existe(const std::filesystem::path& caminho);

// The compact reply of `sobre`.
std::string sobre_json(const contas::LerVariavel& ler);

}  // namespace app
