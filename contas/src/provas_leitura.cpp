#include "contas/provas_leitura.hpp"

#include <cstring>
#include <new>

#include "contas/utf8.hpp"

namespace contas {

namespace {

constexpr std::uint64_t ALTOS = 0x8080808080808080ULL;

bool valido(std::string_view b) {
    std::size_t i = 0;
    const std::size_t n = b.size();
    while (i < n) {
        if (n - i >= 16) {
            std::uint64_t w1, w2;
            std::memcpy(&w1, b.data() + i, 8);
            std::memcpy(&w2, b.data() + i + 8, 8);
            if (((w1 | w2) & ALTOS) == 0) {
                i += 16;
                continue;
            }
        }
        if (static_cast<unsigned char>(b[i]) < 0x80) {
            ++i;
            continue;
        }
        const utf8::Passo p = utf8::proximo(b, i);
        if (!p.valido) return false;
        i += p.bytes;
    }
    return true;
}

}  // namespace

std::string texto_de_bytes(std::string bytes) {
    if (valido(bytes)) return bytes;
    std::string texto = utf8::decodificar(bytes);
    return texto;
}

tl::expected<std::string, FalhaLeitura> ler_texto(const SistemaBusca& sistema,
                                                  const std::string& caminho,
                                                  std::uint64_t limite) {
    try {
        auto bytes = sistema.ler(caminho, limite + 1);
        if (!bytes) return tl::unexpected(FalhaLeitura::erro);
        if (bytes->size() > limite) return tl::unexpected(FalhaLeitura::grande_demais);
        return texto_de_bytes(std::move(*bytes));
    } catch (const std::bad_alloc&) {
        return tl::unexpected(FalhaLeitura::erro);
    }
}

}  // namespace contas
