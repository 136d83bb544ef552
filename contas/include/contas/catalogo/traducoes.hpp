#pragma once
// The catalogue in every language: the per-language copies every other module
// reads.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "contas/catalogo/provedores.hpp"
#include "contas/idioma/idioma.hpp"

namespace contas {

class Frases;

// The catalogue in every language: the services of CATALOGO with their
// texts (inclui, passos, dicas, prazo) taken from that language's messages.
using ProvedoresPorIdioma = std::map<CodigoIdioma, std::vector<Provedor>>;

// The texts, in `idioma`, of the keys "<prefixo>-1", "<prefixo>-2"... for as
// long as "pt-BR" holds the key: "pt-BR" alone decides how many there are.
std::vector<std::string> passos_numerados(CodigoIdioma idioma, std::string_view prefixo);
std::vector<std::string> passos_numerados(const Frases& frases, CodigoIdioma idioma,
                                          std::string_view prefixo);

// Builds the nine languages' lists from CATALOGO and the built-in texts.
ProvedoresPorIdioma montar_provedores();
ProvedoresPorIdioma montar_provedores(const Catalogo& catalogo, const Frases& frases);

// The process-wide map, built once on first use.
const ProvedoresPorIdioma& PROVEDORES_POR_IDIOMA();

// The services of a language; any text is accepted (it is normalised first).
const std::vector<Provedor>& provedores_do_idioma(std::string_view idioma);

}  // namespace contas
