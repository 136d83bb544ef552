#pragma once
// The built web frontend as the executable carries it: every file Brotli
// compressed, placed by a minimal perfect hash made when the program is built,
// so that nothing is read, built or sorted at start.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace app::ativos {

struct Ativo {
    std::string_view chave;       // the path as the page asks for it: "/index.html", "/assets/..."
    std::string_view comprimido;  // the file's bytes, Brotli compressed
    std::size_t tamanho;          // of the plain bytes
    std::string_view politica;    // the whole policy header of an HTML page; empty for the others
};

// An asset with key K sits at ativos[hash_chave(K, deslocamentos[hash_chave(K, 0) %
// qtd_deslocamentos]) % qtd].
struct TabelaAtivos {
    const Ativo* ativos;
    std::size_t qtd;
    const std::uint64_t* deslocamentos;
    std::size_t qtd_deslocamentos;
};

// The asset with exactly this key (case counts), or nullptr.
const Ativo* procurar(const TabelaAtivos& tabela, std::string_view chave);

// The frontend of this build (generated).
extern const TabelaAtivos TABELA_ATIVOS;

}  // namespace app::ativos
