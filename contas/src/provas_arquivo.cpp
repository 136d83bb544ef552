#include "contas/provas_arquivo.hpp"

#include <algorithm>

#include "contas/idioma.hpp"
#include "contas/provas_cabecalho.hpp"
#include "contas/provas_mensagem.hpp"
#include "contas/provas_texto.hpp"
#include "contas/utf8.hpp"

namespace contas {

namespace {

constexpr std::string_view INICIO_MENSAGEM = "\nFrom ";
constexpr std::string_view SEPARADOR_NOME = " \u203A ";
constexpr std::string_view CHAVE_SEM_ASSUNTO = "prova-sem-assunto";
// Bytes a block keeps of the one before it at least, for what is sought
// besides the terms (an encoded word's "=?", a marked character).
constexpr std::size_t SOBREPOSICAO_MINIMA = 8;

using Falha = tl::unexpected<FalhaLeitura>;
using Talvez = bool (*)(std::string_view bytes, std::span<const std::string> termos);

bool talvez_em_mensagem(std::string_view bytes, std::span<const std::string> termos) {
    return !nenhuma_mensagem_contem(bytes, termos);
}

// Reads the file block by block (each with the end of the one before it, so
// that nothing sought is cut in two) while no block may hold a finding. True
// when the reading got to the end so; false when a block may hold one or the
// reading failed.
bool nada_ate_o_fim(LeituraArquivo& leitura, std::span<const std::string> termos, Talvez talvez) {
    std::size_t manter = SOBREPOSICAO_MINIMA;
    for (const std::string& t : termos) manter = std::max(manter, t.size());
    Janela janela;
    while (leitura.proximo(janela)) {
        if (talvez(janela.bytes(), termos)) return false;
        if (janela.tamanho() > manter) janela.descartar(janela.tamanho() - manter);
    }
    return !leitura.falha();
}

tl::expected<std::vector<Achado>, FalhaLeitura> achados_do_texto(
    LeituraArquivo& leitura, std::string_view caminho, std::span<const std::string> termos) {
    if (nada_ate_o_fim(leitura, termos, provas_texto::pode_conter)) return {};
    Janela bytes;
    if (!leitura.inteiro(bytes)) return Falha(*leitura.falha());
    std::string decodificado;
    const std::string_view texto = como_texto(bytes.bytes(), decodificado);
    if (!decodificado.empty()) bytes = Janela();
    const std::string minusculo = provas_texto::minusculas(texto);
    for (const std::string& t : termos) {
        const std::size_t p = provas_texto::achar(minusculo, t);
        if (p == std::string_view::npos) continue;
        Achado a;
        a.caminho = utf8::decodificar(caminho);
        a.nome = nome_do_arquivo(caminho);
        a.tipo = TipoAchado::arquivo;
        a.termo = t;
        a.trecho = trecho_em_volta(minusculo, p, t.size());
        return std::vector<Achado>{std::move(a)};
    }
    return {};
}

tl::expected<std::vector<Achado>, FalhaLeitura> achados_da_mensagem(
    LeituraArquivo& leitura, std::string_view caminho, std::span<const std::string> termos) {
    if (nada_ate_o_fim(leitura, termos, talvez_em_mensagem)) return {};
    Janela bytes;
    if (!leitura.inteiro(bytes)) return Falha(*leitura.falha());
    const auto parte = parte_que_decide(bytes.bytes(), termos);
    if (!parte) return {};
    std::string decodificado;
    const std::string_view texto = como_texto(*parte, decodificado);
    if (!decodificado.empty()) bytes = Janela();
    auto a = analisar_mensagem(caminho, texto, termos);
    if (!a) return {};
    return std::vector<Achado>{std::move(*a)};
}

// The mailbox is cut into messages at each "\nFrom " of its bytes, the line
// feed staying with the message before it. A cut falls right after a line
// feed, where decoding starts afresh, so a message decodes to what it is in
// the decoded whole.
tl::expected<std::vector<Achado>, FalhaLeitura> achados_da_caixa(
    LeituraArquivo& leitura, std::string_view caminho, std::span<const std::string> termos) {
    std::vector<Achado> achados;
    const auto analisar = [&](std::string_view bruta) {
        const auto parte = parte_que_decide(bruta, termos);
        if (!parte) return;
        std::string decodificado;
        auto a = analisar_mensagem(caminho, como_texto(*parte, decodificado), termos);
        if (!a) return;
        a->nome.append(SEPARADOR_NOME);
        a->nome.append(a->assunto ? *a->assunto : texto_atual(CHAVE_SEM_ASSUNTO));
        achados.push_back(std::move(*a));
    };

    Janela janela;
    std::size_t inicio = 0;   // of the message being read
    std::size_t varrido = 0;  // where the search for the next cut goes on
    while (achados.size() < LIMITE_POR_MBOX && leitura.proximo(janela)) {
        for (;;) {
            const std::size_t p = provas_texto::achar(janela.bytes(), INICIO_MENSAGEM, varrido);
            if (p == std::string_view::npos) {
                const std::size_t cauda = INICIO_MENSAGEM.size() - 1;
                varrido = std::max(inicio, janela.tamanho() > cauda ? janela.tamanho() - cauda : 0);
                break;
            }
            analisar(janela.bytes().substr(inicio, p + 1 - inicio));
            inicio = varrido = p + 1;
            if (achados.size() == LIMITE_POR_MBOX) break;
        }
        janela.descartar(inicio);
        varrido -= inicio;
        inicio = 0;
    }
    if (achados.size() == LIMITE_POR_MBOX)
        leitura.ate_o_fim();
    else if (!leitura.falha() && janela.tamanho() > 0)
        analisar(janela.bytes());
    if (leitura.falha()) return Falha(*leitura.falha());
    return achados;
}

}  // namespace

tl::expected<std::vector<Achado>, FalhaLeitura> achados_do_arquivo(
    LeituraArquivo& leitura, std::string_view caminho, FormaArquivo forma,
    std::span<const std::string> termos) {
    if (leitura.falha()) return Falha(*leitura.falha());
    switch (forma) {
        case FormaArquivo::mensagem:
            return achados_da_mensagem(leitura, caminho, termos);
        case FormaArquivo::caixa:
            return achados_da_caixa(leitura, caminho, termos);
        case FormaArquivo::texto:
            break;
    }
    return achados_do_texto(leitura, caminho, termos);
}

}  // namespace contas
