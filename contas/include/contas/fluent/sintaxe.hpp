#pragma once
// The part of Fluent's syntax (FTL) that the program's texts use: messages with
// a value, comments, blank lines, multi-line patterns, variable placeables and
// select expressions on a variable. Anything else is an error of the resource.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace contas::fluent {

struct Variavel {
    std::string nome;  // without the "$"
};

struct Variante;

struct Selecao {
    Variavel seletor;
    std::vector<Variante> variantes;  // in resource order
    std::size_t padrao = 0;           // index of the "*" variant
};

// A text element (line ends already "\n"), a variable or a select expression.
using Elemento = std::variant<std::string, Variavel, Selecao>;

struct Padrao {
    std::vector<Elemento> elementos;
};

struct Variante {
    // A number key ("[1]") compares by value; any other key is an identifier.
    bool eh_numero = false;
    double numero = 0;
    std::string chave;  // as written
    Padrao valor;
};

struct Mensagem {
    std::string id;
    Padrao valor;
};

struct ErroSintaxe {
    std::size_t linha = 0;  // 1-based
    std::string descricao;
};

struct Recurso {
    std::vector<Mensagem> mensagens;  // in resource order
    std::vector<ErroSintaxe> erros;   // one per entry that did not parse
};

// Parses a whole resource. An entry that does not parse is left out and
// reported; parsing resumes at the next line that can start an entry.
Recurso analisar(std::string_view ftl);

}  // namespace contas::fluent
