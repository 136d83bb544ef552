#pragma once
// The application-data folder and the path of the vault file.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace contas {

inline constexpr std::string_view PASTA_FABRICANTE = "Tavrel System";
inline constexpr std::string_view PASTA_PRODUTO = "Tavrel Account Recovery";
inline constexpr std::string_view ARQUIVO_COFRE_PADRAO = "cofre.tcofre";

// Reads an environment variable: nullopt when it is not set at all.
using LerVariavel = std::function<std::optional<std::string>(const char* nome)>;
// The process environment, through the C library.
std::optional<std::string> ler_ambiente(const char* nome);

std::filesystem::path pasta_dados();
std::filesystem::path pasta_dados(const LerVariavel& ler);

// The path argument of the vault commands: absent or blank gives the default
// file in the data folder; anything else is used exactly as received.
std::filesystem::path caminho_cofre(const std::optional<std::string>& caminho);
std::filesystem::path caminho_cofre(const std::optional<std::string>& caminho,
                                    const LerVariavel& ler);

}  // namespace contas
