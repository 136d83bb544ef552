#pragma once
// How a request of the web view for the program's own origin is answered from
// the asset table.
#include <string>
#include <string_view>

#include <tl/expected.hpp>

#include "app/ativos/tabela.hpp"

namespace app::ativos {

inline constexpr std::string_view PAGINA_INICIAL = "/index.html";

struct Resposta {
    std::string corpo;          // plain bytes
    std::string_view tipo;      // content type
    std::string_view politica;  // content security policy header; empty for non-pages
    std::string_view chave;     // the asset that answered
};

// The request's path as looked up: without query and fragment, without one
// trailing "/", percent escapes decoded (a malformed escape stays as written),
// always beginning with "/"; the empty path stands for the start page.
std::string caminho_do_pedido(std::string_view caminho);

// The asset for a normalised path: the path itself, then the path with ".html",
// then the path with "/index.html", then the start page. nullptr only when the
// table has no start page.
const Ativo* resolver_ativo(const TabelaAtivos& tabela, std::string_view caminho);

// A known file signature decides (PNG, WOFF, WOFF2); otherwise the extension of
// the requested path, then that of the asset that answers.
std::string_view tipo_conteudo(std::string_view bytes, std::string_view caminho_pedido,
                               std::string_view chave);

// The plain bytes of an asset, decompressed anew on every call.
[[nodiscard]] tl::expected<std::string, std::string> descomprimir(const Ativo& ativo);

// The whole answer to a request path (query and fragment may be present). An
// error only for a broken table.
[[nodiscard]] tl::expected<Resposta, std::string> responder(const TabelaAtivos& tabela,
                                                            std::string_view caminho);

}  // namespace app::ativos
