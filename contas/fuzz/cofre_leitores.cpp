// The readers of the vault envelope and of the opened content, on any bytes:
// no crash, and whatever they accept is written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "contas/cofre/formato.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);

    if (auto arquivo = contas::ler_arquivo(texto)) {
        auto relido = contas::ler_arquivo(contas::escrever_arquivo(*arquivo));
        if (!relido || !(*relido == *arquivo)) __builtin_trap();
    }
    if (auto conteudo = contas::ler_conteudo(std::span(dados, tamanho))) {
        const contas::BytesSeguros escrito = contas::escrever_conteudo(*conteudo);
        auto relido = contas::ler_conteudo(escrito);
        if (!relido || !(*relido == *conteudo)) __builtin_trap();
    }
    return 0;
}
