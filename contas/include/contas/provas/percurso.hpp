#pragma once
// Which files a search looks at: a chosen path, then everything below it,
// depth first, never through a link.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contas/provas/sistema.hpp"

namespace contas {

// Folders below a chosen path whose whole subtree is passed over, compared
// with the folder's name lower-cased.
inline constexpr std::array<std::string_view, 5> PASTAS_IGNORADAS = {
    ".git", "windows", "$recycle.bin", "node_modules", "system volume information"};

struct EntradaPercurso {
    enum class Tipo : std::uint8_t { pasta, arquivo, link, outro, erro };
    Tipo tipo = Tipo::erro;
    std::string caminho;            // the chosen path joined with the names below it
    std::string_view nome() const;  // after the last "/"
    // A file's size when the walk had to examine it anyway.
    std::optional<std::uint64_t> tamanho;
    int erro = 0;  // errno of an error entry
    std::size_t profundidade = 0;
    // The open folder that holds the entry, until the walk goes on (-1: none).
    int pasta = -1;
    // The entry as the system reaches it, while `pasta` is open.
    LocalEntrada local() const { return {caminho, pasta, caminho.size() - nome().size()}; }
};

// Produces the chosen path itself, then each entry below it in pre-order: a
// folder's entries in listing order, a sub-folder's contents right after its
// own entry. A chosen path that is a link to a folder is entered; any other
// link is produced as a link and not entered. A chosen path that cannot be
// examined, a folder that cannot be listed and a listing that fails midway
// are produced as error entries, and the walk goes on.
class Percurso {
  public:
    Percurso(const SistemaBusca& sistema, std::string raiz);
    ~Percurso();
    Percurso(const Percurso&) = delete;
    Percurso& operator=(const Percurso&) = delete;

    // The next entry, or none at the end.
    std::optional<EntradaPercurso> proxima();

  private:
    struct Nivel {
        std::string pasta;
        bool listada = false;
        bool seguir_link = false;
        Listagem listagem;
        std::size_t indice = 0;
    };
    std::optional<EntradaPercurso> entrada_da_raiz();
    void listar(std::size_t nivel);
    void sair();

    const SistemaBusca& sistema_;
    std::string raiz_;
    bool raiz_feita_ = false;
    std::vector<Nivel> pilha_;
    std::size_t abertas_ = 0;  // folders of the stack kept open
};

// Folders of one walk kept open at once, the deepest levels of a very deep
// tree being reached by their whole paths.
inline constexpr std::size_t PASTAS_ABERTAS = 64;

// Joins a folder path and a name with one "/".
std::string juntar_caminho(std::string_view pasta, std::string_view nome);

}  // namespace contas
