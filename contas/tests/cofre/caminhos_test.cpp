#include "contas/cofre/caminhos.hpp"

#include <gtest/gtest.h>

#include <map>

namespace contas {
namespace {

LerVariavel ambiente(std::map<std::string, std::string> variaveis) {
    return [variaveis = std::move(variaveis)](const char* nome) -> std::optional<std::string> {
        auto it = variaveis.find(nome);
        if (it == variaveis.end()) return std::nullopt;
        return it->second;
    };
}

TEST(Pasta, FirstVariableThatIsSetWinsEvenWhenEmpty) {
    const std::pair<std::map<std::string, std::string>, std::string> casos[] = {
        {{{"APPDATA", "/a"}, {"XDG_CONFIG_HOME", "/x"}, {"HOME", "/h"}},
         "/a/Tavrel System/Tavrel Account Recovery"},
        {{{"XDG_CONFIG_HOME", "/x/"}, {"HOME", "/h"}}, "/x/Tavrel System/Tavrel Account Recovery"},
        {{{"HOME", "/h"}}, "/h/.config/Tavrel System/Tavrel Account Recovery"},
        {{}, "./Tavrel System/Tavrel Account Recovery"},
        {{{"APPDATA", ""}, {"HOME", "/h"}}, "Tavrel System/Tavrel Account Recovery"},
        {{{"XDG_CONFIG_HOME", " /x "}}, " /x /Tavrel System/Tavrel Account Recovery"},
    };
    for (const auto& [variaveis, esperado] : casos) {
        EXPECT_EQ(pasta_dados(ambiente(variaveis)).native(), esperado);
    }
}

TEST(Pasta, BlankPathGivesTheDefaultFileOtherwiseThePathAsReceived) {
    const auto ler = ambiente({{"HOME", "/h"}});
    const std::string padrao = "/h/.config/Tavrel System/Tavrel Account Recovery/cofre.tcofre";
    const std::optional<std::string> brancos[] = {
        std::nullopt, "", "   ", "\t\n", "\u3000\u00a0",
    };
    for (const auto& caminho : brancos) EXPECT_EQ(caminho_cofre(caminho, ler).native(), padrao);

    for (std::string proprio : {"\u200b", "\ufeff", " /m/cofre.dat ", "cofre", "/m/Cofre.TCOFRE"}) {
        EXPECT_EQ(caminho_cofre(proprio, ler).native(), proprio);
    }
}

}  // namespace
}  // namespace contas
