// The catalogue data the screens load, written straight into one text.
#include "contas/catalogo/dados.hpp"

#include "contas/catalogo/traducoes.hpp"
#include "contas/json/escrita.hpp"

namespace contas {
namespace {

void escrever_campo(json::Escritor& e, const CampoFicha& c) {
    e.abrir_objeto()
        .membro("id", c.id)
        .membro("titulo", c.titulo)
        .membro("ajuda", c.ajuda)
        .membro("secreto", c.secreto)
        .membro("so_lembrete", c.so_lembrete)
        .fechar_objeto();
}

void escrever_item(json::Escritor& e, const ItemCheckup& i) {
    e.abrir_objeto()
        .membro("id", i.id)
        .membro("titulo", i.titulo)
        .membro("por_que", i.por_que)
        .fechar_objeto();
}

}  // namespace

std::string escrever_dados(std::span<const Provedor> provedores, std::span<const CampoFicha> campos,
                           std::span<const ItemCheckup> itens) {
    std::string saida;
    json::Escritor e(saida);
    e.abrir_objeto().chave("provedores").abrir_lista();
    for (const Provedor& p : provedores) escrever_json(e, p);
    e.fechar_lista().chave("campos").abrir_lista();
    for (const CampoFicha& c : campos) escrever_campo(e, c);
    e.fechar_lista().chave("itens").abrir_lista();
    for (const ItemCheckup& i : itens) escrever_item(e, i);
    e.fechar_lista().fechar_objeto();
    return saida;
}

std::string dados(CodigoIdioma idioma) {
    return escrever_dados(provedores_do_idioma(idioma), campos_do_idioma(idioma),
                          itens_do_idioma(idioma));
}

}  // namespace contas
