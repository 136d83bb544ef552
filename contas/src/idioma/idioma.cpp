// Language codes and the current language.
#include "contas/idioma/idioma.hpp"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "contas/comum/utf8.hpp"

namespace contas {
namespace {

constexpr CodigoIdioma PORTUGUES_EUROPEU = IDIOMAS[1].codigo;
constexpr CodigoIdioma INGLES = IDIOMAS[2].codigo;
constexpr std::string_view PRIMARIO_PORTUGUES = "pt";
// Regions whose Portuguese follows the European norm.
constexpr std::array<std::string_view, 7> REGIOES_PORTUGUES_EUROPEU = {"pt", "ao", "mz", "cv",
                                                                       "gw", "st", "tl"};
// Languages taken whatever region or script follows them.
constexpr std::array<CodigoIdioma, 7> IDIOMAS_SEM_REGIAO = {
    IDIOMAS[2].codigo, IDIOMAS[3].codigo, IDIOMAS[4].codigo, IDIOMAS[5].codigo,
    IDIOMAS[6].codigo, IDIOMAS[7].codigo, IDIOMAS[8].codigo};

// A plain reader/writer lock: nothing that can fail runs while it is held, so
// it can never be left in a state later holders should distrust.
struct IdiomaAtual {
    std::shared_mutex trava;
    CodigoIdioma codigo = IDIOMA_PADRAO;
};

IdiomaAtual IDIOMA_ATUAL;

template <std::size_t N>
bool contem(const std::array<std::string_view, N>& lista, std::string_view x) {
    return std::find(lista.begin(), lista.end(), x) != lista.end();
}

}  // namespace

CodigoIdioma normalizar_idioma(std::string_view texto) {
    // Text from the environment may not be UTF-8; such bytes can never match a
    // code anyway, so reading them lossily changes no result.
    std::string valido = utf8::valido(texto) ? std::string(texto) : utf8::decodificar(texto);
    std::string t(utf8::aparar(valido));
    for (char& c : t) {
        if (c == '_') c = '-';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    std::string_view v = t;
    std::size_t hifen = v.find('-');
    std::string_view primario = v.substr(0, hifen);
    std::string_view segundo;
    if (hifen != std::string_view::npos) {
        std::string_view resto = v.substr(hifen + 1);
        segundo = resto.substr(0, resto.find('-'));
    }
    if (primario.empty()) return IDIOMA_PADRAO;
    if (primario == PRIMARIO_PORTUGUES) {
        return contem(REGIOES_PORTUGUES_EUROPEU, segundo) ? PORTUGUES_EUROPEU : IDIOMA_PADRAO;
    }
    for (CodigoIdioma c : IDIOMAS_SEM_REGIAO) {
        if (primario == c) return c;
    }
    return INGLES;
}

CodigoIdioma definir_idioma_atual(std::string_view texto) {
    CodigoIdioma codigo = normalizar_idioma(texto);
    std::unique_lock trava(IDIOMA_ATUAL.trava);
    IDIOMA_ATUAL.codigo = codigo;
    return codigo;
}

CodigoIdioma idioma_atual() {
    std::shared_lock trava(IDIOMA_ATUAL.trava);
    return IDIOMA_ATUAL.codigo;
}

}  // namespace contas
