#include "contas/cofre/sistema.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "comum/escrita.hpp"

namespace contas {

namespace {

constexpr std::size_t BLOCO_LEITURA = 64 * 1024;
// Anyone who can copy a vault file can try passwords on it offline: the vault,
// its temporary file, its backup and the folders made for them are the owner's.
constexpr mode_t MODO_ARQUIVO = 0600;
constexpr mode_t MODO_PASTA = 0700;
// As many links as the kernel itself follows in one path.
constexpr int SALTOS_MAXIMOS = 40;

// Closes on every way out; a failing close of a written file is an error.
class Descritor {
  public:
    explicit Descritor(int fd) : fd_(fd) {}
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    ~Descritor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valido() const { return fd_ >= 0; }
    int fechar() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

bool sem_substituir_recusado(int erro) {
    return erro == EINVAL || erro == ENOSYS || erro == EOPNOTSUPP;
}

bool sem_links(int erro) {
    return erro == EPERM || erro == EOPNOTSUPP || erro == ENOSYS;
}

// 0 for a regular file; EISDIR for a folder; ERRO_NAO_ARQUIVO for the rest.
int so_arquivo_regular(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return 0;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    return ERRO_NAO_ARQUIVO;
}

class SistemaReal final : public SistemaCofre {
  public:
    int aleatorio(std::span<unsigned char> destino) const override {
        std::size_t feito = 0;
        while (feito < destino.size()) {
            const ssize_t n = ::getrandom(destino.data() + feito, destino.size() - feito, 0);
            if (n < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            feito += static_cast<std::size_t>(n);
        }
        return 0;
    }

    std::tm hora_local() const override {
        const std::time_t agora = std::time(nullptr);
        std::tm local{};
        ::localtime_r(&agora, &local);
        return local;
    }

    tl::expected<std::string, int> ler(const std::filesystem::path& caminho) const override {
        // Looked at before opening, so that a device is never opened; opened
        // without blocking, so that a FIFO put there meanwhile cannot hang the
        // open; looked at again once open, since the entry may have changed.
        struct stat info {};
        if (::stat(caminho.c_str(), &info) != 0) return tl::unexpected(errno);
        if (int erro = so_arquivo_regular(info); erro != 0) return tl::unexpected(erro);
        Descritor fd(::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (!fd.valido()) return tl::unexpected(errno);
        if (::fstat(fd.get(), &info) != 0) return tl::unexpected(errno);
        if (int erro = so_arquivo_regular(info); erro != 0) return tl::unexpected(erro);
        std::string conteudo;
        for (;;) {
            const std::size_t antes = conteudo.size();
            conteudo.resize(antes + BLOCO_LEITURA);
            const ssize_t n = ::read(fd.get(), conteudo.data() + antes, BLOCO_LEITURA);
            if (n < 0) {
                conteudo.resize(antes);
                if (errno == EINTR) continue;
                return tl::unexpected(errno);
            }
            conteudo.resize(antes + static_cast<std::size_t>(n));
            if (n == 0) break;
        }
        return conteudo;
    }

    bool existe(const std::filesystem::path& caminho) const override {
        struct stat info {};
        return ::lstat(caminho.c_str(), &info) == 0;
    }

    tl::expected<std::filesystem::path, int> resolver_link(
        const std::filesystem::path& caminho) const override {
        std::filesystem::path atual = caminho;
        for (int saltos = 0; saltos <= SALTOS_MAXIMOS; ++saltos) {
            struct stat info {};
            // Whatever keeps the entry from being examined, the save's own
            // steps meet it again and report it.
            if (::lstat(atual.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return atual;
            std::error_code erro;
            std::filesystem::path alvo = std::filesystem::read_symlink(atual, erro);
            if (erro) return tl::unexpected(erro.value());
            atual = alvo.is_absolute() ? alvo : atual.parent_path() / alvo;
        }
        return tl::unexpected(ELOOP);
    }

    int criar_pastas(const std::filesystem::path& pasta) const override {
        return criar_pastas_com_modo(pasta, MODO_PASTA);
    }

    int escrever(const std::filesystem::path& caminho, std::string_view bytes) const override {
        Descritor fd(
            ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, MODO_ARQUIVO));
        if (!fd.valido()) return errno;
        // The umask only narrows a new file, and a file that was there keeps
        // its mode: set it outright, before anything is written.
        if (::fchmod(fd.get(), MODO_ARQUIVO) != 0) return errno;
        if (int erro = escrever_tudo(fd.get(), bytes); erro != 0) return erro;
        return fd.fechar();
    }

    int sincronizar(const std::filesystem::path& caminho) const override {
        Descritor fd(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC));
        if (!fd.valido()) return errno;
        if (::fsync(fd.get()) != 0) return errno;
        return fd.fechar();
    }

    int renomear(const std::filesystem::path& origem,
                 const std::filesystem::path& destino) const override {
        return ::rename(origem.c_str(), destino.c_str()) == 0 ? 0 : errno;
    }

    int renomear_sem_substituir(const std::filesystem::path& origem,
                                const std::filesystem::path& destino) const override {
        if (::renameat2(AT_FDCWD, origem.c_str(), AT_FDCWD, destino.c_str(), RENAME_NOREPLACE) ==
            0) {
            return 0;
        }
        if (!sem_substituir_recusado(errno)) return errno;
        // A hard link fails on an existing target just as atomically.
        if (::link(origem.c_str(), destino.c_str()) == 0) {
            ::unlink(origem.c_str());  // the vault is in place either way
            return 0;
        }
        if (!sem_links(errno)) return errno;
        // A file system with neither: the best left is a check just before.
        if (existe(destino)) return EEXIST;
        return renomear(origem, destino);
    }

    int remover(const std::filesystem::path& caminho) const override {
        return ::unlink(caminho.c_str()) == 0 ? 0 : errno;
    }
};

}  // namespace

const SistemaCofre& sistema_real() {
    static const SistemaReal sistema;
    return sistema;
}

}  // namespace contas
