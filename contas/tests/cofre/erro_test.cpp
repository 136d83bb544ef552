/*
 * Checks that each ErroCofre case turns into one exact compact JSON text through
 * erro_cofre_para_json, and that a disk message containing quotes, backslashes and a line break
 * reads back unchanged through json::ler.
 */
#include "contas/cofre/erro.hpp"

#include <gtest/gtest.h>

#include "contas/json/leitura.hpp"

namespace contas {
namespace {

TEST(ErroCofre, EveryCaseHasItsExactReply) {
    // Only senha_fraca carries a number and only disco carries a message. An empty message still
    // writes its member, so which members appear depends on the case, not on the text.
    const std::pair<ErroCofre, const char*> casos[] = {
        {ErroCofre::nao_existe(), R"({"erro":"nao_existe"})"},
        {ErroCofre::ja_existe(), R"({"erro":"ja_existe"})"},
        {ErroCofre::sem_declaracao(), R"({"erro":"sem_declaracao"})"},
        {ErroCofre::senha_errada(), R"({"erro":"senha_errada"})"},
        {ErroCofre::senha_fraca(10), R"({"erro":"senha_fraca","minimo":10})"},
        {ErroCofre::corrompido(), R"({"erro":"corrompido"})"},
        {ErroCofre::conta_nao_encontrada(), R"({"erro":"conta_nao_encontrada"})"},
        {ErroCofre::disco(""), R"({"erro":"disco","mensagem":""})"},
        {ErroCofre::disco("poisoned lock: another task failed inside"),
         R"({"erro":"disco","mensagem":"poisoned lock: another task failed inside"})"},
    };
    for (const auto& [erro, json] : casos) EXPECT_EQ(erro_cofre_para_json(erro), json);
}

TEST(ErroCofre, MessageWithQuotesAndLineBreaksReadsBack) {
    const std::string mensagem = "a \"b\" \\ c\nd";
    auto v = json::ler(erro_cofre_para_json(ErroCofre::disco(mensagem)));
    ASSERT_TRUE(v);
    // Two members means the escaping added no stray field. The first member is the erro tag, which
    // puts the message second.
    ASSERT_EQ(v->membros.size(), 2u);
    EXPECT_EQ(v->membros[0].nome, "erro");
    EXPECT_EQ(v->membros[1].valor.texto, mensagem);
}

}  // namespace
}  // namespace contas
