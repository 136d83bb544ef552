#pragma once
// The built-in service catalogue: its records, the reading of the embedded
// provedores.json, and which web addresses it lets the program open.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "contas/catalogo/campos_ficha.hpp"
#include "contas/idioma/idioma.hpp"
#include "contas/json/registro.hpp"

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

// Whether the program agrees to open a web address: the product's site
// itself, any page under it, or exactly one of the services' official links.
// Compared byte for byte: no case folding, no trimming, no decoding.
bool link_permitido(std::string_view url, std::string_view site,
                    std::span<const Provedor> provedores);

}  // namespace contas
