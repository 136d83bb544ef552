#include "contas/provas/cabecalho.hpp"

#include <algorithm>

#include "contas/comum/base64.hpp"
#include "contas/comum/utf8.hpp"
#include "contas/provas/leitura.hpp"
#include "contas/provas/texto.hpp"

namespace contas {

namespace {

constexpr std::string_view INICIO_PALAVRA = "=?";
constexpr std::string_view FIM_PALAVRA = "?=";
constexpr std::string_view RETICENCIAS = "\u2026";

int valor_hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string decodificar_q(std::string_view t) {
    std::string bytes;
    bytes.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '_') {
            bytes.push_back(' ');
        } else if (t[i] == '=' && i + 2 < t.size() && valor_hex(t[i + 1]) >= 0 &&
                   valor_hex(t[i + 2]) >= 0) {
            bytes.push_back(static_cast<char>(valor_hex(t[i + 1]) * 16 + valor_hex(t[i + 2])));
            i += 2;
        } else {
            bytes.push_back(t[i]);
        }
    }
    return bytes;
}

bool continuacao(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string decodificar_cabecalho(std::string_view valor) {
    std::string resultado;
    std::string_view resto = valor;
    bool depois_de_palavra = false;
    for (;;) {
        const std::size_t ini = resto.find(INICIO_PALAVRA);
        if (ini == std::string_view::npos) break;
        const std::string_view depois = resto.substr(ini + INICIO_PALAVRA.size());
        const std::size_t q1 = depois.find('?');
        const std::size_t q2 = q1 == std::string_view::npos ? q1 : depois.find('?', q1 + 1);
        if (q2 == std::string_view::npos) break;
        const std::string_view codificacao = depois.substr(q1 + 1, q2 - q1 - 1);
        const std::string_view restante = depois.substr(q2 + 1);
        const std::size_t fim = restante.find(FIM_PALAVRA);
        if (fim == std::string_view::npos) break;

        const std::string_view antes = resto.substr(0, ini);
        if (!depois_de_palavra || !provas_texto::so_espacos(antes)) resultado += antes;

        const std::string_view codificado = restante.substr(0, fim);
        std::string decodificado;
        if (codificacao == "B" || codificacao == "b") {
            if (auto bytes = base64::decodificar(utf8::aparar(codificado)))
                resultado += como_texto(*bytes, decodificado);
        } else {
            resultado += como_texto(decodificar_q(codificado), decodificado);
        }
        resto = restante.substr(fim + FIM_PALAVRA.size());
        depois_de_palavra = true;
    }
    resultado += resto;
    return resultado;
}

std::string trecho_em_volta(std::string_view texto, std::size_t posicao, std::size_t tamanho) {
    std::size_t ini = posicao > RAIO_TRECHO ? posicao - RAIO_TRECHO : 0;
    while (ini > 0 && continuacao(texto[ini])) --ini;
    std::size_t fim = std::min(posicao + tamanho + RAIO_TRECHO, texto.size());
    while (fim < texto.size() && continuacao(texto[fim])) ++fim;

    std::string trecho;
    if (ini > 0) trecho += RETICENCIAS;
    const std::string_view meio = texto.substr(ini, fim - ini);
    bool pedaco_aberto = false, espaco_pendente = false;
    std::size_t i = 0;
    while (i < meio.size()) {
        const std::size_t k = i;
        if (utf8::eh_espaco(provas_texto::proximo_escalar(meio, i))) {
            espaco_pendente = pedaco_aberto;
            continue;
        }
        if (espaco_pendente) trecho.push_back(' ');
        espaco_pendente = false;
        pedaco_aberto = true;
        trecho.append(meio.substr(k, i - k));
    }
    if (fim < texto.size()) trecho += RETICENCIAS;
    return trecho;
}

}  // namespace contas
