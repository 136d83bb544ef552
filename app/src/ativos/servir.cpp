#include "app/ativos/servir.hpp"

#include <array>
#include <utility>

#include <brotli/decode.h>

#include "app/ativos/hash_perfeito.hpp"

namespace app::ativos {
namespace {

constexpr std::string_view TIPO_HTML = "text/html";
constexpr std::string_view TIPO_JS = "text/javascript";
constexpr std::string_view TIPO_CSS = "text/css";
constexpr std::string_view TIPO_PNG = "image/png";
constexpr std::string_view TIPO_FONTE = "application/font-woff";
constexpr std::string_view TIPO_BINARIO = "application/octet-stream";

constexpr std::string_view ASSINATURA_PNG = "\x89PNG\r\n\x1a\n";
constexpr std::string_view ASSINATURA_WOFF = "wOFF";
constexpr std::string_view ASSINATURA_WOFF2 = "wOF2";

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> TIPOS_POR_EXTENSAO{{
    {"html", TIPO_HTML},
    {"js", TIPO_JS},
    {"mjs", TIPO_JS},
    {"css", TIPO_CSS},
}};

int valor_hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string decodificar_escapes(std::string_view s) {
    std::string saida;
    saida.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            int alto = valor_hex(s[i + 1]), baixo = valor_hex(s[i + 2]);
            if (alto >= 0 && baixo >= 0) {
                saida += static_cast<char>(alto * 16 + baixo);
                i += 2;
                continue;
            }
        }
        saida += s[i];
    }
    return saida;
}

std::string_view tipo_por_extensao(std::string_view caminho) {
    auto barra = caminho.rfind('/');
    std::string_view nome = barra == std::string_view::npos ? caminho : caminho.substr(barra + 1);
    auto ponto = nome.rfind('.');
    if (ponto == std::string_view::npos) return {};
    std::string_view ext = nome.substr(ponto + 1);
    for (const auto& [e, tipo] : TIPOS_POR_EXTENSAO) {
        if (e == ext) return tipo;
    }
    return {};
}

}  // namespace

const Ativo* procurar(const TabelaAtivos& tabela, std::string_view chave) {
    if (tabela.qtd == 0 || tabela.qtd_deslocamentos == 0) return nullptr;
    std::uint64_t balde = hash_chave(chave, 0) % tabela.qtd_deslocamentos;
    std::uint64_t pos = hash_chave(chave, tabela.deslocamentos[balde]) % tabela.qtd;
    const Ativo& a = tabela.ativos[pos];
    return a.chave == chave ? &a : nullptr;
}

std::string caminho_do_pedido(std::string_view caminho) {
    caminho = caminho.substr(0, caminho.find_first_of("?#"));
    if (!caminho.empty() && caminho.back() == '/') caminho.remove_suffix(1);
    std::string decodificado = decodificar_escapes(caminho);
    if (decodificado.empty() || decodificado == "/") return std::string(PAGINA_INICIAL);
    if (decodificado.front() != '/') decodificado.insert(decodificado.begin(), '/');
    return decodificado;
}

const Ativo* resolver_ativo(const TabelaAtivos& tabela, std::string_view caminho) {
    std::string c(caminho);
    for (const std::string& tentativa : {c, c + ".html", c + "/index.html"}) {
        if (const Ativo* a = procurar(tabela, tentativa)) return a;
    }
    return procurar(tabela, PAGINA_INICIAL);
}

std::string_view tipo_conteudo(std::string_view bytes, std::string_view caminho_pedido,
                               std::string_view chave) {
    if (bytes.starts_with(ASSINATURA_PNG)) return TIPO_PNG;
    if (bytes.starts_with(ASSINATURA_WOFF) || bytes.starts_with(ASSINATURA_WOFF2)) {
        return TIPO_FONTE;
    }
    if (auto t = tipo_por_extensao(caminho_pedido); !t.empty()) return t;
    if (auto t = tipo_por_extensao(chave); !t.empty()) return t;
    return TIPO_BINARIO;
}

tl::expected<std::string, std::string> descomprimir(const Ativo& ativo) {
    std::string plano(ativo.tamanho, '\0');
    std::size_t obtido = plano.size();
    auto r = BrotliDecoderDecompress(ativo.comprimido.size(),
                                     reinterpret_cast<const std::uint8_t*>(ativo.comprimido.data()),
                                     &obtido, reinterpret_cast<std::uint8_t*>(plano.data()));
    if (r != BROTLI_DECODER_RESULT_SUCCESS || obtido != ativo.tamanho) {
        return tl::unexpected("asset " + std::string(ativo.chave) + " does not decompress");
    }
    return plano;
}

tl::expected<Resposta, std::string> responder(const TabelaAtivos& tabela,
                                              std::string_view caminho) {
    std::string pedido = caminho_do_pedido(caminho);
    const Ativo* ativo = resolver_ativo(tabela, pedido);
    if (!ativo) return tl::unexpected(std::string("the asset table has no start page"));
    auto corpo = descomprimir(*ativo);
    if (!corpo) return tl::unexpected(corpo.error());
    Resposta r;
    r.tipo = tipo_conteudo(*corpo, pedido, ativo->chave);
    r.politica = ativo->politica;
    r.chave = ativo->chave;
    r.corpo = std::move(*corpo);
    return r;
}

}  // namespace app::ativos
