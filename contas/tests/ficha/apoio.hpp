#pragma once
// Test helpers for the sheets: a scratch folder, whole-file reading and golden
// pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "cofre/apoio.hpp"
#include "contas/idioma/idioma.hpp"

namespace contas::teste_ficha {

using teste::PastaTemporaria;

inline std::string ler_arquivo(const std::filesystem::path& caminho) {
    return teste::ler_texto(caminho);
}

// Compares a page with its golden file byte for byte. On a difference the page
// is left beside the build for a diff, and the test fails naming both files.
inline void conferir_dourado(std::string_view nome, const std::string& pagina) {
    const auto dourado = std::filesystem::path(CONTAS_DADOS_TESTE) / "ficha" / nome;
    const std::string esperado = ler_arquivo(dourado);
    if (pagina == esperado) return;
    const auto obtido = std::filesystem::temp_directory_path() / ("obtido-" + std::string(nome));
    std::ofstream(obtido, std::ios::binary) << pagina;
    ADD_FAILURE() << "page differs from " << dourado << "; written to " << obtido;
}

}  // namespace contas::teste_ficha
