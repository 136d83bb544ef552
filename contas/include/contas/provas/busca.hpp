#pragma once
// The proof search: walks the chosen folders, reads the e-mails, mailboxes and
// text files in them and collects the findings that mention the account.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <tl/expected.hpp>

#include "contas/provas/arquivo.hpp"
#include "contas/provas/resultado.hpp"
#include "contas/provas/sistema.hpp"

namespace contas {

// Largest file read; a file of exactly this size is read.
inline constexpr std::uint64_t TAMANHO_MAXIMO = 512ULL * 1024 * 1024;
// A report for the 1st, 26th, 51st ... accepted file.
inline constexpr std::uint64_t PASSO_PROGRESSO = 25;
inline constexpr std::size_t LIMITE_ACHADOS = 500;

// Accepted extensions (compared lower-cased) and how each file is searched.
inline constexpr std::array<std::pair<std::string_view, FormaArquivo>, 11> EXTENSOES_LIDAS = {{
    {"eml", FormaArquivo::mensagem},
    {"mbox", FormaArquivo::caixa},
    {"txt", FormaArquivo::texto},
    {"htm", FormaArquivo::texto},
    {"html", FormaArquivo::texto},
    {"md", FormaArquivo::texto},
    {"csv", FormaArquivo::texto},
    {"xml", FormaArquivo::texto},
    {"json", FormaArquivo::texto},
    {"ics", FormaArquivo::texto},
    {"vcf", FormaArquivo::texto},
}};

// How a file of this name is searched; none when its extension is not accepted.
// The extension follows the last "." that is not the name's first character.
std::optional<FormaArquivo> forma_do_arquivo(std::string_view nome);

using CallbackProgresso = std::function<void(ProgressoBusca)>;

// What a search reaches through seams.
struct AmbienteBusca {
    const SistemaBusca* sistema = &sistema_busca_real();
    std::uint64_t tamanho_maximo = TAMANHO_MAXIMO;
};

// Walks `pastas` in order; the findings' names are in `idioma`. `cancelada` is
// read before every entry of the walk and never written; `progresso` is
// called on this thread.
[[nodiscard]] tl::expected<ResultadoBusca, ErroBusca> procurar_provas(
    std::span<const std::filesystem::path> pastas, std::span<const std::string> termos,
    CodigoIdioma idioma, const std::atomic<bool>& cancelada, const CallbackProgresso& progresso,
    const AmbienteBusca& ambiente = {});

}  // namespace contas
