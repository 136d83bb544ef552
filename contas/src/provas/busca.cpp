#include "contas/provas/busca.hpp"

#include <algorithm>
#include <new>

#include "contas/comum/utf8.hpp"
#include "contas/provas/leitura.hpp"
#include "contas/provas/percurso.hpp"
#include "contas/provas/termos.hpp"
#include "contas/provas/texto.hpp"

namespace contas {

std::optional<FormaArquivo> forma_do_arquivo(std::string_view nome) {
    const std::size_t ponto = nome.rfind('.');
    if (ponto == std::string_view::npos || ponto == 0) return std::nullopt;
    const std::string_view bruta = nome.substr(ponto + 1);
    // Every accepted extension is short ASCII, which lower-cases letter by letter.
    constexpr std::size_t MAIS_LONGA = 8;
    char curta[MAIS_LONGA];
    std::string longa;
    std::string_view extensao;
    if (bruta.size() <= MAIS_LONGA && provas_texto::so_ascii(bruta)) {
        for (std::size_t i = 0; i < bruta.size(); ++i)
            curta[i] =
                bruta[i] >= 'A' && bruta[i] <= 'Z' ? static_cast<char>(bruta[i] + 0x20) : bruta[i];
        extensao = std::string_view(curta, bruta.size());
    } else {
        longa = provas_texto::minusculas(utf8::decodificar(bruta));
        extensao = longa;
    }
    for (const auto& [e, forma] : EXTENSOES_LIDAS)
        if (e == extensao) return forma;
    return std::nullopt;
}

tl::expected<ResultadoBusca, ErroBusca> procurar_provas(
    std::span<const std::filesystem::path> pastas, std::span<const std::string> termos,
    CodigoIdioma idioma, const std::atomic<bool>& cancelada, const CallbackProgresso& progresso,
    const AmbienteBusca& ambiente) {
    const std::vector<std::string> lista = preparar_termos(termos);
    if (lista.empty()) return tl::unexpected(ErroBusca::sem_termos);
    if (pastas.empty()) return tl::unexpected(ErroBusca::sem_pastas);

    const SistemaBusca& sistema = *ambiente.sistema;
    LeitorDeArquivos leitor(lista, idioma);
    ResultadoBusca r;
    for (const std::filesystem::path& pasta : pastas) {
        Percurso percurso(sistema, pasta.native());
        while (auto e = percurso.proxima()) {
            if (cancelada.load(std::memory_order_relaxed))
                return tl::unexpected(ErroBusca::cancelado);
            if (e->tipo == EntradaPercurso::Tipo::erro) {
                ++r.ilegiveis;
                continue;
            }
            if (e->tipo != EntradaPercurso::Tipo::arquivo) continue;
            const auto forma = forma_do_arquivo(e->nome());
            if (!forma) continue;
            ++r.arquivos_vistos;

            try {
                const LocalEntrada local = e->local();
                LeituraArquivo leitura(sistema, local, ambiente.tamanho_maximo);
                // The open file tells its size; one that cannot be opened is
                // examined, so that a large one still counts as large.
                std::uint64_t tamanho = 0;
                if (leitura.aberta())
                    tamanho = leitura.tamanho();
                else if (e->tamanho)
                    tamanho = *e->tamanho;
                else if (auto info = sistema.examinar(local, false))
                    tamanho = info->tamanho;
                if (tamanho > ambiente.tamanho_maximo) {
                    ++r.grandes_demais;
                    continue;
                }
                if (r.arquivos_vistos % PASSO_PROGRESSO == 1)
                    progresso({r.arquivos_vistos, r.arquivos_lidos, utf8::decodificar(e->caminho)});

                auto novos = leitor.achados(leitura, e->caminho, *forma);
                if (!novos) {
                    ++(novos.error() == FalhaLeitura::grande_demais ? r.grandes_demais
                                                                    : r.ilegiveis);
                    continue;
                }
                r.achados.reserve(r.achados.size() + novos->size());
                std::move(novos->begin(), novos->end(), std::back_inserter(r.achados));
            } catch (const std::bad_alloc&) {
                ++r.ilegiveis;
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
