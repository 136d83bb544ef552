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
// start or after the entries it holds. `aberta`: the folder itself, kept open
// when asked (and it could be opened), for reaching what it holds; the caller
// closes it with fechar.
struct Listagem {
    std::vector<EntradaListada> entradas;
    int erro = 0;
    int aberta = -1;
};

// An entry as the system reaches it: by its whole path, or, while the folder
// that holds it is open (`pasta`), by its name from that folder, which spares
// looking the folders above it up again. The name is the end of the path, from
// byte `nome` on.
struct LocalEntrada {
    const std::string& caminho;
    int pasta = -1;
    std::size_t nome = 0;

    // What the system calls go by, relative to `pasta` when it is open.
    const char* para_o_sistema() const {
        return pasta >= 0 ? caminho.c_str() + nome : caminho.c_str();
    }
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
    [[nodiscard]] virtual tl::expected<InfoEntrada, int> examinar(const LocalEntrada& entrada,
                                                                  bool seguir_link) const = 0;
    // Without `seguir_link` a folder that has become a link is refused. With
    // `manter_aberta` the folder stays open in Listagem::aberta.
    [[nodiscard]] virtual Listagem listar(const LocalEntrada& pasta, bool seguir_link,
                                          bool manter_aberta) const = 0;
    // Opens a regular file for reading, never through a link at its last
    // component; anything else that stands at the path is refused. Gives the
    // open file and the size it has now.
    [[nodiscard]] virtual tl::expected<ArquivoAberto, int> abrir(
        const LocalEntrada& arquivo) const = 0;
    // Up to `n` bytes from `posicao`; 0 at the end of the file.
    [[nodiscard]] virtual tl::expected<std::size_t, int> ler(int arquivo, std::uint64_t posicao,
                                                             char* destino,
                                                             std::size_t n) const = 0;
    // Closes an open file or a folder kept open.
    virtual void fechar(int arquivo) const = 0;
};

// The running system's plain system calls.
const SistemaBusca& sistema_busca_real();

}  // namespace contas
