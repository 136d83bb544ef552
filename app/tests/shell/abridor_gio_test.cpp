#include "plataforma/abridor_gio.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "contas/erro_io.hpp"

namespace app::plataforma {
namespace {

// Only refusals are tried here: anything else would start a real application.
TEST(AbridorGio, TextoComNulNaoEAberto) {
    AbridorGio abridor;
    for (std::string alvo :
         {std::string("/tmp\0/x", 7), std::string("https://a.example/\0b", 20)}) {
        auto r = abridor.abrir(alvo);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), contas::erro_io_texto(EINVAL));
    }
}

}  // namespace
}  // namespace app::plataforma
