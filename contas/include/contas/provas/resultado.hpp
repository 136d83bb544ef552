#pragma once
// What leaves a proof search: its result, its error, its progress reports, and
// the order of the findings.
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "contas/json/escrita.hpp"
#include "contas/provas/achado.hpp"

namespace contas {

struct ResultadoBusca {
    std::vector<Achado> achados;
    std::uint64_t arquivos_vistos = 0;
    std::uint64_t arquivos_lidos = 0;
    std::uint64_t grandes_demais = 0;
    // Files that could not be read, whatever the reason; "sem_permissao" in JSON.
    std::uint64_t ilegiveis = 0;
    bool cortado = false;

    bool operator==(const ResultadoBusca&) const = default;
};

// sem_termos carries MINIMO_TERMO as "minimo".
enum class ErroBusca { sem_termos, sem_pastas, cancelado };

struct ProgressoBusca {
    std::uint64_t arquivos = 0;
    std::uint64_t lidos = 0;
    std::string atual;  // empty in a search's final report

    bool operator==(const ProgressoBusca&) const = default;
};

void escrever_json(json::Escritor& escritor, const ResultadoBusca& resultado);
// {"erro":"sem_termos","minimo":5}, {"erro":"sem_pastas"}, {"erro":"cancelado"}
void escrever_json(json::Escritor& escritor, ErroBusca erro);
// {"arquivos":n,"lidos":n,"atual":"..."}
void escrever_json(json::Escritor& escritor, const ProgressoBusca& progresso);

// Findings with a service first, then by kind, dated before undated, oldest
// date first, then by path.
std::strong_ordering ordem_achados(const Achado& a, const Achado& b);

}  // namespace contas
