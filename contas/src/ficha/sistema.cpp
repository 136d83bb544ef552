/*
 * Real file-system back end for writing sheets. `sistema_ficha_real` hands out one shared
 * `SistemaFichaReal`, whose methods wrap POSIX calls. Each returns 0 on success or the `errno`
 * value on failure, except `criar_novo`, which returns the descriptor or the `errno`.
 */
#include "contas/ficha/sistema.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "comum/escrita.hpp"

namespace contas {

namespace {

namespace fs = std::filesystem;

// A sheet holds what a recovery form asks, secrets included.
constexpr mode_t MODO_FICHA = 0600;
constexpr mode_t MODO_PASTA = 0777;

class SistemaFichaReal final : public SistemaFicha {
  public:
    int criar_pastas(const fs::path& pasta) const override {
        return criar_pastas_com_modo(pasta, MODO_PASTA);
    }

    tl::expected<int, int> criar_novo(const fs::path& caminho) const override {
        // `O_EXCL` fails if the path exists and `O_NOFOLLOW` refuses a final symlink, so an
        // existing file is never opened or overwritten. Mode 0600 applies only to the newly
        // created file.
        int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        MODO_FICHA);
        if (fd < 0) return tl::unexpected(errno);
        return fd;
    }

    int escrever(int arquivo, std::string_view bytes) const override {
        return escrever_tudo(arquivo, bytes);
    }

    int fechar(int arquivo) const override { return ::close(arquivo) == 0 ? 0 : errno; }

    int remover(const fs::path& caminho) const override {
        return ::unlink(caminho.c_str()) == 0 ? 0 : errno;
    }
};

}  // namespace

const SistemaFicha& sistema_ficha_real() {
    // A function-local static, built once on the first call; its initialization is thread-safe in
    // C++11 and later.
    static const SistemaFichaReal sistema;
    return sistema;
}

}  // namespace contas
