#include "contas/ficha/gravacao.hpp"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "contas/comum/caminho_texto.hpp"
#include "contas/comum/erro_io.hpp"
#include "contas/comum/utf8.hpp"
#include "contas/ficha/emergencia.hpp"
#include "contas/ficha/recuperacao.hpp"
#include "contas/idioma/idioma.hpp"

namespace contas {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view EXTENSAO = ".html";
// The nine characters that no file name may hold on the systems a sheet may be
// copied to, and the NUL, which would cut the name short in every system call.
constexpr std::string_view PROIBIDOS_NO_NOME{"\\/:*?\"<>|\0", 10};
constexpr char SUBSTITUTO = '-';

constexpr std::string_view CHAVE_ARQUIVO_FICHA = "arquivo-ficha";
constexpr std::string_view CHAVE_ARQUIVO_FOLHA = "arquivo-folha";
constexpr std::string_view CHAVE_TRANCADO = "erro-cofre-trancado";
constexpr std::string_view CHAVE_NAO_ENCONTRADA = "erro-cofre-conta-nao-encontrada";

std::error_code erro_sistema(int numero) {
    return {numero, std::system_category()};
}

std::string limpar_base(std::string_view base) {
    std::string limpa(base);
    for (char& c : limpa) {
        if (PROIBIDOS_NO_NOME.find(c) != std::string_view::npos) c = SUBSTITUTO;
    }
    return limpa;
}

std::string nome_candidato(const std::string& base, int numero) {
    if (numero == 1) return base + std::string(EXTENSAO);
    return base + " (" + std::to_string(numero) + ")" + std::string(EXTENSAO);
}

// Writes the whole page into a file just created; a page cut short is removed,
// since a half emergency sheet is still a file of codes in the clear.
int escrever_ou_remover(const SistemaFicha& sistema, int arquivo, const fs::path& caminho,
                        std::string_view html) {
    int erro = sistema.escrever(arquivo, html);
    int erro_fechar = sistema.fechar(arquivo);
    if (erro == 0) erro = erro_fechar;
    // The write's own error is the one to report; a failed removal adds nothing.
    if (erro != 0) (void)sistema.remover(caminho);
    return erro;
}

struct Pagina {
    std::string base;
    std::string html;
};

// Both sheets hold the vault lock from the first look at the accounts to the
// end of the write, so no command changes them while their page goes to disk.
template <class Montar>
[[nodiscard]] tl::expected<std::string, std::string> gravar_do_cofre(const Estado& estado,
                                                                     CodigoIdioma idioma,
                                                                     std::string_view destino,
                                                                     Montar montar) {
    auto guarda = travar_cofre_aberto(estado.cofre_aberto);
    if (!guarda) {
        if (guarda.error().caso == CasoErroCofre::nao_existe) {
            return tl::unexpected(texto(idioma, CHAVE_TRANCADO));
        }
        return tl::unexpected(std::move(guarda.error().mensagem));
    }
    tl::expected<Pagina, std::string> pagina = montar((***guarda).conteudo.contas);
    if (!pagina) return tl::unexpected(std::move(pagina.error()));
    auto caminho = gravar_html(destino, pagina->base, pagina->html);
    if (!caminho) return tl::unexpected(erro_io_texto(caminho.error()));
    return utf8::decodificar(caminho->native());
}

}  // namespace

tl::expected<fs::path, std::error_code> gravar_html(std::string_view destino, std::string_view base,
                                                    std::string_view html,
                                                    const SistemaFicha& sistema) {
    // Only a folder the person named in full: an empty or relative text would
    // put the sheet (every backup code, in the clear) wherever the program
    // happens to run, and a text cut at a NUL somewhere not chosen.
    if (!caminho_utilizavel(destino) || !fs::path(destino).is_absolute()) {
        return tl::unexpected(erro_sistema(EINVAL));
    }
    const fs::path pasta{destino};
    if (int erro = sistema.criar_pastas(pasta); erro != 0) {
        return tl::unexpected(erro_sistema(erro));
    }
    const std::string limpa = limpar_base(base);
    for (int numero = 1; numero <= CANDIDATOS_MAXIMOS; ++numero) {
        fs::path candidato = pasta / nome_candidato(limpa, numero);
        auto arquivo = sistema.criar_novo(candidato);
        if (!arquivo) {
            if (arquivo.error() == EEXIST) continue;
            return tl::unexpected(erro_sistema(arquivo.error()));
        }
        if (int erro = escrever_ou_remover(sistema, *arquivo, candidato, html); erro != 0) {
            return tl::unexpected(erro_sistema(erro));
        }
        return candidato;
    }
    return tl::unexpected(erro_sistema(EEXIST));
}

tl::expected<std::string, std::string> gravar_ficha(const Estado& estado, CodigoIdioma idioma,
                                                    std::string_view id, bool com_segredos,
                                                    std::string_view destino,
                                                    std::span<const Achado> provas,
                                                    std::chrono::year_month_day hoje) {
    return gravar_do_cofre(
        estado, idioma, destino,
        [&](const std::vector<Conta>& contas) -> tl::expected<Pagina, std::string> {
            auto conta = std::find_if(contas.begin(), contas.end(),
                                      [&](const Conta& c) { return c.id == id; });
            if (conta == contas.end()) {
                return tl::unexpected(texto(idioma, CHAVE_NAO_ENCONTRADA));
            }
            std::string html = montar_ficha(idioma, *conta, com_segredos, provas, hoje);
            return Pagina{texto(idioma, CHAVE_ARQUIVO_FICHA, {{"conta", conta->apelido}}),
                          std::move(html)};
        });
}

tl::expected<std::string, std::string> gravar_folha(const Estado& estado, CodigoIdioma idioma,
                                                    std::string_view destino,
                                                    std::chrono::year_month_day hoje) {
    return gravar_do_cofre(
        estado, idioma, destino,
        [&](const std::vector<Conta>& contas) -> tl::expected<Pagina, std::string> {
            std::string base = nome_arquivo_folha(idioma);
            return Pagina{std::move(base), montar_folha(idioma, contas, hoje)};
        });
}

std::string nome_arquivo_folha(CodigoIdioma idioma) {
    return texto(idioma, CHAVE_ARQUIVO_FOLHA);
}

}  // namespace contas
