// One e-mail message of any content through the analysis: no crash, valid
// UTF-8 out of the header decoder and in every finding, dates well formed, and
// the search's shortcuts giving what the plain rules give: the fast
// lower-casing, the test on raw bytes, the analysis of a message's deciding part.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contas/comum/utf8.hpp"
#include "contas/provas/cabecalho.hpp"
#include "contas/provas/data.hpp"
#include "contas/provas/mensagem.hpp"
#include "contas/provas/termos.hpp"
#include "contas/provas/texto.hpp"
#include "contas/provas/varredura.hpp"

namespace {

bool data_bem_formada(const std::string& d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (d[i] < '0' || d[i] > '9') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace contas;
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    const std::string texto = utf8::decodificar(bytes);

    if (!utf8::valido(decodificar_cabecalho(texto))) __builtin_trap();
    if (provas_texto::minusculas(texto) != utf8::minusculas(texto)) __builtin_trap();
    if (auto d = data_da_mensagem(texto); d && !data_bem_formada(*d)) __builtin_trap();

    // A term taken from the message itself, so that findings are common.
    std::vector<std::string> termos = {"ana@example.com"};
    const std::string trecho_do_texto =
        normalizar_termo(utf8::decodificar(texto.substr(texto.size() / 2, 8)));
    if (!trecho_do_texto.empty()) termos.push_back(trecho_do_texto);

    const std::string minusculo = provas_texto::minusculas(texto);
    for (const std::string& t : termos)
        if (minusculo.find(t) != std::string::npos && !provas_texto::pode_conter(bytes, termos))
            __builtin_trap();

    const auto achado = analisar_mensagem("pasta/m.eml", texto, termos);
    if (const auto parte = parte_que_decide(bytes, termos)) {
        const std::string decodificada = utf8::decodificar(*parte);
        if (analisar_mensagem("pasta/m.eml", decodificada, termos) != achado) __builtin_trap();
    } else if (achado) {
        __builtin_trap();
    }

    if (const auto& a = achado) {
        for (const std::string* t : {&a->caminho, &a->nome, &a->termo, &a->trecho})
            if (!utf8::valido(*t)) __builtin_trap();
        for (const auto* t : {&a->provedor, &a->assunto, &a->de, &a->data})
            if (*t && !utf8::valido(**t)) __builtin_trap();
        if (a->data && !data_bem_formada(*a->data)) __builtin_trap();
    }
    return 0;
}
