#pragma once
// What the sheet writer asks of the operating system. Tests pass their own to
// make any step fail.
#include <filesystem>
#include <string_view>

#include <tl/expected.hpp>

namespace contas {

// Failures are errno values; 0 is success.
class SistemaFicha {
  public:
    virtual ~SistemaFicha() = default;

    // Creates the folder and every missing folder above it; an existing folder is fine.
    [[nodiscard]] virtual int criar_pastas(const std::filesystem::path& pasta) const = 0;
    // Creates a new file readable by its owner only and opens it for writing.
    // EEXIST when anything is already at the path, a dangling link included.
    [[nodiscard]] virtual tl::expected<int, int> criar_novo(
        const std::filesystem::path& caminho) const = 0;
    // Writes all the bytes.
    [[nodiscard]] virtual int escrever(int arquivo, std::string_view bytes) const = 0;
    [[nodiscard]] virtual int fechar(int arquivo) const = 0;
    [[nodiscard]] virtual int remover(const std::filesystem::path& caminho) const = 0;
};

// The running system's plain system calls.
const SistemaFicha& sistema_ficha_real();

}  // namespace contas
