#pragma once
// The built-in service catalogue: its records, the reading of the embedded
// provedores.json, and the per-language copies every other module reads.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "contas/campos_ficha.hpp"
#include "contas/idioma.hpp"
#include "contas/json_registro.hpp"

namespace contas {

namespace json {
class Escritor;
}
class Frases;

// A service's numbered steps, one list per situation.
struct Passos {
    std::vector<std::string> senha;         // the password is forgotten
    std::vector<std::string> dois_fatores;  // the phone or the second-factor code is lost
    std::vector<std::string> invadida;      // someone took over the account

    friend bool operator==(const Passos&, const Passos&) = default;
};

// One service. The field order is also the order of the array form in the
// file and of the members the screens receive.
struct Provedor {
    std::string id;
    std::string nome;
    std::string inclui;
    std::string categoria;
    std::vector<std::string> dominios;         // mail-sending domains, lower case
    std::map<std::string, std::string> links;  // link kind -> official HTTPS address
    std::vector<std::string> pede;             // sheet-field ids the recovery form asks for
    Passos passos;
    std::vector<std::string> dicas;
    std::string prazo;
    std::vector<std::string> prevencao;  // check-up item ids

    friend bool operator==(const Provedor&, const Provedor&) = default;
};

struct Catalogo {
    std::string versao;  // the date the links were last confirmed, as written
    std::vector<Provedor> provedores;

    friend bool operator==(const Catalogo&, const Catalogo&) = default;
};

// Reads a catalogue text; the error carries the reader's description and position.
[[nodiscard]] tl::expected<Catalogo, json::Erro> ler_catalogo(std::string_view texto);

// Reads a built-in catalogue text; a broken one stops the program with
// "provedores.json inválido" and the reader's description.
Catalogo carregar_catalogo(std::string_view texto);
// The same for the embedded provedores.json.
Catalogo carregar_catalogo();

// The process-wide catalogue, read from the embedded file on first use.
const Catalogo& CATALOGO();

// Readers and writers of the records, found by argument-dependent lookup.
[[nodiscard]] json::Resultado ler_em(const json::Valor& v, Passos& destino);
[[nodiscard]] json::Resultado ler_em(const json::Valor& v, Provedor& destino);
void escrever_json(json::Escritor& e, const Passos& passos);
void escrever_json(json::Escritor& e, const Provedor& provedor);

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
// The services of the current language.
const std::vector<Provedor>& provedores_atuais();

// Whether the program agrees to open a web address: the product's site
// itself, any page under it, or exactly one of the services' official links.
// Compared byte for byte: no case folding, no trimming, no decoding.
bool link_permitido(std::string_view url, std::string_view site,
                    std::span<const Provedor> provedores);

}  // namespace contas
