/*
 * Checks Argon2id key derivation from a vault's stored parameters. It checks fixed known keys,
 * that every salt byte and password byte matters, and where the parameter limits lie. It checks
 * that a refused parameter set fails before any expensive work starts, and how a new parameter
 * record is made. Derivation is run with the minimum memory of 256 and one pass so each case stays
 * fast.
 */
#include "contas/cofre/kdf.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "cofre/apoio.hpp"
#include "contas/comum/base64.hpp"

namespace contas {
namespace {

constexpr const char* SAL_0_A_15 = "AAECAwQFBgcICQoLDA0ODw==";  // bytes 0, 1, ... 15
constexpr const char* SENHA = "correct horse battery";

// Turns the key into lowercase hex, two characters per byte; the buffer of 3 leaves room for the
// terminating NUL that snprintf writes.
std::string hex(const Chave& c) {
    std::string s;
    char par[3];
    for (unsigned char b : c.bytes()) {
        std::snprintf(par, sizeof par, "%02x", b);
        s += par;
    }
    return s;
}

// Builds parameters with a single pass and, by default, m = 256, which is the smallest memory
// ParameterLimits accepts. This keeps derivation cheap while leaving memory, lanes and salt open
// to each case.
Kdf barato(std::uint32_t m = 256, std::uint32_t p = 1, std::string sal = SAL_0_A_15) {
    return Kdf{"argon2id", m, 1, p, std::move(sal)};
}

// Gives the base64 of a salt that is exactly `bytes` long, made of the repeated byte 0x07. It lets
// the limit cases sit just under and just at the minimum salt length.
std::string sal_de(std::size_t bytes) {
    return base64::codificar(std::string(bytes, '\x07'));
}

// Known answers from a second Argon2id implementation (tools/cofre_python):
// more lanes than threads must give the same key as elsewhere.
TEST(Kdf, KnownAnswersForOneFourAndEightLanes) {
    // Only the lane count varies between rows, with the same password, salt, memory and pass
    // count. A change in how lanes are scheduled would therefore show up as a different key.
    const std::pair<std::uint32_t, const char*> casos[] = {
        {1, "b9f30b50e3340f1598286e2f7af0a0713a24bb05fcf85cf262924f51b8207ef9"},
        {4, "f772ae1d1b9775cb3526a3b37265400fe296e9e83e155eb9914c4819d37891dc"},
        {8, "4d030e3efe2fc5f426176c493b54122dda3a1581a723f134eb6e479e8316fea2"},
    };
    for (const auto& [p, esperado] : casos) {
        // A failed derivation stops this row before `*chave` is read, and the streamed `p` names
        // the failing lane count.
        auto chave = derivar_chave(barato(256, p), SENHA);
        ASSERT_TRUE(chave) << p;
        EXPECT_EQ(hex(*chave), esperado) << p;
    }
}

TEST(Kdf, SameInputSameKeyAndOneSaltByteChangesIt) {
    auto a = derivar_chave(barato(), SENHA);
    auto b = derivar_chave(barato(), SENHA);
    // This salt differs from SAL_0_A_15 only in its first byte, so a different key shows that byte
    // takes part in the derivation.
    auto c = derivar_chave(barato(256, 1, "AQECAwQFBgcICQoLDA0ODw=="), SENHA);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(*a, *b);
    EXPECT_FALSE(*a == *c);
    // The password is taken as it comes: no trimming.
    auto d = derivar_chave(barato(), std::string(SENHA) + " ");
    EXPECT_FALSE(*a == *d);
    // An empty password is still accepted and yields a key.
    EXPECT_TRUE(derivar_chave(barato(), ""));
}

TEST(Kdf, ParameterLimits) {
    struct Caso {
        Kdf kdf;
        bool aceito;
    };
    // Each row sits on one side of a single boundary. Memory is allowed from 256 to 1048576, lanes
    // from 1 to 32 and passes from 1 to PASSES_MAXIMAS_KDF. The algorithm name must be exactly
    // "argon2id", with no other case and no trailing space. The salt must decode to at least 8
    // bytes, and its base64 must have full padding, no trailing space and no stray bits in the
    // last character.
    const Caso casos[] = {
        {barato(255), false},
        {barato(256), true},
        {barato(1048577), false},
        {barato(256, 32), true},
        {barato(256, 33), false},
        {barato(256, 0), false},
        {Kdf{"argon2id", 256, 0, 1, SAL_0_A_15}, false},
        {Kdf{"argon2id", 256, PASSES_MAXIMAS_KDF, 1, SAL_0_A_15}, true},
        {Kdf{"argon2id", 256, PASSES_MAXIMAS_KDF + 1, 1, SAL_0_A_15}, false},
        {Kdf{"Argon2id", 256, 1, 1, SAL_0_A_15}, false},
        {Kdf{"argon2i", 256, 1, 1, SAL_0_A_15}, false},
        {Kdf{"argon2id ", 256, 1, 1, SAL_0_A_15}, false},
        {barato(256, 1, sal_de(7)), false},
        {barato(256, 1, sal_de(8)), true},
        {barato(256, 1, "AAECAwQFBgcICQoLDA0ODw="), false},
        {barato(256, 1, "AAECAwQFBgcICQoLDA0ODw== "), false},
        {barato(256, 1, "AAECAwQFBgcICQoLDA0ODx=="), false},
    };
    for (const Caso& caso : casos) {
        auto chave = derivar_chave(caso.kdf, SENHA);
        // dados_associados prints the parameter set, so a failing row can be told apart in the
        // output.
        EXPECT_EQ(chave.has_value(), caso.aceito) << dados_associados(caso.kdf);
        if (!chave) {
            // Whatever parameter is wrong, the refusal is reported as a corrupted vault rather
            // than a separate error per field.
            EXPECT_EQ(chave.error(), ErroCofre::corrompido());
        }
    }
}

// Refusals must come before Argon2 asks for its memory: a file that asks
// for a huge lane count with little memory answers at once.
TEST(Kdf, RefusesBeforeAnyArgon2Work) {
    // Each row has exactly one invalid field beside otherwise costly values: maximum memory and
    // 4294967295 passes. If validation ran after Argon2 started, this test would run for a very
    // long time instead of returning at once.
    const Kdf caros[] = {
        Kdf{"argon2id", 1048576, 4294967295u, 16777216, SAL_0_A_15},
        Kdf{"argon2id", 1048576, 4294967295u, 1, "@@@@"},
        Kdf{"argon2id", 1048576, 4294967295u, 1, sal_de(7)},
        Kdf{"argon2i", 1048576, 4294967295u, 1, SAL_0_A_15},
        // Every other parameter valid: the passes alone would take days.
        Kdf{"argon2id", 256, 4294967295u, 1, SAL_0_A_15},
    };
    for (const Kdf& kdf : caros)
        EXPECT_EQ(derivar_chave(kdf, SENHA).error(), ErroCofre::corrompido());
}

TEST(Kdf, NewRecordHasOneLaneAndAFreshSalt) {
    // kdf_novo takes only memory and passes from the caller; the lane count and salt are chosen by
    // it.
    auto a = kdf_novo(65536, 3);
    auto b = kdf_novo(65536, 3);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->alg, "argon2id");
    EXPECT_EQ(a->m, 65536u);
    EXPECT_EQ(a->t, 3u);
    EXPECT_EQ(a->p, 1u);
    // A 16-byte salt in padded base64 takes 24 characters: 15 bytes fill five groups of four, and
    // the last byte needs one more group ending in "==".
    EXPECT_EQ(a->sal.size(), 24u);
    EXPECT_TRUE(a->sal.ends_with("=="));
    EXPECT_EQ(base64::decodificar(a->sal)->size(), 16u);
    // Two records made one after the other get different salts, so the salt comes from the random
    // source each time.
    EXPECT_NE(a->sal, b->sal);
}

TEST(Kdf, FailingRandomSourceIsADiskErrorNotAWeakSalt) {
    teste::SistemaTeste sistema;
    // SistemaTeste makes its random-source step fail with the errno set on the next line, and
    // kdf_novo reads its random bytes through the system object passed in.
    sistema.falhar_passo = teste::Passo::aleatorio;
    sistema.erro = ENOSYS;
    auto kdf = kdf_novo(65536, 3, sistema);
    ASSERT_FALSE(kdf);
    EXPECT_EQ(kdf.error().caso, CasoErroCofre::disco);
    // ENOSYS is 38 on Linux, so the message carries the OS error number rather than a generic
    // text.
    EXPECT_TRUE(kdf.error().mensagem.ends_with(" (os error 38)")) << kdf.error().mensagem;
}

}  // namespace
}  // namespace contas
