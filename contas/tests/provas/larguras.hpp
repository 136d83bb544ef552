#pragma once
// Runs a test with each vector loop of the text search and scan as the widest.
#include <gtest/gtest.h>

#include "contas/provas/texto.hpp"

namespace contas::teste {

// Runs a check with each vector loop as the widest one (64, 32, 16 bytes,
// none), whatever this processor has, and gives the widest back after.
class PorLarguraDeVetor : public testing::TestWithParam<unsigned> {
  protected:
    void SetUp() override { provas_texto::limitar_vetores(GetParam()); }
    void TearDown() override { provas_texto::limitar_vetores(64); }
};

}  // namespace contas::teste
