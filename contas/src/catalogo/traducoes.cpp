// The catalogue in each language: the services' texts come from the messages.
#include <string>

#include "catalogo/interno.hpp"
#include "contas/catalogo/traducoes.hpp"
#include "contas/idioma/frases.hpp"

namespace contas {
namespace {

constexpr std::string_view PREFIXO_SERVICO = "prov-";
constexpr std::string_view SUFIXO_INCLUI = "-inclui";
constexpr std::string_view SUFIXO_SENHA = "-senha";
constexpr std::string_view SUFIXO_DOIS_FATORES = "-dois-fatores";
constexpr std::string_view SUFIXO_INVADIDA = "-invadida";
constexpr std::string_view SUFIXO_DICA = "-dica";
constexpr std::string_view SUFIXO_PRAZO = "-prazo";

}  // namespace

std::vector<std::string> passos_numerados(const Frases& frases, CodigoIdioma idioma,
                                          std::string_view prefixo) {
    std::vector<std::string> passos;
    for (int n = 1;; ++n) {
        std::string chave = std::string(prefixo) + "-" + std::to_string(n);
        // Only "pt-BR" counts, so every language shows the same number of steps.
        if (!frases.existe_frase(IDIOMA_PADRAO, chave)) break;
        passos.push_back(frases.texto(idioma, chave));
    }
    return passos;
}

std::vector<std::string> passos_numerados(CodigoIdioma idioma, std::string_view prefixo) {
    return passos_numerados(*FRASES, idioma, prefixo);
}

ProvedoresPorIdioma montar_provedores(const Catalogo& catalogo, const Frases& frases) {
    return interno::por_idioma<ProvedoresPorIdioma>(
        catalogo.provedores, [&frases](CodigoIdioma codigo, const Provedor& original) {
            Provedor p = original;
            std::string base = std::string(PREFIXO_SERVICO) + p.id;
            p.inclui = frases.texto(codigo, base + std::string(SUFIXO_INCLUI));
            p.passos.senha = passos_numerados(frases, codigo, base + std::string(SUFIXO_SENHA));
            p.passos.dois_fatores =
                passos_numerados(frases, codigo, base + std::string(SUFIXO_DOIS_FATORES));
            p.passos.invadida =
                passos_numerados(frases, codigo, base + std::string(SUFIXO_INVADIDA));
            p.dicas = passos_numerados(frases, codigo, base + std::string(SUFIXO_DICA));
            p.prazo = frases.texto(codigo, base + std::string(SUFIXO_PRAZO));
            return p;
        });
}

ProvedoresPorIdioma montar_provedores() {
    return montar_provedores(CATALOGO(), *FRASES);
}

const ProvedoresPorIdioma& PROVEDORES_POR_IDIOMA() {
    static const ProvedoresPorIdioma mapa = montar_provedores();
    return mapa;
}

const std::vector<Provedor>& provedores_do_idioma(std::string_view idioma) {
    const ProvedoresPorIdioma& mapa = PROVEDORES_POR_IDIOMA();
    return interno::do_idioma(mapa, normalizar_idioma(idioma));
}

}  // namespace contas
