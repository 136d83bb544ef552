#include "contas/comum/base64.hpp"

#include <sodium.h>

namespace contas::base64 {

namespace {
constexpr int VARIANTE = sodium_base64_VARIANT_ORIGINAL;
}

std::string codificar(std::string_view bytes) {
    std::string saida(sodium_base64_encoded_len(bytes.size(), VARIANTE), '\0');
    sodium_bin2base64(saida.data(), saida.size(),
                      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), VARIANTE);
    saida.resize(saida.size() - 1);  // the terminating NUL
    return saida;
}

std::optional<std::string> decodificar(std::string_view texto) {
    std::string bytes(texto.size() / 4 * 3 + 3, '\0');
    std::size_t tamanho = 0;
    // No ignore set and no end pointer: white space, a stray "=" or anything
    // left after the padding makes the call fail. The return code decides;
    // the length is only meaningful after success.
    const int r =
        sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(),
                          texto.data(), texto.size(), nullptr, &tamanho, nullptr, VARIANTE);
    if (r != 0) return std::nullopt;
    bytes.resize(tamanho);
    // Only the canonical text of these bytes is accepted, which also refuses
    // non-zero leftover bits in the last character whatever the library does.
    if (codificar(bytes) != texto) return std::nullopt;
    return bytes;
}

}  // namespace contas::base64
