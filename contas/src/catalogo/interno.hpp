#pragma once
// Helpers shared by the catalogue, sheet-field and check-up tables.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "contas/idioma/idioma.hpp"

namespace contas::interno {

// A message key from a family prefix and an identifier: "_" is written "-".
inline std::string chave_frase(std::string_view prefixo, std::string_view id) {
    std::string chave(prefixo);
    for (char c : id) chave += c == '_' ? '-' : c;
    return chave;
}

// Broken built-in data is a fault of the build, not of the person: stop at once.
[[noreturn]] inline void parar(const std::string& mensagem) {
    std::fprintf(stderr, "%s\n", mensagem.c_str());
    std::abort();
}

// Looks a language up in a per-language map whose keys are the nine codes.
template <class Mapa>
const typename Mapa::mapped_type& do_idioma(const Mapa& mapa, std::string_view codigo) {
    auto it = mapa.find(codigo);
    if (it == mapa.end()) parar("no entry found for key");
    return it->second;
}

// One table per language: `item(codigo, x)` for every x of `fonte`, in order.
template <class Mapa, class Fonte, class Item>
Mapa por_idioma(const Fonte& fonte, Item item) {
    Mapa mapa;
    for (const Idioma& idioma : IDIOMAS) {
        typename Mapa::mapped_type lista;
        lista.reserve(std::size(fonte));
        for (const auto& x : fonte) lista.push_back(item(idioma.codigo, x));
        mapa.emplace(idioma.codigo, std::move(lista));
    }
    return mapa;
}

}  // namespace contas::interno
