// The proof search's fast UTF-8 check and the plain one give the same answer
// for any bytes, and the text view of valid bytes is the bytes themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "contas/comum/utf8.hpp"
#include "contas/provas/leitura.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    const bool rapido = contas::bem_formado(bytes);
    if (rapido != contas::utf8::valido(bytes)) std::abort();
    std::string decodificado;
    const std::string_view texto = contas::como_texto(bytes, decodificado);
    if (rapido ? texto.data() != bytes.data() || texto.size() != bytes.size()
               : texto != contas::utf8::decodificar(bytes)) {
        std::abort();
    }
    return 0;
}
