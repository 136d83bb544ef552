#include "app/inicio/configuracao.hpp"

#include <exception>

#include "app/ativos/servir.hpp"
#include "contas/comum/recursos.hpp"
#include "contas/versao.hpp"

namespace contas::recursos {
extern const Recurso ICONE[];
extern const std::size_t ICONE_QTD;
}  // namespace contas::recursos

namespace app {
namespace {

constexpr std::string_view FALHA_DESCONHECIDA = "a failure of unknown kind";

}  // namespace

tl::expected<plataforma::Contexto, std::string> gerar_contexto() {
    if (!ativos::procurar(ativos::TABELA_ATIVOS, ativos::PAGINA_INICIAL)) {
        return tl::unexpected(std::string("the embedded frontend has no start page"));
    }
    plataforma::Contexto c;
    c.programa = PROGRAMA;
    c.identificador = IDENTIFICADOR;
    c.nome = NOME_PRODUTO;
    c.versao = contas::VERSAO_PRODUTO;
    c.janela.titulo = NOME_PRODUTO;
    c.janela.largura = LARGURA_JANELA;
    c.janela.altura = ALTURA_JANELA;
    c.janela.largura_minima = LARGURA_MINIMA;
    c.janela.altura_minima = ALTURA_MINIMA;
    c.janela.centralizada = true;
    c.janela.decorada = false;
    c.janela.redimensionavel = true;
    c.janela.pagina_inicial = "index.html";
    c.servir =
        [](std::string_view caminho) -> tl::expected<plataforma::RespostaRecurso, std::string> {
        auto r = ativos::responder(ativos::TABELA_ATIVOS, caminho);
        if (!r) return tl::unexpected(r.error());
        return plataforma::RespostaRecurso{std::move(r->corpo), std::string(r->tipo),
                                           std::string(r->politica)};
    };
    if (contas::recursos::ICONE_QTD > 0) c.icone_png = contas::recursos::ICONE[0].bytes;
    for (auto op : OPERACOES_PERMITIDAS) c.permissoes.operacoes.emplace_back(op);
#ifdef TAVREL_FERRAMENTAS_DESENVOLVEDOR
    c.ferramentas_desenvolvedor = true;
#endif
    return c;
}

tl::expected<plataforma::Contexto, std::string> thread_contexto(const GerarContexto& gerar) {
    try {
        return gerar();
    } catch (const std::exception& e) {
        return tl::unexpected(std::string(e.what()));
    } catch (...) {
        return tl::unexpected(std::string(FALHA_DESCONHECIDA));
    }
}

}  // namespace app
