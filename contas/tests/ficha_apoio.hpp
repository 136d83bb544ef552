#pragma once
// Test helpers for the sheets: the current language for one test, a scratch
// folder, whole-file reading and golden pages.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "contas/idioma.hpp"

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

class PastaTemporaria {
  public:
    PastaTemporaria() {
        std::string modelo = (std::filesystem::temp_directory_path() / "ficha-XXXXXX").string();
        caminho_ = ::mkdtemp(modelo.data());
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;
    ~PastaTemporaria() {
        std::error_code erro;
        std::filesystem::remove_all(caminho_, erro);
    }
    const std::filesystem::path& caminho() const { return caminho_; }
    std::filesystem::path operator/(std::string_view nome) const { return caminho_ / nome; }

  private:
    std::filesystem::path caminho_;
};

inline std::string ler_arquivo(const std::filesystem::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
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
