#include "contas/provas_percurso.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "provas_apoio.hpp"

namespace contas {
namespace {

using teste::PastaTemporaria;

// Entries of a walk, at most `maximo` of them: a walk that never ends shows
// as one that reached the bound.
std::vector<EntradaPercurso> entradas(const std::string& raiz, std::size_t maximo = 100) {
    Percurso percurso(sistema_busca_real(), raiz);
    std::vector<EntradaPercurso> vistas;
    while (vistas.size() < maximo) {
        auto e = percurso.proxima();
        if (!e) break;
        vistas.push_back(std::move(*e));
    }
    return vistas;
}

// The system calls would stop at the NUL and walk the folder before it.
TEST(ProvasPercurso, CaminhoEscolhidoComNulEUmErroSoEleNaoOutraPasta) {
    PastaTemporaria p;
    p.escrever("x/sub/a.txt", "ana@example.com");
    p.escrever("x/b.txt", "ana@example.com");
    for (const std::string& raiz :
         {p / "x" + std::string("\0/nada", 6), p / "x" + std::string("\0", 1),
          std::string("\0", 1) + p / "x"}) {
        const auto vistas = entradas(raiz);
        ASSERT_EQ(vistas.size(), 1u);
        EXPECT_EQ(vistas[0].tipo, EntradaPercurso::Tipo::erro);
        EXPECT_EQ(vistas[0].erro, EINVAL);
    }
    EXPECT_EQ(entradas(p / "x").size(), 4u);  // x, sub, sub/a.txt, b.txt in some order
}

}  // namespace
}  // namespace contas
