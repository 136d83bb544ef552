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

// Failures are errno values; 0 is success.
class SistemaCofre {
  public:
    virtual ~SistemaCofre() = default;

    // Fills every byte from the system's cryptographic generator.
    virtual int aleatorio(std::span<unsigned char> destino) const = 0;
    virtual std::tm hora_local() const = 0;

    virtual tl::expected<std::string, int> ler(const std::filesystem::path& caminho) const = 0;
    // Whether an entry of any kind is at the path (its metadata can be read).
    virtual bool existe(const std::filesystem::path& caminho) const = 0;
    // Creates the folder and every missing folder above it.
    virtual int criar_pastas(const std::filesystem::path& pasta) const = 0;
    // Creates or truncates the file and writes all the bytes.
    virtual int escrever(const std::filesystem::path& caminho, std::string_view bytes) const = 0;
    // Flushes a file or a folder to the disk.
    virtual int sincronizar(const std::filesystem::path& caminho) const = 0;
    virtual int copiar(const std::filesystem::path& origem,
                       const std::filesystem::path& destino) const = 0;
    // Renames over an existing target.
    virtual int renomear(const std::filesystem::path& origem,
                         const std::filesystem::path& destino) const = 0;
    // Renames only when nothing is at the target: EEXIST otherwise.
    virtual int renomear_sem_substituir(const std::filesystem::path& origem,
                                        const std::filesystem::path& destino) const = 0;
    virtual int remover(const std::filesystem::path& caminho) const = 0;
};

// The running system's: getrandom, localtime_r and plain system calls.
const SistemaCofre& sistema_real();

}  // namespace contas
