#include "contas/sistema_ficha.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "escrita.hpp"

namespace contas {

namespace {

namespace fs = std::filesystem;

// A sheet holds what a recovery form asks, secrets included.
constexpr mode_t MODO_FICHA = 0600;
constexpr mode_t MODO_PASTA = 0777;

bool eh_pasta(const fs::path& caminho) {
    struct stat st {};
    return ::stat(caminho.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class SistemaFichaReal final : public SistemaFicha {
  public:
    int criar_pastas(const fs::path& pasta) const override {
        // Walk up to the first entry that exists, then create downwards; a loop,
        // not recursion, so that a path of many parts cannot exhaust the stack.
        std::vector<fs::path> faltam;
        fs::path atual = pasta;
        while (!atual.empty()) {
            struct stat st {};
            if (::stat(atual.c_str(), &st) == 0) {
                // Something else stands there: creating the folder is what fails.
                if (!S_ISDIR(st.st_mode)) faltam.push_back(atual);
                break;
            }
            if (errno != ENOENT) return errno;
            faltam.push_back(atual);
            fs::path pai = atual.parent_path();
            if (pai == atual) break;
            atual = pai;
        }
        for (auto it = faltam.rbegin(); it != faltam.rend(); ++it) {
            if (::mkdir(it->c_str(), MODO_PASTA) != 0) {
                int erro = errno;
                // Made meanwhile, or the same folder reached again through a final "/".
                if (erro == EEXIST && eh_pasta(*it)) continue;
                return erro;
            }
        }
        return 0;
    }

    tl::expected<int, int> criar_novo(const fs::path& caminho) const override {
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
    static const SistemaFichaReal sistema;
    return sistema;
}

}  // namespace contas
