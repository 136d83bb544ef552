#include "app/fundo/falha_tarefa.hpp"

#include <cstdio>

#include "contas/comum/erro_io.hpp"
#include "contas/comum/utf8.hpp"

namespace app {

namespace {

constexpr std::string_view PREFIXO_TAREFA = "task ";
constexpr std::string_view PANICO = " panicked";
constexpr std::string_view COM_MENSAGEM = " with message ";
constexpr std::string_view CANCELADA = " was cancelled";
constexpr std::string_view SEM_THREAD = "OS can't spawn worker thread: ";

// Escapes like a debug rendering of a string: the text stays readable, and no
// control character can break the line the message ends up in.
std::string entre_aspas(std::string_view mensagem) {
    std::string texto = contas::utf8::decodificar(mensagem);
    std::string saida = "\"";
    for (std::size_t i = 0; i < texto.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(texto[i]);
        switch (c) {
            case '"':
                saida += "\\\"";
                continue;
            case '\\':
                saida += "\\\\";
                continue;
            case '\n':
                saida += "\\n";
                continue;
            case '\r':
                saida += "\\r";
                continue;
            case '\t':
                saida += "\\t";
                continue;
            case '\0':
                saida += "\\0";
                continue;
            default:
                break;
        }
        unsigned codigo = c;
        bool controle = c < 0x20 || c == 0x7F;
        if (c == 0xC2 && i + 1 < texto.size()) {
            unsigned char d = static_cast<unsigned char>(texto[i + 1]);
            if (d <= 0x9F) {  // U+0080..U+009F, the C1 controls
                codigo = d;
                controle = true;
                ++i;
            }
        }
        if (controle) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\u{%x}", codigo);
            saida += buf;
        } else {
            saida += static_cast<char>(c);
        }
    }
    saida += '"';
    return saida;
}

std::string tarefa(std::uint64_t numero) {
    return std::string(PREFIXO_TAREFA) + std::to_string(numero);
}

}  // namespace

std::string descricao_panico(std::uint64_t numero, std::string_view mensagem) {
    return tarefa(numero) + std::string(PANICO) + std::string(COM_MENSAGEM) + entre_aspas(mensagem);
}

std::string descricao_panico(std::uint64_t numero) {
    return tarefa(numero) + std::string(PANICO);
}

std::string descricao_cancelada(std::uint64_t numero) {
    return tarefa(numero) + std::string(CANCELADA);
}

std::string descricao_sem_thread(std::error_code erro) {
    return descricao_sem_thread(contas::erro_io_texto(erro));
}

std::string descricao_sem_thread(std::string_view motivo) {
    return std::string(SEM_THREAD) + std::string(motivo);
}

}  // namespace app
