// Reading and writing the catalogue's records.
#include <string>

#include "catalogo/interno.hpp"
#include "contas/catalogo/provedores.hpp"
#include "contas/comum/recursos.hpp"
#include "contas/json/escrita.hpp"

namespace contas {
namespace recursos {
extern const Recurso CATALOGO[];
extern const std::size_t CATALOGO_QTD;
}  // namespace recursos

namespace {

constexpr std::string_view PARADA_CATALOGO = "provedores.json inválido";

}  // namespace

json::Resultado ler_em(const json::Valor& v, Passos& destino) {
    Passos p;
    auto r = json::Registro("Passos")
                 .campo("senha", p.senha)
                 .campo("dois_fatores", p.dois_fatores)
                 .campo("invadida", p.invadida)
                 .ler(v);
    if (r) destino = std::move(p);
    return r;
}

json::Resultado ler_em(const json::Valor& v, Provedor& destino) {
    Provedor p;
    auto r = json::Registro("Provedor")
                 .campo("id", p.id)
                 .campo("nome", p.nome)
                 .opcional("inclui", p.inclui)
                 .campo("categoria", p.categoria)
                 .campo("dominios", p.dominios)
                 .campo("links", p.links)
                 .campo("pede", p.pede)
                 .opcional("passos", p.passos)
                 .opcional("dicas", p.dicas)
                 .opcional("prazo", p.prazo)
                 .campo("prevencao", p.prevencao)
                 .ler(v);
    if (r) destino = std::move(p);
    return r;
}

void escrever_json(json::Escritor& e, const Passos& passos) {
    e.abrir_objeto()
        .membro("senha", passos.senha)
        .membro("dois_fatores", passos.dois_fatores)
        .membro("invadida", passos.invadida)
        .fechar_objeto();
}

void escrever_json(json::Escritor& e, const Provedor& p) {
    e.abrir_objeto()
        .membro("id", p.id)
        .membro("nome", p.nome)
        .membro("inclui", p.inclui)
        .membro("categoria", p.categoria)
        .membro("dominios", p.dominios)
        .membro("links", p.links)
        .membro("pede", p.pede)
        .membro("passos", p.passos)
        .membro("dicas", p.dicas)
        .membro("prazo", p.prazo)
        .membro("prevencao", p.prevencao)
        .fechar_objeto();
}

tl::expected<Catalogo, json::Erro> ler_catalogo(std::string_view texto) {
    auto raiz = json::ler(texto);
    if (!raiz) return tl::unexpected(raiz.error());
    // Services may be written as arrays, the catalogue itself only as an object.
    if (!raiz->eh_objeto()) return tl::unexpected(json::erro_tipo(*raiz, "struct Catalogo"));
    Catalogo c;
    auto r = json::Registro("Catalogo")
                 .campo("versao", c.versao)
                 .campo("provedores", c.provedores)
                 .ler(*raiz);
    if (!r) return tl::unexpected(r.error());
    return c;
}

Catalogo carregar_catalogo(std::string_view texto) {
    auto c = ler_catalogo(texto);
    if (!c) interno::parar(std::string(PARADA_CATALOGO) + ": " + c.error().texto());
    return std::move(*c);
}

Catalogo carregar_catalogo() {
    if (recursos::CATALOGO_QTD != 1) interno::parar(std::string(PARADA_CATALOGO));
    return carregar_catalogo(recursos::CATALOGO[0].bytes);
}

const Catalogo& CATALOGO() {
    static const Catalogo catalogo = carregar_catalogo();
    return catalogo;
}

bool link_permitido(std::string_view url, std::string_view site,
                    std::span<const Provedor> provedores) {
    if (url.size() > site.size() && url.starts_with(site) && url[site.size()] == '/') return true;
    if (url == site) return true;
    for (const Provedor& p : provedores) {
        for (const auto& [tipo, endereco] : p.links) {
            if (endereco == url) return true;
        }
    }
    return false;
}

}  // namespace contas
