// The check-up items in each language.
#include "contas/catalogo/checkup.hpp"

#include "catalogo/interno.hpp"

namespace contas {
namespace {

constexpr std::string_view PREFIXO_ITEM = "item-";
constexpr std::string_view SUFIXO_POR_QUE = "-por-que";

}  // namespace

ItensPorIdioma montar_itens_checkup() {
    return interno::por_idioma<ItensPorIdioma>(
        ITENS_CHECKUP, [](CodigoIdioma codigo, std::string_view id) {
            std::string chave = interno::chave_frase(PREFIXO_ITEM, id);
            return ItemCheckup{.id = id,
                               .titulo = texto(codigo, chave),
                               .por_que = texto(codigo, chave + std::string(SUFIXO_POR_QUE))};
        });
}

const ItensPorIdioma& ITENS_POR_IDIOMA() {
    static const ItensPorIdioma mapa = montar_itens_checkup();
    return mapa;
}

const std::vector<ItemCheckup>& itens_do_idioma(std::string_view idioma) {
    const ItensPorIdioma& mapa = ITENS_POR_IDIOMA();
    return interno::do_idioma(mapa, normalizar_idioma(idioma));
}

}  // namespace contas
