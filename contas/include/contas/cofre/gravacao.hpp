#pragma once
// The open vault, and how it is saved to and read from its file.
#include <filesystem>
#include <string>
#include <string_view>

#include <tl/expected.hpp>

#include "contas/cofre/erro.hpp"
#include "contas/cofre/formato.hpp"
#include "contas/cofre/sistema.hpp"
#include "contas/comum/memoria_segura.hpp"

namespace contas {

inline constexpr std::string_view EXTENSAO_TEMPORARIO = "tcofre.tmp";
inline constexpr std::string_view EXTENSAO_ANTERIOR = "tcofre.anterior";
// The backup's own temporary copy, renamed over the backup once complete.
inline constexpr std::string_view EXTENSAO_ANTERIOR_TEMPORARIO = "tcofre.anterior.tmp";

// Move-only: dropping it wipes the key.
struct Cofre {
    std::filesystem::path caminho;
    Kdf kdf;
    Conteudo conteudo;
    Chave chave;
};

// The path with the file name's extension replaced: "cofre" and "a.b" both
// give names beside the vault, a leading dot is not an extension.
std::filesystem::path caminho_companheiro(const std::filesystem::path& caminho,
                                          std::string_view extensao);

// Seals the whole content anew and replaces the file through a temporary
// file, keeping the previous file as the backup. A path that is a symbolic
// link stays one: the file it points to is replaced, its companions beside
// it. Changes nothing in memory (`caminho` stays the path as given).
[[nodiscard]] tl::expected<void, ErroCofre> gravar_cofre(
    const Cofre& cofre, const SistemaCofre& sistema = sistema_real());

// First save of a new vault: never replaces whatever appeared at the path
// meanwhile (`ja_existe`, the temporary file removed) and makes no backup.
[[nodiscard]] tl::expected<void, ErroCofre> gravar_cofre_novo(
    const Cofre& cofre, const SistemaCofre& sistema = sistema_real());

// Reads only a regular file: a folder is `disco`, a FIFO, a socket or a
// device `corrompido`, at once.
[[nodiscard]] tl::expected<Cofre, ErroCofre> ler_cofre(
    const std::filesystem::path& caminho, std::string_view senha,
    const SistemaCofre& sistema = sistema_real());

// Local time as "%Y-%m-%dT%H:%M:%S".
std::string agora(const SistemaCofre& sistema = sistema_real());

void descartar_cofre(Cofre&& cofre);

}  // namespace contas
