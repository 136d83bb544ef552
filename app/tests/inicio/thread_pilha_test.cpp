// Work run on a thread with a chosen stack size.
#include <pthread.h>

#include <cerrno>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "app/inicio/thread_pilha.hpp"

// The results are read right after the call, so executar_com_pilha must have waited for the
// function to finish on the other thread.
TEST(ThreadPilha, RunsOnAnotherThreadWithAtLeastTheRequestedStackAndWaits) {
    std::thread::id quem;
    std::size_t pilha = 0;
    auto r = app::executar_com_pilha(app::PILHA_CONTEXTO, [&] {
        quem = std::this_thread::get_id();
        pthread_attr_t a;
        // pthread_getattr_np reads the attributes of the running thread, so the size checked is
        // the stack it actually got.
        ASSERT_EQ(pthread_getattr_np(pthread_self(), &a), 0);
        pthread_attr_getstacksize(&a, &pilha);
        pthread_attr_destroy(&a);
    });
    ASSERT_TRUE(r) << r.error();
    EXPECT_NE(quem, std::thread::id{});
    EXPECT_NE(quem, std::this_thread::get_id());
    EXPECT_GE(pilha, 8u * 1024 * 1024);
}

TEST(ThreadPilha, AThreadThatCannotBeCreatedIsTheSystemsErrorText) {
    bool rodou = false;
    // A one-byte stack is refused by thread creation with EINVAL, the function never runs, and the
    // error is the system's message followed by " (os error N)".
    auto r = app::executar_com_pilha(1, [&] { rodou = true; });
    ASSERT_FALSE(r);
    EXPECT_FALSE(rodou);
    EXPECT_EQ(r.error(), app::texto_erro_sistema(EINVAL));
    EXPECT_TRUE(r.error().ends_with(" (os error 22)")) << r.error();
    EXPECT_EQ(r.error(), "Invalid argument (os error 22)");
}
