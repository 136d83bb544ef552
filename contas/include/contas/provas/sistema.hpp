#pragma once
// What the proof search asks of the file system: it only looks and reads.
// Tests pass their own to make a step fail or to count what was asked.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <tl/expected.hpp>

namespace contas {

enum class TipoEntrada : std::uint8_t { pasta, arquivo, link, outro, desconhecido };

struct InfoEntrada {
    TipoEntrada tipo = TipoEntrada::desconhecido;  // never desconhecido once examined
    std::uint64_t tamanho = 0;
};

struct EntradaListada {
    std::string nome;
    TipoEntrada tipo = TipoEntrada::desconhecido;  // as the listing tells, when it does
};

// A folder's entries in the order the file system gives them, "." and ".."
// left out. `erro` (an errno value) is set when the listing failed, at its
// start or after the entries it holds.
struct Listagem {
    std::vector<EntradaListada> entradas;
    int erro = 0;
};

struct ArquivoAberto {
    int arquivo = -1;
    std::uint64_t tamanho = 0;
};

// Paths are the file system's bytes. Failures are errno values.
class SistemaBusca {
  public:
    virtual ~SistemaBusca() = default;

    // The entry itself (a link is a link), or with `seguir_link` what it points to.
    [[nodiscard]] virtual tl::expected<InfoEntrada, int> examinar(const std::string& caminho,
                                                                  bool seguir_link) const = 0;
    // Without `seguir_link` a folder that has become a link is refused.
    [[nodiscard]] virtual Listagem listar(const std::string& pasta, bool seguir_link) const = 0;
    // Opens a regular file for reading, never through a link at its last
    // component; anything else that stands at the path is refused. Gives the
    // open file and the size it has now.
    [[nodiscard]] virtual tl::expected<ArquivoAberto, int> abrir(
        const std::string& caminho) const = 0;
    // Up to `n` bytes from `posicao`; 0 at the end of the file.
    [[nodiscard]] virtual tl::expected<std::size_t, int> ler(int arquivo, std::uint64_t posicao,
                                                             char* destino,
                                                             std::size_t n) const = 0;
    virtual void fechar(int arquivo) const = 0;
};

// The running system's plain system calls.
const SistemaBusca& sistema_busca_real();

}  // namespace contas
