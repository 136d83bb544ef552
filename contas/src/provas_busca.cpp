#include "contas/provas_busca.hpp"

#include <algorithm>
#include <new>

#include "contas/idioma.hpp"
#include "contas/provas_cabecalho.hpp"
#include "contas/provas_leitura.hpp"
#include "contas/provas_mensagem.hpp"
#include "contas/provas_percurso.hpp"
#include "contas/provas_termos.hpp"
#include "contas/provas_texto.hpp"
#include "contas/utf8.hpp"

namespace contas {

namespace {

constexpr std::string_view INICIO_MENSAGEM = "\nFrom ";
constexpr std::string_view SEPARADOR_NOME = " \u203A ";
constexpr std::string_view CHAVE_SEM_ASSUNTO = "prova-sem-assunto";

std::vector<Achado> achados_da_caixa(std::string_view caminho, std::string_view caixa,
                                     std::span<const std::string> termos) {
    std::vector<Achado> achados;
    std::size_t inicio = 0;
    while (inicio < caixa.size() && achados.size() < LIMITE_POR_MBOX) {
        const std::size_t p = provas_texto::achar(caixa, INICIO_MENSAGEM, inicio);
        // The line feed stays with the message before it.
        const std::size_t fim = p == std::string_view::npos ? caixa.size() : p + 1;
        if (auto a = analisar_mensagem(caminho, caixa.substr(inicio, fim - inicio), termos)) {
            a->nome.append(SEPARADOR_NOME);
            a->nome.append(a->assunto ? *a->assunto : texto_atual(CHAVE_SEM_ASSUNTO));
            achados.push_back(std::move(*a));
        }
        inicio = fim;
    }
    return achados;
}

std::vector<Achado> achados_do_arquivo_texto(std::string_view caminho, std::string texto,
                                             std::span<const std::string> termos) {
    const std::string minusculo = provas_texto::minusculas(texto);
    texto = std::string();
    for (const std::string& t : termos) {
        const std::size_t p = provas_texto::achar(minusculo, t);
        if (p == std::string_view::npos) continue;
        Achado a;
        a.caminho = utf8::decodificar(caminho);
        a.nome = nome_do_arquivo(caminho);
        a.tipo = TipoAchado::arquivo;
        a.termo = t;
        a.trecho = trecho_em_volta(minusculo, p, t.size());
        return {std::move(a)};
    }
    return {};
}

}  // namespace

std::optional<FormaArquivo> forma_do_arquivo(std::string_view nome) {
    const std::size_t ponto = nome.rfind('.');
    if (ponto == std::string_view::npos || ponto == 0) return std::nullopt;
    const std::string extensao =
        provas_texto::minusculas(utf8::decodificar(nome.substr(ponto + 1)));
    for (const auto& [e, forma] : EXTENSOES_LIDAS)
        if (e == extensao) return forma;
    return std::nullopt;
}

std::vector<Achado> achados_do_texto(std::string_view caminho, FormaArquivo forma,
                                     std::string texto, std::span<const std::string> termos) {
    switch (forma) {
        case FormaArquivo::mensagem: {
            auto a = analisar_mensagem(caminho, texto, termos);
            if (!a) return {};
            return {std::move(*a)};
        }
        case FormaArquivo::caixa:
            return achados_da_caixa(caminho, texto, termos);
        case FormaArquivo::texto:
            break;
    }
    return achados_do_arquivo_texto(caminho, std::move(texto), termos);
}

tl::expected<ResultadoBusca, ErroBusca> procurar_provas(
    std::span<const std::filesystem::path> pastas, std::span<const std::string> termos,
    const std::atomic<bool>& cancelada, const CallbackProgresso& progresso,
    const AmbienteBusca& ambiente) {
    const std::vector<std::string> lista = preparar_termos(termos);
    if (lista.empty()) return tl::unexpected(ErroBusca::sem_termos);
    if (pastas.empty()) return tl::unexpected(ErroBusca::sem_pastas);

    const SistemaBusca& sistema = *ambiente.sistema;
    ResultadoBusca r;
    for (const std::filesystem::path& pasta : pastas) {
        Percurso percurso(sistema, pasta.native());
        while (auto e = percurso.proxima()) {
            if (cancelada.load(std::memory_order_relaxed))
                return tl::unexpected(ErroBusca::cancelado);
            if (e->tipo == EntradaPercurso::Tipo::erro) {
                ++r.sem_permissao;
                continue;
            }
            if (e->tipo != EntradaPercurso::Tipo::arquivo) continue;
            const auto forma = forma_do_arquivo(e->nome());
            if (!forma) continue;
            ++r.arquivos_vistos;

            std::uint64_t tamanho = 0;
            if (e->tamanho) {
                tamanho = *e->tamanho;
            } else if (auto info = sistema.examinar(e->caminho, false)) {
                // A file gone or changed since the listing fails at its reading.
                tamanho = info->tamanho;
            }
            if (tamanho > ambiente.tamanho_maximo) {
                ++r.grandes_demais;
                continue;
            }
            if (r.arquivos_vistos % PASSO_PROGRESSO == 1)
                progresso({r.arquivos_vistos, r.arquivos_lidos, utf8::decodificar(e->caminho)});

            auto texto = ler_texto(sistema, e->caminho, ambiente.tamanho_maximo);
            if (!texto) {
                ++(texto.error() == FalhaLeitura::grande_demais ? r.grandes_demais
                                                                : r.sem_permissao);
                continue;
            }
            try {
                std::vector<Achado> novos =
                    achados_do_texto(e->caminho, *forma, std::move(*texto), lista);
                r.achados.reserve(r.achados.size() + novos.size());
                std::move(novos.begin(), novos.end(), std::back_inserter(r.achados));
            } catch (const std::bad_alloc&) {
                ++r.sem_permissao;
                continue;
            }
            ++r.arquivos_lidos;
            if (r.achados.size() >= LIMITE_ACHADOS) {
                r.achados.resize(LIMITE_ACHADOS);
                r.cortado = true;
                break;
            }
        }
        if (r.cortado) break;
    }

    progresso({r.arquivos_vistos, r.arquivos_lidos, std::string()});
    std::stable_sort(r.achados.begin(), r.achados.end(),
                     [](const Achado& a, const Achado& b) { return ordem_achados(a, b) < 0; });
    return r;
}

}  // namespace contas
