// The opener never hands the desktop a target cut short at a NUL.
#include <string>

#include <gtest/gtest.h>

#include "app/plataforma/gtk/abridor_gio.hpp"

TEST(AbridorGio, ATargetHoldingANulIsRefusedBeforeAnythingStarts) {
    app::plataforma::AbridorGio abridor;
    for (std::string alvo : {std::string("/tmp\0/outro", 11), std::string("https://a\0b", 11)}) {
        auto r = abridor.abrir(alvo);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), "Invalid argument (os error 22)");
    }
}
