#include "contas/cofre/gravacao.hpp"

#include <array>
#include <cerrno>
#include <ctime>

#include "contas/cofre/kdf.hpp"
#include "contas/cofre/selo.hpp"
#include "contas/comum/base64.hpp"
#include "contas/comum/erro_io.hpp"

namespace contas {

namespace {

constexpr const char* FORMATO_AGORA = "%Y-%m-%dT%H:%M:%S";
constexpr std::size_t TAMANHO_AGORA = sizeof("YYYY-mm-ddTHH:MM:SS") + 16;
constexpr char SEPARADOR = '/';
constexpr char PONTO = '.';

enum class Modo { substituir, criar };

std::string_view como_texto(std::span<const unsigned char> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

tl::unexpected<ErroCofre> falha_disco(int erro) {
    return tl::unexpected(ErroCofre::disco(erro_io_texto(erro)));
}

// Steps 1 to 5 of a save: the envelope of the sealed content. The plain
// content and the working copy of the key die (wiped) on the way out.
tl::expected<Arquivo, ErroCofre> selar(const Cofre& cofre, const SistemaCofre& sistema) {
    const BytesSeguros conteudo = escrever_conteudo(cofre.conteudo);
    std::array<unsigned char, TAMANHO_NONCE> nonce{};
    if (int erro = sistema.aleatorio(nonce); erro != 0) return falha_disco(erro);
    const Chave chave = cofre.chave.copia();
    const std::string ad = dados_associados(cofre.kdf);
    const std::vector<unsigned char> selado = selar_conteudo(chave, nonce, ad, conteudo);
    return Arquivo{std::string(FORMATO_COFRE), VERSAO_COFRE, cofre.kdf,
                   base64::codificar(como_texto(nonce)), base64::codificar(como_texto(selado))};
}

// The backup is written the way the vault is: to a copy of its own beside it,
// flushed, then renamed over the old backup, so that a crash or a full disk
// during the copy leaves the previous backup whole. It is a courtesy: a failure
// here is not the save's, and leaves no copy behind.
void guardar_anterior(const std::filesystem::path& arquivo, const SistemaCofre& sistema) {
    auto bytes = sistema.ler(arquivo);
    if (!bytes) return;
    const std::filesystem::path temporario =
        caminho_companheiro(arquivo, EXTENSAO_ANTERIOR_TEMPORARIO);
    if (sistema.escrever(temporario, *bytes) == 0 && sistema.sincronizar(temporario) == 0 &&
        sistema.renomear(temporario, caminho_companheiro(arquivo, EXTENSAO_ANTERIOR)) == 0) {
        return;
    }
    (void)sistema.remover(temporario);  // a failed backup leaves nothing it can clean more
}

tl::expected<void, ErroCofre> gravar(const Cofre& cofre, const SistemaCofre& sistema, Modo modo) {
    auto arquivo = selar(cofre, sistema);
    if (!arquivo) return tl::unexpected(arquivo.error());

    // A vault kept elsewhere and linked to is saved where the link points, its
    // companions beside it: a rename cannot cross file systems, and renaming
    // over the link would leave the real file behind, silently out of date.
    std::filesystem::path destino = cofre.caminho;
    if (modo == Modo::substituir) {
        auto alvo = sistema.resolver_link(cofre.caminho);
        if (!alvo) return falha_disco(alvo.error());
        destino = std::move(*alvo);
    }

    const std::filesystem::path pasta = destino.parent_path();
    if (!pasta.empty()) {
        if (int erro = sistema.criar_pastas(pasta); erro != 0) return falha_disco(erro);
    }
    const std::filesystem::path temporario = caminho_companheiro(destino, EXTENSAO_TEMPORARIO);
    const std::string texto = escrever_arquivo(*arquivo);
    if (int erro = sistema.escrever(temporario, texto); erro != 0) return falha_disco(erro);
    // Without this a power cut after the rename can leave an empty vault.
    if (int erro = sistema.sincronizar(temporario); erro != 0) return falha_disco(erro);

    if (modo == Modo::criar) {
        // Seconds of key derivation lie between the existence check and now:
        // never replace what appeared at the path meanwhile.
        if (int erro = sistema.renomear_sem_substituir(temporario, destino); erro != 0) {
            if (erro != EEXIST) return falha_disco(erro);
            (void)sistema.remover(temporario);  // a leftover temporary file harms nothing
            return tl::unexpected(ErroCofre::ja_existe());
        }
    } else {
        if (sistema.existe(destino)) guardar_anterior(destino, sistema);
        if (int erro = sistema.renomear(temporario, destino); erro != 0) return falha_disco(erro);
    }
    // The file is replaced already; a failed flush of the folder cannot undo that.
    (void)sistema.sincronizar(pasta.empty() ? std::filesystem::path(".") : pasta);
    return {};
}

}  // namespace

std::filesystem::path caminho_companheiro(const std::filesystem::path& caminho,
                                          std::string_view extensao) {
    const std::string& texto = caminho.native();
    const std::size_t barra = texto.rfind(SEPARADOR);
    const std::size_t inicio = barra == std::string::npos ? 0 : barra + 1;
    std::string nome = texto.substr(inicio);
    const std::size_t ponto = nome.rfind(PONTO);
    if (ponto != std::string::npos && ponto != 0) nome.erase(ponto);
    nome += PONTO;
    nome += extensao;
    return std::filesystem::path(texto.substr(0, inicio) + nome);
}

tl::expected<void, ErroCofre> gravar_cofre(const Cofre& cofre, const SistemaCofre& sistema) {
    return gravar(cofre, sistema, Modo::substituir);
}

tl::expected<void, ErroCofre> gravar_cofre_novo(const Cofre& cofre, const SistemaCofre& sistema) {
    return gravar(cofre, sistema, Modo::criar);
}

tl::expected<Cofre, ErroCofre> ler_cofre(const std::filesystem::path& caminho,
                                         std::string_view senha, const SistemaCofre& sistema) {
    auto bytes = sistema.ler(caminho);
    if (!bytes) {
        const int erro = bytes.error();
        if (erro == ENOENT || erro == ENOTDIR) return tl::unexpected(ErroCofre::nao_existe());
        // A FIFO, a socket or a device: not a vault, whatever it would give.
        if (erro == ERRO_NAO_ARQUIVO) return tl::unexpected(ErroCofre::corrompido());
        return falha_disco(erro);
    }
    auto arquivo = ler_arquivo(*bytes);
    if (!arquivo || arquivo->formato != FORMATO_COFRE || arquivo->versao != VERSAO_COFRE) {
        return tl::unexpected(ErroCofre::corrompido());
    }
    // The slow step comes before the rest is decoded, as the format expects.
    auto chave = derivar_chave(arquivo->kdf, senha);
    if (!chave) return tl::unexpected(chave.error());
    const auto nonce = base64::decodificar(arquivo->nonce);
    if (!nonce || nonce->size() != TAMANHO_NONCE) return tl::unexpected(ErroCofre::corrompido());
    const auto dados = base64::decodificar(arquivo->dados);
    if (!dados) return tl::unexpected(ErroCofre::corrompido());
    const std::string ad = dados_associados(arquivo->kdf);

    auto aberto = desselar_conteudo(
        *chave, Nonce(reinterpret_cast<const unsigned char*>(nonce->data()), TAMANHO_NONCE), ad,
        std::span(reinterpret_cast<const unsigned char*>(dados->data()), dados->size()));
    if (!aberto) return tl::unexpected(aberto.error());
    auto conteudo = ler_conteudo(*aberto);
    if (!conteudo) return tl::unexpected(ErroCofre::corrompido());
    return Cofre{caminho, std::move(arquivo->kdf), std::move(*conteudo), std::move(*chave)};
}

std::string agora(const SistemaCofre& sistema) {
    const std::tm local = sistema.hora_local();
    char texto[TAMANHO_AGORA] = {};
    const std::size_t n = std::strftime(texto, sizeof texto, FORMATO_AGORA, &local);
    return std::string(texto, n);
}

void descartar_cofre(Cofre&& cofre) {
    Cofre descartado = std::move(cofre);
    descartado.chave.zerar();
}

}  // namespace contas
