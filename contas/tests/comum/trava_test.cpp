#include "contas/comum/trava.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace contas {
namespace {

using Trava = TravaEnvenenavel<std::optional<std::string>>;

// Whether another thread can take the lock within a second. The thread is
// left behind (holding its own share of the lock) if it cannot, so that the
// test fails instead of hanging.
bool livre(const std::shared_ptr<Trava>& t) {
    auto pronto = std::make_shared<std::promise<void>>();
    auto f = pronto->get_future();
    std::thread([t, pronto] {
        t->travar();
        pronto->set_value();
    }).detach();
    return f.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

void falhar_segurando(Trava& t) {
    try {
        auto g = t.travar();
        *g = "meio feito";
        throw std::runtime_error("falha");
    } catch (const std::runtime_error&) {
    }
}

TEST(Trava, HolderLeavingByExceptionPoisonsForGood) {
    auto tp = std::make_shared<Trava>();
    Trava& t = *tp;
    {
        auto g = t.travar();
        *g = "a";
        EXPECT_FALSE(g.envenenada());
    }
    EXPECT_FALSE(t.envenenada());

    falhar_segurando(t);
    EXPECT_TRUE(t.envenenada());
    {
        // Still obtainable, the value as the failing holder left it.
        auto g = t.travar();
        EXPECT_TRUE(g.envenenada());
        EXPECT_EQ(*g, "meio feito");
    }
    // A clean holder afterwards does not clear the mark.
    { auto g = t.travar(); }
    EXPECT_TRUE(t.envenenada());
    EXPECT_TRUE(livre(tp));
}

TEST(Trava, PoisonedLockTextReleasesTheLock) {
    auto tp = std::make_shared<Trava>();
    Trava& t = *tp;
    falhar_segurando(t);
    auto g = t.travar();
    ASSERT_TRUE(g.envenenada());
    const std::string texto = erro_trava_texto(std::move(g));
    EXPECT_EQ(texto, "poisoned lock: another task failed inside");
    EXPECT_EQ(texto.size(), 41u);
    EXPECT_TRUE(t.envenenada());
    EXPECT_TRUE(livre(tp));

    auto g2 = t.travar();
    EXPECT_EQ(erro_trava_texto<std::optional<std::string>>(std::move(g2)), texto);
    EXPECT_TRUE(livre(tp));
}

// Runs `f` from a destructor while an exception is on its way out.
template <class F>
void durante_desempilhamento(F f) {
    struct Sentinela {
        F f;
        ~Sentinela() { f(); }
    };
    try {
        Sentinela s{f};
        throw std::runtime_error("fora");
    } catch (const std::runtime_error&) {
    }
}

TEST(Trava, OnlyAnExceptionStartedWhileHeldPoisons) {
    // Locked and released inside a destructor during unwinding: the exception
    // began before the lock was taken, so the holder did not fail.
    Trava t;
    durante_desempilhamento([&] { auto g = t.travar(); });
    EXPECT_FALSE(t.envenenada());

    // A guard released while its own holder is failing poisons, also through
    // erro_trava_texto.
    auto up = std::make_shared<Trava>();
    Trava& u = *up;
    {
        auto g = u.travar();
        durante_desempilhamento([&] {});
        EXPECT_FALSE(u.envenenada());
    }
    try {
        auto g = u.travar();
        struct Soltar {
            Trava::Guarda& g;
            ~Soltar() { (void)erro_trava_texto(std::move(g)); }
        } soltar{g};
        throw std::runtime_error("falha");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(u.envenenada());
    EXPECT_TRUE(livre(up));
}

}  // namespace
}  // namespace contas
