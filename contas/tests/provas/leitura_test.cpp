/*
 * Tests LeituraArquivo over a SistemaDeTeste that can refuse to open a path, fail a read at a set
 * point or cap each read at a few bytes, and tests bem_formado and como_texto on byte strings.
 * Each file case drives one reading object twice, first through proximo and then through inteiro,
 * and compares both with the written content or with the expected FalhaLeitura.
 */
#include "contas/provas/leitura.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "provas/apoio.hpp"

namespace contas {
namespace {

using teste::PastaTemporaria;
using teste::SistemaDeTeste;

// What a reading of one file gives: the bytes in blocks, then the whole file
// read again, and how it failed.
struct Lido {
    std::string blocos;
    std::optional<std::string> inteiro;
    std::optional<FalhaLeitura> falha;
};

// The loop body is empty: proximo is called until it returns false, and the cases then expect the
// window to hold every byte of the file, even the one a little larger than BLOCO_LEITURA.
Lido ler_tudo(const SistemaBusca& sistema, const std::string& caminho, std::uint64_t limite) {
    LeituraArquivo leitura(sistema, caminho, limite);
    Lido r;
    Janela janela;
    while (leitura.proximo(janela)) {
    }
    r.blocos = std::string(janela.bytes());
    Janela toda;
    // inteiro is asked after the block loop on the same object; in every failing case it is
    // expected to give nothing.
    if (leitura.inteiro(toda)) r.inteiro = std::string(toda.bytes());
    r.falha = leitura.falha();
    return r;
}

TEST(Leitura, UmArquivoPorTamanhoLimiteEFalhas) {
    // One block plus 17 bytes, so the content needs a second block; its limit is its own size, so
    // it must still pass.
    const std::string medio(BLOCO_LEITURA + 17, 'x');
    struct Caso {
        const char* nome;
        std::string conteudo;
        std::uint64_t limite;
        std::function<void(SistemaDeTeste&, const std::string&)> falhar;
        std::optional<FalhaLeitura> falha;
    };
    // The limit is inclusive: 10 bytes with limit 10 read fully, while 11 bytes give grande_demais
    // and no whole content.
    const Caso casos[] = {
        {"vazio", "", 10, {}, std::nullopt},
        {"pequeno", "abc", 10, {}, std::nullopt},
        {"exatamente no limite", "0123456789", 10, {}, std::nullopt},
        {"um byte alem do limite", "0123456789a", 10, {}, FalhaLeitura::grande_demais},
        {"mais de um bloco", medio, medio.size(), {}, std::nullopt},
        {"de poucos em poucos bytes", "abcdefghij", 10,
         [](SistemaDeTeste& s, const std::string&) { s.leitura_maxima = 3; }, std::nullopt},
        {"nao abre", "abc", 10,
         [](SistemaDeTeste& s, const std::string& c) { s.sem_abertura.insert(c); },
         FalhaLeitura::erro},
        {"falha no meio", "abcdef", 10,
         [](SistemaDeTeste& s, const std::string& c) { s.falha_ao_ler[c] = 2; },
         FalhaLeitura::erro},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria p;
        const std::string caminho = p.escrever("f", c.conteudo);
        SistemaDeTeste sistema;
        // Faults are set after the file exists and are keyed by its path, so each case fails only
        // its own file.
        if (c.falhar) c.falhar(sistema, caminho);
        const Lido r = ler_tudo(sistema, caminho, c.limite);
        EXPECT_EQ(r.falha, c.falha);
        if (!c.falha) {
            EXPECT_EQ(r.blocos, c.conteudo);
            EXPECT_EQ(r.inteiro, c.conteudo);
        } else {
            EXPECT_EQ(r.inteiro, std::nullopt);
        }
    }
}

TEST(Leitura, TextoDeBytesValidosEInvalidos) {
    struct Caso {
        std::string bytes;
        bool valido;
        std::string texto;
    };
    // Each ill-formed row expects replacement sequences in the text: two for the two-byte input,
    // three for the three-byte one, and one for the cut sequence at the end after sixteen ASCII
    // bytes.
    const Caso casos[] = {
        {"", true, ""},
        {"ascii puro e longo o bastante para dezesseis", true,
         "ascii puro e longo o bastante para dezesseis"},
        {"ol\xc3\xa1 \xe6\x97\xa5 \xf0\x9f\x98\x80", true,
         "ol\xc3\xa1 \xe6\x97\xa5 \xf0\x9f\x98\x80"},
        {"a\xff"
         "b",
         false,
         "a\xef\xbf\xbd"
         "b"},
        {"\xc0\xaf", false, "\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xed\xa0\x80", false, "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"sixteen ascii by\xe2\x82", false, "sixteen ascii by\xef\xbf\xbd"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(bem_formado(c.bytes), c.valido) << c.bytes;
        // A fresh buffer per row, so nothing left from an earlier row can show up in the returned
        // text.
        std::string decodificado;
        EXPECT_EQ(como_texto(c.bytes, decodificado), c.texto) << c.bytes;
    }
}

}  // namespace
}  // namespace contas
