/*
 * Applies account changes to the open vault in memory and then saves the whole vault through
 * gravar_cofre. Adding gives the account a fresh random id and creation time; saving replaces the
 * stored account that has the same id while keeping its creation time; removing drops every
 * account with the id. Each change is made to cofre.conteudo before the save is tried, so the
 * in-memory vault already holds it when gravar_cofre returns an error.
 */
#include "contas/cofre/alteracoes.hpp"

#include <algorithm>
#include <array>

#include "contas/comum/erro_io.hpp"
#include "contas/comum/utf8.hpp"

namespace contas {

namespace {

constexpr std::size_t BYTES_ID = 8;
constexpr std::string_view DIGITOS_HEX = "0123456789abcdef";
constexpr std::size_t TAMANHO_DATA = 10;  // "%Y-%m-%d" of the same reading

// Writes two lowercase hex digits per byte, high nibble first: bytes 0x0a and 0xff give "0aff", so
// the 8 bytes always make a 16-character id.
std::string id_hex(std::span<const unsigned char, BYTES_ID> bytes) {
    std::string id;
    id.reserve(2 * BYTES_ID);
    for (unsigned char b : bytes) {
        id += DIGITOS_HEX[b >> 4];
        id += DIGITOS_HEX[b & 0x0f];
    }
    return id;
}

}  // namespace

tl::expected<Conta, ErroCofre> adicionar_conta(Cofre& cofre, Conta conta,
                                               const SistemaCofre& sistema) {
    std::array<unsigned char, BYTES_ID> bytes{};
    if (int erro = sistema.aleatorio(bytes); erro != 0) {
        return tl::unexpected(ErroCofre::disco(erro_io_texto(erro)));
    }
    // Any id the caller put in the account is replaced, and so are both timestamps.
    conta.id = id_hex(bytes);
    conta.criada_em = agora(sistema);
    conta.atualizada_em = conta.criada_em;
    cofre.conteudo.contas.push_back(conta);
    if (auto r = gravar_cofre(cofre, sistema); !r) return tl::unexpected(r.error());
    return conta;
}

// The creation time always comes from the stored account, whatever the candidate holds.
// revisado_em becomes the first 10 characters of agora (the date part of a timestamp written by
// agora) only when the checkup map differs from the stored one. Fields in ficha whose value is not
// preenchido are dropped.
void preparar_candidato(Conta& candidato, const Conta& guardada, std::string_view agora) {
    candidato.criada_em = guardada.criada_em;
    candidato.atualizada_em = std::string(agora);
    if (candidato.checkup != guardada.checkup) {
        candidato.revisado_em = std::string(agora.substr(0, TAMANHO_DATA));
    }
    std::erase_if(candidato.ficha,
                  [](const auto& campo) { return !utf8::preenchido(campo.second); });
}

tl::expected<Conta, ErroCofre> salvar_conta(Cofre& cofre, Conta conta,
                                            const SistemaCofre& sistema) {
    auto& lista = cofre.conteudo.contas;
    auto guardada =
        std::find_if(lista.begin(), lista.end(), [&](const Conta& x) { return x.id == conta.id; });
    // An unknown id changes nothing and writes nothing.
    if (guardada == lista.end()) return tl::unexpected(ErroCofre::conta_nao_encontrada());
    preparar_candidato(conta, *guardada, agora(sistema));
    *guardada = conta;
    if (auto r = gravar_cofre(cofre, sistema); !r) return tl::unexpected(r.error());
    return conta;
}

tl::expected<void, ErroCofre> remover_conta(Cofre& cofre, std::string_view id,
                                            const SistemaCofre& sistema) {
    const auto removidas =
        std::erase_if(cofre.conteudo.contas, [id](const Conta& c) { return c.id == id; });
    // No match means no write; a duplicated id would have all its accounts removed by the erase_if
    // above.
    if (removidas == 0) return tl::unexpected(ErroCofre::conta_nao_encontrada());
    return gravar_cofre(cofre, sistema);
}

tl::expected<void, ErroCofre> registrar_declaracao(Cofre& cofre, const SistemaCofre& sistema) {
    cofre.conteudo.declaracao_em = agora(sistema);
    return gravar_cofre(cofre, sistema);
}

}  // namespace contas
