/*
 * Checks that escrever_tag_erro writes the "erro" member into an object that is already open, so
 * members added afterwards follow it in the order they are written.
 */
#include "contas/comum/erro_tag.hpp"

#include <gtest/gtest.h>

namespace contas {
namespace {

TEST(ErroTag, TagComesFirst) {
    std::string s;
    json::Escritor e(s);
    e.abrir_objeto();
    escrever_tag_erro(e, "disco");
    e.membro("mensagem", "poisoned lock: another task failed inside").fechar_objeto();
    EXPECT_EQ(s, R"({"erro":"disco","mensagem":"poisoned lock: another task failed inside"})");

    // The buffer is cleared and a new Escritor is attached, so the second object starts from empty
    // text.
    s.clear();
    json::Escritor f(s);
    f.abrir_objeto();
    escrever_tag_erro(f, "senha_fraca");
    f.membro("minimo", 10).fechar_objeto();
    EXPECT_EQ(s, R"({"erro":"senha_fraca","minimo":10})");
}

}  // namespace
}  // namespace contas
