#include "contas/provas/leitura.hpp"

#include <algorithm>
#include <cstring>

#include "contas/comum/utf8.hpp"

namespace contas {

namespace {

constexpr std::uint64_t ALTOS = 0x8080808080808080ULL;

bool continuacao(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

char* Janela::espaco(std::size_t n) {
    if (capacidade_ - tamanho_ < n) {
        const std::size_t nova = std::max(tamanho_ + n, capacidade_ * 2);
        auto novos = std::make_unique_for_overwrite<char[]>(nova);
        if (tamanho_ > 0) std::memcpy(novos.get(), dados_.get(), tamanho_);
        dados_ = std::move(novos);
        capacidade_ = nova;
    }
    return dados_.get() + tamanho_;
}

void Janela::descartar(std::size_t n) {
    n = std::min(n, tamanho_);
    if (n == 0) return;
    std::memmove(dados_.get(), dados_.get() + n, tamanho_ - n);
    tamanho_ -= n;
}

LeituraArquivo::LeituraArquivo(const SistemaBusca& sistema, const LocalEntrada& arquivo,
                               std::uint64_t limite)
    : sistema_(sistema), limite_(limite) {
    auto aberto = sistema_.abrir(arquivo);
    if (!aberto) {
        falha_ = FalhaLeitura::erro;
        return;
    }
    arquivo_ = aberto->arquivo;
    tamanho_aberto_ = aberto->tamanho;
}

LeituraArquivo::~LeituraArquivo() {
    if (arquivo_ >= 0) sistema_.fechar(arquivo_);
}

bool LeituraArquivo::ler_para(Janela& janela, std::size_t n) {
    if (falha_ || fim_) return false;
    // At or past the size the file was opened with, a read that gave less than
    // it asked for met the end. (A size of 0 may be a file that does not tell
    // its size, so it is read until a read gives nothing.)
    if (curta_ && tamanho_aberto_ > 0 && posicao_ >= tamanho_aberto_) {
        fim_ = true;
        return false;
    }
    // The read of the last bytes asks for one more, so that its short answer
    // shows the end.
    if (posicao_ < tamanho_aberto_ && tamanho_aberto_ - posicao_ <= n)
        n = static_cast<std::size_t>(tamanho_aberto_ - posicao_ + 1);
    // One byte past the limit is enough to know the file is too large.
    n = static_cast<std::size_t>(std::min<std::uint64_t>(n, limite_ + 1 - posicao_));
    auto lidos = sistema_.ler(arquivo_, posicao_, janela.espaco(n), n);
    if (!lidos) {
        falha_ = FalhaLeitura::erro;
        return false;
    }
    if (*lidos == 0) {
        fim_ = true;
        return false;
    }
    curta_ = *lidos < n;
    janela.acrescentar(*lidos);
    posicao_ += *lidos;
    if (posicao_ > limite_) {
        falha_ = FalhaLeitura::grande_demais;
        return false;
    }
    return true;
}

bool LeituraArquivo::proximo(Janela& janela) {
    return ler_para(janela, BLOCO_LEITURA);
}

void LeituraArquivo::ate_o_fim(Janela& janela) {
    janela.limpar();
    while (ler_para(janela, BLOCO_LEITURA)) janela.limpar();
}

bool LeituraArquivo::inteiro(Janela& janela) {
    if (falha_) return false;
    janela.limpar();
    posicao_ = 0;
    fim_ = false;
    curta_ = false;
    // Room for the size it had when opened and one byte more, so that the end
    // shows without growing; a file that grew since then grows the room.
    std::size_t pedido =
        static_cast<std::size_t>(std::min<std::uint64_t>(tamanho_aberto_ + 1, limite_ + 1));
    while (ler_para(janela, pedido)) pedido = janela.livre() > 0 ? janela.livre() : BLOCO_LEITURA;
    return !falha_;
}

bool bem_formado(std::string_view texto) {
    const auto* b = reinterpret_cast<const unsigned char*>(texto.data());
    const std::size_t n = texto.size();
    std::size_t i = 0;
    while (i < n) {
        // Sixteen ASCII bytes at a time; the common two- and three-byte forms inline.
        if (n - i >= 16) {
            std::uint64_t w1, w2;
            std::memcpy(&w1, b + i, 8);
            std::memcpy(&w2, b + i + 8, 8);
            if (((w1 | w2) & ALTOS) == 0) {
                i += 16;
                continue;
            }
        }
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
        } else if (c >= 0xC2 && c <= 0xDF && i + 1 < n && continuacao(b[i + 1])) {
            i += 2;
        } else if (((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) && i + 2 < n &&
                   continuacao(b[i + 1]) && continuacao(b[i + 2])) {
            i += 3;
        } else {
            const utf8::Passo p = utf8::proximo(texto, i);
            if (!p.valido) return false;
            i += p.bytes;
        }
    }
    return true;
}

std::string_view como_texto(std::string_view bytes, std::string& decodificado) {
    if (bem_formado(bytes)) return bytes;
    decodificado = utf8::decodificar(bytes);
    return decodificado;
}

}  // namespace contas
