#pragma once
// Test helpers for the sheets: the current language for one test, a scratch
// folder, whole-file reading and golden pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "cofre/apoio.hpp"
#include "contas/idioma/idioma.hpp"

namespace contas::teste_ficha {

// The sheets read the process-wide language: set it for one test, then put back.
class IdiomaDoTeste {
  public:
    explicit IdiomaDoTeste(std::string_view codigo) : antes_(idioma_atual()) {
        definir_idioma_atual(codigo);
    }
    IdiomaDoTeste(const IdiomaDoTeste&) = delete;
    IdiomaDoTeste& operator=(const IdiomaDoTeste&) = delete;
    ~IdiomaDoTeste() { definir_idioma_atual(antes_); }

  private:
    CodigoIdioma antes_;
};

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
