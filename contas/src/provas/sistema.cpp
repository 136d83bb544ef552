/*
 * Gives the search its real access to the file system through POSIX calls, behind the SistemaBusca
 * interface, as a single shared instance. Each path is resolved against the entry's open folder
 * handle, or against the working directory when that handle is negative. Failures come back as
 * errno values, either in tl::expected or in a listing's erro field. A file opened by abrir is
 * read by position with ler and has to be released with fechar.
 */
#include "contas/provas/sistema.hpp"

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

// Devices, pipes and sockets fall to outro, since only folders, regular files and links are told
// apart.
TipoEntrada tipo_do_modo(mode_t modo) {
    if (S_ISDIR(modo)) return TipoEntrada::pasta;
    if (S_ISREG(modo)) return TipoEntrada::arquivo;
    if (S_ISLNK(modo)) return TipoEntrada::link;
    return TipoEntrada::outro;
}

// Some file systems report DT_UNKNOWN for every entry, so it is kept apart from outro: the kind
// stays undecided rather than ruled out.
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

// O_CLOEXEC keeps the handle from passing into programs started by exec.
int abrir_em(const LocalEntrada& entrada, int modo) {
    return ::openat(entrada.pasta >= 0 ? entrada.pasta : AT_FDCWD, entrada.para_o_sistema(),
                    modo | O_CLOEXEC);
}

class SistemaBuscaReal final : public SistemaBusca {
  public:
    tl::expected<InfoEntrada, int> examinar(const LocalEntrada& entrada,
                                            bool seguir_link) const override {
        struct stat st;
        // With seguir_link false, a symbolic link is described as the link itself, not as its
        // target.
        if (::fstatat(entrada.pasta >= 0 ? entrada.pasta : AT_FDCWD, entrada.para_o_sistema(), &st,
                      seguir_link ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
            return tl::unexpected(errno);
        return InfoEntrada{tipo_do_modo(st.st_mode), static_cast<std::uint64_t>(st.st_size)};
    }

    Listagem listar(const LocalEntrada& pasta, bool seguir_link,
                    bool manter_aberta) const override {
        Listagem l;
        // O_DIRECTORY makes the open fail on anything but a folder, and O_NOFOLLOW makes it fail
        // when the folder is itself a link that is not to be followed.
        const int fd = abrir_em(pasta, O_RDONLY | O_DIRECTORY | (seguir_link ? 0 : O_NOFOLLOW));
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
        // The stream owns its handle: the folder kept open is another handle of
        // it, when the system grants one (-1 else: what it holds is then
        // reached by path).
        if (manter_aberta) l.aberta = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        try {
            for (;;) {
                // A null readdir means either the end or an error, and only errno tells them
                // apart, so it is cleared first; at a normal end erro stays 0.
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
            // Running out of memory stops the listing but keeps the entries gathered so far.
            l.erro = ENOMEM;
        }
        ::closedir(d);
        return l;
    }

    tl::expected<ArquivoAberto, int> abrir(const LocalEntrada& arquivo) const override {
        // O_NONBLOCK keeps the open from hanging on a pipe or device, which the check below then
        // rejects; O_NOCTTY keeps a terminal from becoming the controlling one.
        const int fd = abrir_em(arquivo, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) return tl::unexpected(errno);
        // Checked again on the open file: the entry may have changed since it was listed.
        struct stat st;
        int erro = 0;
        if (::fstat(fd, &st) != 0)
            erro = errno;
        else if (!S_ISREG(st.st_mode))
            erro = EINVAL;
        if (erro != 0) {
            ::close(fd);
            return tl::unexpected(erro);
        }
        // A negative size is reported as 0.
        return ArquivoAberto{fd, static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0))};
    }

    tl::expected<std::size_t, int> ler(int arquivo, std::uint64_t posicao, char* destino,
                                       std::size_t n) const override {
        for (;;) {
            // pread reads at the given offset without moving the file position; an interrupted
            // call (EINTR) is retried, and a short count or 0 at the end is returned as it is.
            const ssize_t r = ::pread(arquivo, destino, n, static_cast<off_t>(posicao));
            if (r >= 0) return static_cast<std::size_t>(r);
            if (errno != EINTR) return tl::unexpected(errno);
        }
    }

    void fechar(int arquivo) const override { ::close(arquivo); }
};

}  // namespace

const SistemaBusca& sistema_busca_real() {
    // Built once, on the first call.
    static const SistemaBuscaReal sistema;
    return sistema;
}

}  // namespace contas
