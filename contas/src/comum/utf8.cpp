#include "contas/comum/utf8.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace contas::utf8 {

namespace {

constexpr char32_t SUBSTITUTO = 0xFFFD;
constexpr std::string_view SUBSTITUTO_UTF8 = "\xEF\xBF\xBD";

constexpr bool continuacao(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

Passo proximo(std::string_view bytes, std::size_t pos) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[pos + i]); };
    const std::size_t resta = bytes.size() - pos;
    const unsigned char b0 = b(0);
    if (b0 < 0x80) return {b0, 1, true};

    std::size_t tamanho = 0;
    char32_t valor = 0;
    // The second byte's range depends on the lead byte; this is what keeps out
    // overlong forms, surrogates and values past U+10FFFF.
    unsigned char min2 = 0x80, max2 = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        tamanho = 2;
        valor = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        tamanho = 3;
        valor = b0 & 0x0F;
        if (b0 == 0xE0) min2 = 0xA0;
        if (b0 == 0xED) max2 = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        tamanho = 4;
        valor = b0 & 0x07;
        if (b0 == 0xF0) min2 = 0x90;
        if (b0 == 0xF4) max2 = 0x8F;
    } else {
        return {SUBSTITUTO, 1, false};
    }
    for (std::size_t i = 1; i < tamanho; ++i) {
        if (i >= resta) return {SUBSTITUTO, i, false};
        const unsigned char c = b(i);
        const bool cabe = i == 1 ? (c >= min2 && c <= max2) : continuacao(c);
        if (!cabe) return {SUBSTITUTO, i, false};
        valor = (valor << 6) | (c & 0x3F);
    }
    return {valor, tamanho, true};
}

bool eh_espaco(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::string_view aparar(std::string_view texto) {
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const Passo p = proximo(texto, inicio);
        if (!p.valido || !eh_espaco(p.escalar)) break;
        inicio += p.bytes;
    }
    std::size_t fim = texto.size();
    while (fim > inicio) {
        // The last scalar starts at the last byte that is not a continuation byte.
        std::size_t comeco = fim - 1;
        while (comeco > inicio && fim - comeco < 4 &&
               continuacao(static_cast<unsigned char>(texto[comeco])))
            --comeco;
        const Passo p = proximo(texto.substr(0, fim), comeco);
        if (!p.valido || comeco + p.bytes != fim || !eh_espaco(p.escalar)) break;
        fim = comeco;
    }
    return texto.substr(inicio, fim - inicio);
}

std::string decodificar(std::string_view bytes) {
    std::string saida;
    saida.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const Passo p = proximo(bytes, i);
        if (p.valido)
            saida.append(bytes.substr(i, p.bytes));
        else
            saida.append(SUBSTITUTO_UTF8);
        i += p.bytes;
    }
    return saida;
}

bool valido(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const Passo p = proximo(bytes, i);
        if (!p.valido) return false;
        i += p.bytes;
    }
    return true;
}

std::string minusculas(std::string_view texto) {
    const bool ascii = std::all_of(texto.begin(), texto.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        std::string saida(texto);
        for (char& c : saida)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return saida;
    }
    // The root locale gives Unicode's default rules (final sigma included),
    // never the Turkish or Lithuanian tailorings a process locale could bring.
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(texto.data(), static_cast<int32_t>(texto.size())));
    u.toLower(icu::Locale::getRoot());
    std::string saida;
    u.toUTF8String(saida);
    return saida;
}

std::size_t contar_escalares(std::string_view texto) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < texto.size(); ++n) i += proximo(texto, i).bytes;
    return n;
}

}  // namespace contas::utf8
