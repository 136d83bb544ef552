/*
 * Turns raw search terms into the form used for matching: each is trimmed and lower-cased, and a
 * term that looks like a phone number is reduced to its digits. The list keeps at most MAX_TERMOS
 * distinct terms, each of at least MINIMO_TERMO scalars.
 */
#include "contas/provas/termos.hpp"

#include <algorithm>

#include "contas/comum/utf8.hpp"

namespace contas {

namespace {

constexpr char ARROBA = '@';

bool digito_ascii(char c) {
    return c >= '0' && c <= '9';
}

bool parece_telefone(std::string_view t) {
    // A term with an at sign is never taken for a phone number.
    if (t.find(ARROBA) != std::string_view::npos) return false;
    std::size_t digitos = 0;
    for (char c : t) {
        if (digito_ascii(c))
            ++digitos;
        else if (SEPARADORES_TELEFONE.find(c) == std::string_view::npos)
            return false;
    }
    return digitos >= MINIMO_DIGITOS;
}

}  // namespace

std::string normalizar_termo(std::string_view termo) {
    std::string t = utf8::minusculas(utf8::aparar(termo));
    // Two spellings of one number with different separators then give the same term.
    if (parece_telefone(t)) std::erase_if(t, [](char c) { return !digito_ascii(c); });
    return t;
}

std::vector<std::string> preparar_termos(std::span<const std::string> termos) {
    std::vector<std::string> lista;
    for (const std::string& dado : termos) {
        // The cap counts kept terms; the input after it is not looked at.
        if (lista.size() == MAX_TERMOS) break;
        std::string t = normalizar_termo(dado);
        if (utf8::contar_escalares(t) < MINIMO_TERMO) continue;
        // Duplicates after normalizing are dropped, and the first one keeps its place.
        if (std::find(lista.begin(), lista.end(), t) != lista.end()) continue;
        lista.push_back(std::move(t));
    }
    return lista;
}

}  // namespace contas
