#pragma once
// The one error of every vault operation, and its JSON reply.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace contas {

enum class CasoErroCofre {
    nao_existe,
    ja_existe,
    sem_declaracao,
    senha_errada,
    senha_fraca,
    corrompido,
    conta_nao_encontrada,
    disco,
};

struct ErroCofre {
    CasoErroCofre caso = CasoErroCofre::disco;
    std::uint64_t minimo = 0;  // only for senha_fraca
    std::string mensagem;      // only for disco

    static ErroCofre nao_existe() { return {CasoErroCofre::nao_existe, 0, {}}; }
    static ErroCofre ja_existe() { return {CasoErroCofre::ja_existe, 0, {}}; }
    static ErroCofre sem_declaracao() { return {CasoErroCofre::sem_declaracao, 0, {}}; }
    static ErroCofre senha_errada() { return {CasoErroCofre::senha_errada, 0, {}}; }
    static ErroCofre senha_fraca(std::uint64_t minimo) {
        return {CasoErroCofre::senha_fraca, minimo, {}};
    }
    static ErroCofre corrompido() { return {CasoErroCofre::corrompido, 0, {}}; }
    static ErroCofre conta_nao_encontrada() { return {CasoErroCofre::conta_nao_encontrada, 0, {}}; }
    static ErroCofre disco(std::string mensagem) {
        return {CasoErroCofre::disco, 0, std::move(mensagem)};
    }

    bool operator==(const ErroCofre&) const = default;
};

// The case's tag as the screens know it: "nao_existe" ... "disco".
std::string_view tag_erro_cofre(CasoErroCofre caso);

// The error as a compact JSON object: "erro" first, then "minimo" or "mensagem".
std::string erro_cofre_para_json(ErroCofre erro);

}  // namespace contas
