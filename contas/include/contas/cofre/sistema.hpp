#pragma once
// Everything the vault asks of the operating system: files, the random
// source and the clock. Tests pass their own to make any step fail.
#include <ctime>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include <tl/expected.hpp>

namespace contas {

// What `ler` answers for an entry that is a FIFO, a socket, a device or any
// other thing that is neither a regular file nor a folder: no errno, since
// nothing failed, but no vault can be there.
inline constexpr int ERRO_NAO_ARQUIVO = -1;

// Failures are errno values (or ERRO_NAO_ARQUIVO); 0 is success.
class SistemaCofre {
  public:
    virtual ~SistemaCofre() = default;

    // Fills every byte from the system's cryptographic generator.
    [[nodiscard]] virtual int aleatorio(std::span<unsigned char> destino) const = 0;
    [[nodiscard]] virtual std::tm hora_local() const = 0;

    // The whole of a regular file, links followed. Never waits on what is not a
    // file: a folder gives EISDIR, anything else ERRO_NAO_ARQUIVO at once.
    [[nodiscard]] virtual tl::expected<std::string, int> ler(
        const std::filesystem::path& caminho) const = 0;
    // Whether an entry of any kind is at the path (its metadata can be read).
    [[nodiscard]] virtual bool existe(const std::filesystem::path& caminho) const = 0;
    // Where a save must write: the path itself, or when it is a symbolic link
    // the file its chain of links ends at (which need not exist yet).
    [[nodiscard]] virtual tl::expected<std::filesystem::path, int> resolver_link(
        const std::filesystem::path& caminho) const = 0;
    // Creates the folder and every missing folder above it, each readable by
    // its owner only.
    [[nodiscard]] virtual int criar_pastas(const std::filesystem::path& pasta) const = 0;
    // Creates or truncates the file, readable and writable by its owner only
    // whatever the umask or its former mode, and writes all the bytes.
    [[nodiscard]] virtual int escrever(const std::filesystem::path& caminho,
                                       std::string_view bytes) const = 0;
    // Flushes a file or a folder to the disk.
    [[nodiscard]] virtual int sincronizar(const std::filesystem::path& caminho) const = 0;
    // Renames over an existing target.
    [[nodiscard]] virtual int renomear(const std::filesystem::path& origem,
                                       const std::filesystem::path& destino) const = 0;
    // Renames only when nothing is at the target: EEXIST otherwise.
    [[nodiscard]] virtual int renomear_sem_substituir(
        const std::filesystem::path& origem, const std::filesystem::path& destino) const = 0;
    [[nodiscard]] virtual int remover(const std::filesystem::path& caminho) const = 0;
};

// The running system's: getrandom, localtime_r and plain system calls.
const SistemaCofre& sistema_real();

}  // namespace contas
