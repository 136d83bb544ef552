// Showing a local folder or file, or an official web page, with the desktop's
// default handler.
#include <sys/stat.h>

#include <string>

#include "comandos/comandos.hpp"
#include "comandos/respostas.hpp"
#include "contas/catalogo/traducoes.hpp"
#include "contas/comum/caminho_texto.hpp"
#include "contas/idioma/idioma.hpp"

namespace app::comandos {

namespace {

constexpr std::string_view CHAVE_SO_LOCAL = "erro-so-local";
constexpr std::string_view CHAVE_LINK_NAO_OFICIAL = "erro-link-nao-oficial";
constexpr std::string_view MARCA_ENDERECO = "://";

// Whether something stands at the path, links followed.
bool existe(const std::string& caminho) {
    if (!contas::caminho_utilizavel(caminho)) return false;
    struct stat info;
    return ::stat(caminho.c_str(), &info) == 0;
}

void abrir_e_responder(Servicos& s, Chamada& c, std::string_view texto) {
    auto r = s.abridor.abrir(texto);
    if (!r) return recusar_texto(c, r.error());
    resolver_nulo(c);
}

}  // namespace

void abrir(Servicos& s, Chamada c) {
    auto caminho = argumentos(c).texto("caminho");
    if (!caminho) return recusar_texto(c, caminho.error());
    if (caminho->find(MARCA_ENDERECO) != std::string::npos || !existe(*caminho)) {
        return recusar_texto(c, contas::texto_atual(CHAVE_SO_LOCAL));
    }
    abrir_e_responder(s, c, *caminho);
}

void abrir_link(Servicos& s, Chamada c) {
    auto url = argumentos(c).texto("url");
    if (!url) return recusar_texto(c, url.error());
    const contas::CodigoIdioma idioma = contas::idioma_atual();
    if (!contas::link_permitido(*url, s.site, contas::provedores_do_idioma(idioma))) {
        return recusar_texto(c, contas::texto(idioma, CHAVE_LINK_NAO_OFICIAL));
    }
    abrir_e_responder(s, c, *url);
}

}  // namespace app::comandos
