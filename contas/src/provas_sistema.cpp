#include "contas/provas_sistema.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace contas {

namespace {

// Reads grow the buffer by doubling from here when the size is not known.
constexpr std::size_t LEITURA_INICIAL = 64 * 1024;

TipoEntrada tipo_do_modo(mode_t modo) {
    if (S_ISDIR(modo)) return TipoEntrada::pasta;
    if (S_ISREG(modo)) return TipoEntrada::arquivo;
    if (S_ISLNK(modo)) return TipoEntrada::link;
    return TipoEntrada::outro;
}

TipoEntrada tipo_da_listagem(unsigned char d_type) {
    switch (d_type) {
        case DT_DIR:
            return TipoEntrada::pasta;
        case DT_REG:
            return TipoEntrada::arquivo;
        case DT_LNK:
            return TipoEntrada::link;
        case DT_UNKNOWN:
            return TipoEntrada::desconhecido;
        default:
            return TipoEntrada::outro;
    }
}

class Descritor {
  public:
    explicit Descritor(int fd) : fd_(fd) {}
    ~Descritor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

class SistemaBuscaReal final : public SistemaBusca {
  public:
    tl::expected<InfoEntrada, int> examinar(const std::string& caminho,
                                            bool seguir_link) const override {
        struct stat st;
        const int r = seguir_link ? ::stat(caminho.c_str(), &st) : ::lstat(caminho.c_str(), &st);
        if (r != 0) return tl::unexpected(errno);
        return InfoEntrada{tipo_do_modo(st.st_mode), static_cast<std::uint64_t>(st.st_size)};
    }

    Listagem listar(const std::string& pasta, bool seguir_link) const override {
        Listagem l;
        const int fd = ::open(pasta.c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC | (seguir_link ? 0 : O_NOFOLLOW));
        if (fd < 0) {
            l.erro = errno;
            return l;
        }
        DIR* d = ::fdopendir(fd);
        if (!d) {
            l.erro = errno;
            ::close(fd);
            return l;
        }
        try {
            for (;;) {
                errno = 0;
                const dirent* e = ::readdir(d);
                if (!e) {
                    l.erro = errno;
                    break;
                }
                if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
                l.entradas.push_back({e->d_name, tipo_da_listagem(e->d_type)});
            }
        } catch (const std::bad_alloc&) {
            l.erro = ENOMEM;
        }
        ::closedir(d);
        return l;
    }

    tl::expected<std::string, int> ler(const std::string& caminho,
                                       std::uint64_t maximo) const override {
        Descritor fd(
            ::open(caminho.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (fd.get() < 0) return tl::unexpected(errno);
        // Checked again on the open file: the entry may have changed since it was listed.
        struct stat st;
        if (::fstat(fd.get(), &st) != 0) return tl::unexpected(errno);
        if (!S_ISREG(st.st_mode)) return tl::unexpected(EINVAL);

        const std::uint64_t previsto = static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0));
        // One byte past the expected size, so that the end shows without a second buffer.
        std::size_t capacidade = static_cast<std::size_t>(
            std::min<std::uint64_t>(previsto > 0 ? previsto + 1 : LEITURA_INICIAL, maximo));
        std::string bytes;
        try {
            bytes.resize(capacidade);
            std::size_t lidos = 0;
            for (;;) {
                if (lidos == bytes.size()) {
                    if (lidos >= maximo) break;
                    bytes.resize(static_cast<std::size_t>(
                        std::min<std::uint64_t>(std::uint64_t{lidos} * 2 + 1, maximo)));
                }
                const ssize_t n = ::read(fd.get(), bytes.data() + lidos, bytes.size() - lidos);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    return tl::unexpected(errno);
                }
                if (n == 0) break;
                lidos += static_cast<std::size_t>(n);
            }
            bytes.resize(lidos);
        } catch (const std::bad_alloc&) {
            return tl::unexpected(ENOMEM);
        }
        return bytes;
    }
};

}  // namespace

const SistemaBusca& sistema_busca_real() {
    static const SistemaBuscaReal sistema;
    return sistema;
}

}  // namespace contas
