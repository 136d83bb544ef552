#include "contas/comum/erro_io.hpp"

#include <string.h>

namespace contas {

namespace {

constexpr std::size_t TAMANHO_MENSAGEM = 1024;

// strerror_r comes in two shapes (GNU returns the text, POSIX fills the
// buffer and returns a status); these pick the text out of either.
[[maybe_unused]] const char* texto_de(const char* devolvido, const char*) {
    return devolvido;
}
[[maybe_unused]] const char* texto_de(int status, const char* buffer) {
    return status == 0 ? buffer : nullptr;
}

}  // namespace

std::string erro_io_texto(int codigo) {
    char buffer[TAMANHO_MENSAGEM] = {};
    const char* texto = texto_de(strerror_r(codigo, buffer, sizeof buffer), buffer);
    std::string mensagem = texto && *texto ? texto : "Unknown error " + std::to_string(codigo);
    while (!mensagem.empty() && (mensagem.back() == ' ' || mensagem.back() == '\n' ||
                                 mensagem.back() == '\r' || mensagem.back() == '\t'))
        mensagem.pop_back();
    return mensagem + " (os error " + std::to_string(codigo) + ")";
}

std::string erro_io_texto(const std::error_code& erro) {
    if (erro.category() == std::system_category() || erro.category() == std::generic_category())
        return erro_io_texto(erro.value());
    return erro.message();
}

}  // namespace contas
