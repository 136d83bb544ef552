#include "contas/comum/memoria_segura.hpp"

#include <sodium.h>

namespace contas {

void zerar_memoria(void* dados, std::size_t tamanho) {
    if (dados != nullptr && tamanho > 0) sodium_memzero(dados, tamanho);
}

void apagar_texto(std::string& texto) {
    texto.resize(texto.capacity());
    zerar_memoria(texto.data(), texto.size());
    texto.clear();
}

bool Chave::operator==(const Chave& outra) const noexcept {
    return sodium_memcmp(bytes_.data(), outra.bytes_.data(), TAMANHO) == 0;
}

}  // namespace contas
