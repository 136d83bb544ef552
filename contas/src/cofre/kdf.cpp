/*
 * Creates new Argon2id parameter sets with a random salt and derives the vault key from a password
 * through libargon2. Each parameter set is checked against the program's limits before the slow
 * derivation starts, and anything outside them is refused as a corrupted vault.
 */
#include "contas/cofre/kdf.hpp"

#include <argon2.h>

#include <algorithm>
#include <array>
#include <limits>

#include "contas/comum/base64.hpp"
#include "contas/comum/erro_io.hpp"

namespace contas {

namespace {

// libargon2 runs lanes on threads of its own; more than this buys little for
// the one-lane vaults the program makes, and the result does not depend on it.
constexpr std::uint32_t THREADS_MAXIMAS_ARGON2 = 4;
// libargon2 takes 32-bit lengths, so a longer salt or password is refused rather than cut down by
// the casts below.
constexpr std::uint64_t TAMANHO_MAXIMO_ENTRADA = std::numeric_limits<std::uint32_t>::max();

}  // namespace

// Lanes are always 1 here; m and t are not checked now but by derivar_chave when the vault is
// opened.
tl::expected<Kdf, ErroCofre> kdf_novo(std::uint32_t m, std::uint32_t t,
                                      const SistemaCofre& sistema) {
    std::array<unsigned char, TAMANHO_SAL_NOVO> sal{};
    if (int erro = sistema.aleatorio(sal); erro != 0) {
        return tl::unexpected(ErroCofre::disco(erro_io_texto(erro)));
    }
    Kdf kdf;
    kdf.alg = std::string(ALGORITMO_KDF);
    kdf.m = m;
    kdf.t = t;
    kdf.p = 1;
    kdf.sal =
        base64::codificar(std::string_view(reinterpret_cast<const char*>(sal.data()), sal.size()));
    return kdf;
}

tl::expected<Chave, ErroCofre> derivar_chave(const Kdf& kdf, std::string_view senha) {
    // Every refusal below is the same corrompido, whether the parameters are out of range, the
    // salt is not valid base64 or libargon2 fails.
    const auto recusa = tl::unexpected(ErroCofre::corrompido());
    if (kdf.alg != ALGORITMO_KDF || kdf.m < MEMORIA_MINIMA_KDF || kdf.m > MEMORIA_MAXIMA_KDF ||
        kdf.t == 0 || kdf.t > PASSES_MAXIMAS_KDF || kdf.p == 0) {
        return recusa;
    }
    std::optional<std::string> sal = base64::decodificar(kdf.sal);
    if (!sal) return recusa;
    // Argon2 needs at least 8 KiB of memory per lane; the 64-bit widening keeps 8 * p from
    // overflowing, so p = 3 needs m of at least 24.
    if (kdf.p > LANES_MAXIMAS_KDF || std::uint64_t{kdf.m} < 8 * std::uint64_t{kdf.p}) {
        return recusa;
    }
    if (sal->size() < SAL_MINIMO_KDF || sal->size() > TAMANHO_MAXIMO_ENTRADA ||
        senha.size() > TAMANHO_MAXIMO_ENTRADA) {
        return recusa;
    }

    Chave chave;
    argon2_context ctx{};
    ctx.out = chave.data();
    ctx.outlen = static_cast<std::uint32_t>(Chave::TAMANHO);
    // libargon2 only reads the password and salt unless asked to clear them.
    ctx.pwd = reinterpret_cast<std::uint8_t*>(const_cast<char*>(senha.data()));
    ctx.pwdlen = static_cast<std::uint32_t>(senha.size());
    ctx.salt = reinterpret_cast<std::uint8_t*>(sal->data());
    ctx.saltlen = static_cast<std::uint32_t>(sal->size());
    ctx.t_cost = kdf.t;
    ctx.m_cost = kdf.m;
    ctx.lanes = kdf.p;
    // With the p = 1 of new vaults this runs one thread.
    ctx.threads = std::min(kdf.p, THREADS_MAXIMAS_ARGON2);
    ctx.version = ARGON2_VERSION_13;
    ctx.flags = ARGON2_DEFAULT_FLAGS;
    const int resultado = argon2_ctx(&ctx, Argon2_id);
    if (resultado != ARGON2_OK) {
        // A failed run may have written part of the key, so it is cleared before it goes out of
        // scope.
        chave.zerar();
        return recusa;
    }
    return chave;
}

}  // namespace contas
