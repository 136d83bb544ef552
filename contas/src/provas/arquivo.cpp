#include "contas/provas/arquivo.hpp"

#include <algorithm>

#include "contas/comum/utf8.hpp"
#include "contas/idioma/idioma.hpp"
#include "contas/provas/achar.hpp"
#include "contas/provas/cabecalho.hpp"
#include "contas/provas/texto.hpp"

namespace contas {

namespace {

constexpr std::string_view SEPARADOR_NOME = " \u203A ";
constexpr std::string_view CHAVE_SEM_ASSUNTO = "prova-sem-assunto";

using Falha = tl::unexpected<FalhaLeitura>;
using provas_texto::Lugar;
using provas_texto::Marca;

// What the places found tell of the bytes they were found in.
IndiciosMensagem indicios(const provas_texto::Varredura& v, bool termo, bool codificada,
                          bool entre_pecas) {
    return {v.termo_em_toda_parte() || termo, codificada, entre_pecas};
}

bool tem(const std::vector<Lugar>& lugares, Marca marca) {
    return std::any_of(lugares.begin(), lugares.end(),
                       [&](const Lugar& l) { return l.marca == marca; });
}

}  // namespace

LeitorDeArquivos::LeitorDeArquivos(std::span<const std::string> termos, CodigoIdioma idioma)
    : termos_(termos),
      idioma_(idioma),
      texto_(termos, false, false),
      mensagem_(termos, true, false),
      caixa_(termos, true, true),
      entre_pecas_(termo_entre_pecas(termos)) {}

bool LeitorDeArquivos::ler_olhando(LeituraArquivo& leitura, provas_texto::Varredura& varredura,
                                   bool guardar_tudo) {
    varredura.recomecar();
    janela_.limpar();
    lugares_.clear();
    bool desde_o_inicio = true;  // the buffer holds the file from its first byte
    std::size_t de = 0;
    for (;;) {
        const bool mais = leitura.proximo(janela_);
        if (leitura.falha()) return false;
        de = varredura.varrer(janela_.bytes(), de, !mais, lugares_);
        if (!mais) break;
        // Nothing found yet: only what the next look needs is kept of a file
        // larger than a block.
        if (!guardar_tudo && lugares_.empty() && !varredura.termo_em_toda_parte() &&
            janela_.tamanho() > BLOCO_LEITURA) {
            janela_.descartar(de);
            de = 0;
            desde_o_inicio = false;
        }
    }
    if (desde_o_inicio || (lugares_.empty() && !varredura.termo_em_toda_parte())) return true;
    // Found after the start was let go: read again whole.
    return leitura.inteiro(janela_);
}

tl::expected<std::vector<Achado>, FalhaLeitura> LeitorDeArquivos::do_texto(
    LeituraArquivo& leitura, std::string_view caminho) {
    if (!ler_olhando(leitura, texto_, false)) return Falha(*leitura.falha());
    if (lugares_.empty() && !texto_.termo_em_toda_parte()) return {};
    std::string decodificado;
    const std::string_view texto = como_texto(janela_.bytes(), decodificado);
    const std::string minusculo = provas_texto::minusculas(texto);
    for (const std::string& t : termos_) {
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

tl::expected<std::vector<Achado>, FalhaLeitura> LeitorDeArquivos::da_mensagem(
    LeituraArquivo& leitura, std::string_view caminho) {
    if (!ler_olhando(leitura, mensagem_, entre_pecas_)) return Falha(*leitura.falha());
    const IndiciosMensagem ind =
        indicios(mensagem_, tem(lugares_, Marca::termo), tem(lugares_, Marca::palavra_codificada),
                 entre_pecas_);
    const auto parte = parte_que_decide(janela_.bytes(), termos_, ind);
    if (!parte) return {};
    std::string decodificado;
    auto a = analisar_mensagem(caminho, como_texto(*parte, decodificado), termos_, ind);
    if (!a) return {};
    return std::vector<Achado>{std::move(*a)};
}

// The mailbox is cut into messages at each "\nFrom " of its bytes, the line
// feed staying with the message before it. A cut falls right after a line
// feed, where decoding starts afresh, so a message decodes to what it is in
// the decoded whole.
tl::expected<std::vector<Achado>, FalhaLeitura> LeitorDeArquivos::da_caixa(
    LeituraArquivo& leitura, std::string_view caminho) {
    std::vector<Achado> achados;
    bool termo = false, codificada = false;  // in the message being read
    const auto analisar = [&](std::string_view bruta) {
        const IndiciosMensagem ind = indicios(caixa_, termo, codificada, entre_pecas_);
        termo = codificada = false;
        const auto parte = parte_que_decide(bruta, termos_, ind);
        if (!parte) return;
        std::string decodificado;
        auto a = analisar_mensagem(caminho, como_texto(*parte, decodificado), termos_, ind);
        if (!a) return;
        a->nome.append(SEPARADOR_NOME);
        a->nome.append(a->assunto ? *a->assunto : texto(idioma_, CHAVE_SEM_ASSUNTO));
        achados.push_back(std::move(*a));
    };

    caixa_.recomecar();
    janela_.limpar();
    std::size_t inicio = 0;  // of the message being read
    std::size_t de = 0;      // where the scan goes on
    bool mais = true;
    while (mais && achados.size() < LIMITE_POR_MBOX) {
        mais = leitura.proximo(janela_);
        if (leitura.falha()) break;
        lugares_.clear();
        de = caixa_.varrer(janela_.bytes(), de, !mais, lugares_);
        for (const Lugar& l : lugares_) {
            if (l.marca == Marca::termo) {
                termo = true;
            } else if (l.marca == Marca::palavra_codificada) {
                codificada = true;
            } else {
                analisar(janela_.bytes().substr(inicio, l.posicao + 1 - inicio));
                inicio = l.posicao + 1;
                if (achados.size() == LIMITE_POR_MBOX) break;
            }
        }
        janela_.descartar(inicio);
        de -= inicio;
        inicio = 0;
    }
    if (achados.size() == LIMITE_POR_MBOX)
        leitura.ate_o_fim(janela_);
    else if (!leitura.falha() && janela_.tamanho() > 0)
        analisar(janela_.bytes());
    if (leitura.falha()) return Falha(*leitura.falha());
    return achados;
}

tl::expected<std::vector<Achado>, FalhaLeitura> LeitorDeArquivos::achados(LeituraArquivo& leitura,
                                                                          std::string_view caminho,
                                                                          FormaArquivo forma) {
    if (leitura.falha()) return Falha(*leitura.falha());
    switch (forma) {
        case FormaArquivo::mensagem:
            return da_mensagem(leitura, caminho);
        case FormaArquivo::caixa:
            return da_caixa(leitura, caminho);
        case FormaArquivo::texto:
            break;
    }
    return do_texto(leitura, caminho);
}

}  // namespace contas
