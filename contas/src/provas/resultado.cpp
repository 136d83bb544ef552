/*
 * Writes a search's result, its error and its progress as JSON objects, and gives the order in
 * which findings are sorted.
 */
#include "contas/provas/resultado.hpp"

#include "contas/comum/erro_tag.hpp"
#include "contas/provas/termos.hpp"

namespace contas {

namespace {

constexpr std::array<std::string_view, 3> TAGS_ERRO = {"sem_termos", "sem_pastas", "cancelado"};

}  // namespace

void escrever_json(json::Escritor& e, const ResultadoBusca& r) {
    e.abrir_objeto()
        .membro("achados", r.achados)
        .membro("arquivos_vistos", r.arquivos_vistos)
        .membro("arquivos_lidos", r.arquivos_lidos)
        .membro("grandes_demais", r.grandes_demais)
        .membro("sem_permissao", r.ilegiveis)
        .membro("cortado", r.cortado)
        .fechar_objeto();
}

void escrever_json(json::Escritor& e, ErroBusca erro) {
    e.abrir_objeto();
    // The error's numeric value picks its tag, so ErroBusca's order must match TAGS_ERRO's.
    escrever_tag_erro(e, TAGS_ERRO[static_cast<std::size_t>(erro)]);
    if (erro == ErroBusca::sem_termos) e.membro("minimo", MINIMO_TERMO);
    e.fechar_objeto();
}

void escrever_json(json::Escritor& e, const ProgressoBusca& p) {
    e.abrir_objeto()
        .membro("arquivos", p.arquivos)
        .membro("lidos", p.lidos)
        .membro("atual", p.atual)
        .fechar_objeto();
}

// Findings with a provider come first, because the negated has_value puts false before true. Then
// comes the type's numeric value, then dated before undated, then earlier dates, and last the
// path.
std::strong_ordering ordem_achados(const Achado& a, const Achado& b) {
    if (auto c = !a.provedor.has_value() <=> !b.provedor.has_value(); c != 0) return c;
    if (auto c = static_cast<int>(a.tipo) <=> static_cast<int>(b.tipo); c != 0) return c;
    if (auto c = !a.data.has_value() <=> !b.data.has_value(); c != 0) return c;
    if (a.data && b.data)
        if (auto c = *a.data <=> *b.data; c != 0) return c;
    return a.caminho <=> b.caminho;
}

}  // namespace contas
