// The recovery-sheet fields in each language.
#include "contas/catalogo/campos_ficha.hpp"

#include "catalogo/interno.hpp"

namespace contas {
namespace {

constexpr std::string_view PREFIXO_CAMPO = "campo-";
constexpr std::string_view SUFIXO_AJUDA = "-ajuda";

}  // namespace

CamposPorIdioma montar_campos() {
    return interno::por_idioma<CamposPorIdioma>(
        CAMPOS_FICHA, [](CodigoIdioma codigo, const DefinicaoCampo& def) {
            std::string chave = interno::chave_frase(PREFIXO_CAMPO, def.id);
            return CampoFicha{.id = def.id,
                              .titulo = texto(codigo, chave),
                              .ajuda = texto(codigo, chave + std::string(SUFIXO_AJUDA)),
                              .secreto = def.tipo == TipoCampo::Secreto,
                              .so_lembrete = def.tipo == TipoCampo::SoLembrete};
        });
}

const CamposPorIdioma& CAMPOS_POR_IDIOMA() {
    static const CamposPorIdioma mapa = montar_campos();
    return mapa;
}

const std::vector<CampoFicha>& campos_do_idioma(std::string_view idioma) {
    const CamposPorIdioma& mapa = CAMPOS_POR_IDIOMA();
    return interno::do_idioma(mapa, normalizar_idioma(idioma));
}

}  // namespace contas
