#pragma once
// Memory for secrets: the vault key and the plain content. Both are wiped with
// zeros over their whole extent before the memory goes back to the allocator,
// including the blocks a growing buffer leaves behind.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace contas {

void zerar_memoria(void* dados, std::size_t tamanho);

// Overwrites a text's whole buffer, spare capacity included (a moved-from
// short text keeps its bytes there), and leaves it empty.
void apagar_texto(std::string& texto);

// Wipes a secret text when the scope ends, however it ends.
class ApagarAoSair {
  public:
    explicit ApagarAoSair(std::string& texto) : texto_(texto) {}
    ~ApagarAoSair() { apagar_texto(texto_); }
    ApagarAoSair(const ApagarAoSair&) = delete;
    ApagarAoSair& operator=(const ApagarAoSair&) = delete;

  private:
    std::string& texto_;
};

// An allocator whose every released block is wiped first; a vector over it
// never leaves a copy of its bytes behind when it grows or dies.
template <class T>
struct AlocadorLimpo {
    using value_type = T;
    AlocadorLimpo() = default;
    template <class U>
    AlocadorLimpo(const AlocadorLimpo<U>&) noexcept {}
    T* allocate(std::size_t n) { return std::allocator<T>{}.allocate(n); }
    void deallocate(T* p, std::size_t n) noexcept {
        zerar_memoria(p, n * sizeof(T));
        std::allocator<T>{}.deallocate(p, n);
    }
    template <class U>
    bool operator==(const AlocadorLimpo<U>&) const noexcept {
        return true;
    }
};

// Bytes that may hold a secret (the vault content as JSON text).
using BytesSeguros = std::vector<unsigned char, AlocadorLimpo<unsigned char>>;

// The 32-byte vault key. It can be moved but not copied by accident: the
// only copy is the explicit `copia`, and every instance wipes itself on death.
class Chave {
  public:
    static constexpr std::size_t TAMANHO = 32;

    Chave() { bytes_.fill(0); }
    Chave(const Chave&) = delete;
    Chave& operator=(const Chave&) = delete;
    Chave(Chave&& outra) noexcept : bytes_(outra.bytes_) { outra.zerar(); }
    Chave& operator=(Chave&& outra) noexcept {
        if (this != &outra) {
            bytes_ = outra.bytes_;
            outra.zerar();
        }
        return *this;
    }
    ~Chave() { zerar(); }

    Chave copia() const {
        Chave c;
        c.bytes_ = bytes_;
        return c;
    }
    void zerar() noexcept { zerar_memoria(bytes_.data(), bytes_.size()); }
    unsigned char* data() noexcept { return bytes_.data(); }
    const unsigned char* data() const noexcept { return bytes_.data(); }
    static constexpr std::size_t size() noexcept { return TAMANHO; }
    std::span<const unsigned char, TAMANHO> bytes() const noexcept { return bytes_; }
    bool operator==(const Chave& outra) const noexcept;

  private:
    std::array<unsigned char, TAMANHO> bytes_;
};

}  // namespace contas
