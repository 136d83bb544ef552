// The language the program starts with, from its own variable or the
// desktop's locale settings.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/inicio/idioma_inicial.hpp"
#include "contas/idioma/idioma.hpp"

namespace {

using Ambiente = std::map<std::string, std::string>;

// The lambda holds its own copy of the map, so the reader outlives its argument; an absent
// variable gives nullopt, which is not the same as an empty one.
contas::LerVariavel ler(const Ambiente& a) {
    return [a](const char* nome) -> std::optional<std::string> {
        auto i = a.find(nome);
        if (i == a.end()) return std::nullopt;
        return i->second;
    };
}

}  // namespace

// Order: the program's variable unless blank or unusable, then LANGUAGE entries left to right
// skipping empty ones and C, then LC_ALL, LC_MESSAGES, LANG. C and POSIX give pt-BR; a language
// the program lacks gives en, so sv_SE taken first from LANGUAGE yields en even though de_DE
// follows.
TEST(IdiomaInicial, ChosenFromTheProgramsVariableThenTheLocaleSettings) {
    struct Caso {
        Ambiente ambiente;
        std::string_view codigo;
    };
    const std::vector<Caso> casos = {
        {{}, "pt-BR"},
        {{{"LANG", "pt_PT.UTF-8"}}, "pt-PT"},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE@euro"}}, "de"},
        {{{"LANG", "ca_ES.UTF-8@valencia"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "pt-BR"},
        {{{"LANG", "POSIX"}}, "pt-BR"},
        {{{"LANG", "C"}, {"LANGUAGE", ""}}, "pt-BR"},
        {{{"LANGUAGE", "sv_SE:de_DE"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANGUAGE", ":ja_JP"}, {"LANG", "fr_FR.UTF-8"}}, "ja"},
        {{{"LANGUAGE", "C:it"}, {"LANG", "fr_FR.UTF-8"}}, "it"},
        {{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "fr_FR"}}, "es"},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "fr_FR"}}, "de"},
        {{{"LC_ALL", ""}, {"LANG", "ar_EG.UTF-8"}}, "ar"},
        {{{"TAVREL_ACCOUNT_RECOVERY_IDIOMA", "pt_PT"}, {"LANG", "en_US.UTF-8"}}, "pt-PT"},
        {{{"TAVREL_ACCOUNT_RECOVERY_IDIOMA", "de-AT"}, {"LANG", "fr_FR.UTF-8"}}, "de"},
        {{{"TAVREL_ACCOUNT_RECOVERY_IDIOMA", "xx"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"TAVREL_ACCOUNT_RECOVERY_IDIOMA", "  "}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"TAVREL_ACCOUNT_RECOVERY_IDIOMA", ""}, {"LANG", "it_IT.UTF-8"}}, "it"},
        {{{"TAVREL_ACCOUNT_RECOVERY_IDIOMA", "\xff"}, {"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "\xc3\x28_PT"}}, "pt-BR"},
    };
    for (const auto& c : casos) {
        std::string texto = app::texto_idioma_inicial(ler(c.ambiente));
        EXPECT_EQ(contas::normalizar_idioma(texto), c.codigo) << "texto: " << texto;
    }
}

// The program's variable is passed on untrimmed, while LANG loses its encoding suffix but keeps
// the underscore; normalisation comes later.
TEST(IdiomaInicial, TheProgramsVariableIsTakenUntrimmed) {
    EXPECT_EQ(app::texto_idioma_inicial(ler({{"TAVREL_ACCOUNT_RECOVERY_IDIOMA", " en-GB "}})),
              " en-GB ");
    EXPECT_EQ(app::texto_idioma_inicial(ler({{"LANG", "pt_PT.UTF-8"}})), "pt_PT");
}
