// Parses any bytes as a message resource and formats every message that parsed,
// with and without arguments.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "contas/fluent/pacote.hpp"
#include "contas/fluent/sintaxe.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    using namespace contas::fluent;
    static const Pacote pacote_base = *Pacote::criar("ar");
    std::string_view ftl(reinterpret_cast<const char*>(dados), tamanho);
    Recurso recurso = analisar(ftl);
    Pacote pacote = pacote_base;
    pacote.adicionar(recurso);
    const Argumentos argumentos = {
        {"n", static_cast<double>(tamanho % 13)}, {"qtd", "x"}, {"x", 1.5}, {"servico", "other"}};
    for (const Mensagem& m : recurso.mensagens) {
        const Mensagem* achada = pacote.mensagem(m.id);
        if (!achada) __builtin_trap();
        (void)pacote.formatar(achada->valor, argumentos);
        (void)pacote.formatar(achada->valor, {});
    }
    return 0;
}
