#include "contas/cofre/tarefas.hpp"

#include <cerrno>

#include "contas/cofre/caminhos.hpp"
#include "contas/cofre/gravacao.hpp"
#include "contas/cofre/kdf.hpp"
#include "contas/comum/caminho_texto.hpp"
#include "contas/comum/erro_io.hpp"
#include "contas/comum/memoria_segura.hpp"
#include "contas/comum/utf8.hpp"

namespace contas {

namespace {

ErroCofre erro_caminho_invalido() {
    return ErroCofre::disco(erro_io_texto(EINVAL));
}

bool senha_curta(std::string_view senha) {
    return utf8::contar_escalares(senha) < MINIMO_SENHA;
}

// Swaps the new vault in, dropping (and so wiping) the one open before.
[[nodiscard]] tl::expected<VistaCofre, ErroCofre> instalar(const CofreAberto& cofre_aberto,
                                                           Cofre novo, VistaCofre vista) {
    GuardaCofre guarda = cofre_aberto->travar();
    if (guarda.envenenada()) {
        descartar_cofre(std::move(novo));
        return tl::unexpected(erro_cofre_envenenado(std::move(guarda)));
    }
    guarda->reset();
    guarda->emplace(std::move(novo));
    return vista;
}

}  // namespace

tl::expected<VistaCofre, ErroCofre> tarefa_cofre_criar(CofreAberto cofre_aberto, std::string senha,
                                                       bool declaracao,
                                                       std::optional<std::string> caminho,
                                                       const SistemaCofre& sistema,
                                                       CustoKdf custo) {
    ApagarAoSair apagar_senha(senha);
    const std::filesystem::path destino = caminho_cofre(caminho);
    if (!declaracao) return tl::unexpected(ErroCofre::sem_declaracao());
    auto kdf = kdf_novo(custo.m, custo.t, sistema);
    if (!kdf) return tl::unexpected(kdf.error());
    if (senha_curta(senha)) return tl::unexpected(ErroCofre::senha_fraca(MINIMO_SENHA));
    if (!caminho_utilizavel(destino.native())) return tl::unexpected(erro_caminho_invalido());
    if (sistema.existe(destino)) return tl::unexpected(ErroCofre::ja_existe());

    auto chave = derivar_chave(*kdf, senha);
    if (!chave) return tl::unexpected(chave.error());
    Cofre novo{destino, std::move(*kdf), Conteudo{{}, agora(sistema)}, std::move(*chave)};
    if (auto r = gravar_cofre_novo(novo, sistema); !r) {
        descartar_cofre(std::move(novo));
        return tl::unexpected(r.error());
    }
    VistaCofre vista = vista_cofre(novo);
    return instalar(cofre_aberto, std::move(novo), std::move(vista));
}

tl::expected<VistaCofre, ErroCofre> tarefa_cofre_abrir(CofreAberto cofre_aberto, std::string senha,
                                                       std::optional<std::string> caminho,
                                                       const SistemaCofre& sistema) {
    ApagarAoSair apagar_senha(senha);
    const std::filesystem::path origem = caminho_cofre(caminho);
    if (!caminho_utilizavel(origem.native())) return tl::unexpected(erro_caminho_invalido());
    auto aberto = ler_cofre(origem, senha, sistema);
    if (!aberto) return tl::unexpected(aberto.error());
    VistaCofre vista = vista_cofre(*aberto);
    return instalar(cofre_aberto, std::move(*aberto), std::move(vista));
}

tl::expected<void, ErroCofre> tarefa_cofre_trocar_senha(CofreAberto cofre_aberto, std::string atual,
                                                        std::string nova,
                                                        const SistemaCofre& sistema) {
    ApagarAoSair apagar_atual(atual);
    ApagarAoSair apagar_nova(nova);
    auto guarda = travar_cofre_aberto(cofre_aberto);
    if (!guarda) return tl::unexpected(guarda.error());
    Cofre& cofre = ***guarda;

    // Only the check counts: the content that goes on is the one in memory.
    if (auto lido = ler_cofre(cofre.caminho, atual, sistema); !lido) {
        return tl::unexpected(lido.error());
    } else {
        descartar_cofre(std::move(*lido));
    }
    if (senha_curta(nova)) return tl::unexpected(ErroCofre::senha_fraca(MINIMO_SENHA));

    auto sal = kdf_novo(cofre.kdf.m, cofre.kdf.t, sistema);
    if (!sal) return tl::unexpected(sal.error());
    Kdf kdf_novo_registro = cofre.kdf;
    kdf_novo_registro.sal = std::move(sal->sal);
    auto chave = derivar_chave(kdf_novo_registro, nova);
    if (!chave) return tl::unexpected(chave.error());

    Chave chave_antiga = std::move(cofre.chave);
    Kdf kdf_antigo = std::exchange(cofre.kdf, std::move(kdf_novo_registro));
    cofre.chave = std::move(*chave);
    if (auto r = gravar_cofre(cofre, sistema); !r) {
        // The file still holds the old password: keeping the new key would
        // let the next save of any account switch it to a refused password.
        cofre.chave = std::move(chave_antiga);
        cofre.kdf = std::move(kdf_antigo);
        return tl::unexpected(r.error());
    }
    return {};
}

}  // namespace contas
