#include "contas/provas/achar.hpp"

#include <cstring>
#include <string>
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "provas/interno.hpp"

namespace contas::provas_texto {

namespace {

// Places left after the vector scan (or all of them, without one) that are
// tried one by one; more go to the linear search, so that a long needle in a
// text not much longer than it never costs their product.
constexpr std::size_t POSICOES_NA_CAUDA = 16;
// Texts shorter than this are searched by the library's plain search.
constexpr std::size_t TEXTO_CURTO = 64;

// The two-way search of the C library, linear in the worst case; without case
// through a lower-cased copy.
std::size_t buscar_linear(const char* p, std::size_t n, std::string_view agulha, bool sem_caixa) {
    std::string copia;
    if (sem_caixa) {
        copia.resize(n);
        for (std::size_t k = 0; k < n; ++k)
            copia[k] = p[k] >= 'A' && p[k] <= 'Z' ? static_cast<char>(p[k] + 0x20) : p[k];
        p = copia.data();
    }
    const void* r = memmem(p, n, agulha.data(), agulha.size());
    return r ? static_cast<std::size_t>(static_cast<const char*>(r) - p) : std::string_view::npos;
}

// One search in progress: candidates are the places where two bytes of the
// needle, its rarest, both stand, many places at a time. With `sem_caixa` the
// needle is lower-case ASCII and the text's ASCII letters compare in either
// case: setting bit 5 turns an upper-case ASCII letter into its lower case and
// nothing else into a lower-case letter.
struct Busca {
    const char* p;
    std::size_t n;
    std::string_view agulha;
    bool sem_caixa;
    std::size_t i = 0;           // the next place to look at
    std::size_t comparados = 0;  // bytes compared at candidates so far
    std::size_t orcamento;       // beyond it, candidates fail too often
    std::size_t o1 = 0, o2 = 0;  // where the two bytes stand in the needle

    Busca(const char* p_, std::size_t n_, std::string_view agulha_, bool sem_caixa_)
        : p(p_), n(n_), agulha(agulha_), sem_caixa(sem_caixa_), orcamento(2 * n_ + 64) {
        dois_raros(agulha, o1, o2);
    }
    char byte(std::size_t o) const { return agulha[o]; }
    char bit(std::size_t o) const { return bit_sem_caixa(agulha[o], sem_caixa); }
};

enum class Parada { achou, fim_dos_blocos, desistiu };

// Checks the candidates of one block at `b.i` given by `mascara`.
bool candidatos(Busca& b, unsigned mascara) {
    while (mascara != 0) {
        const std::size_t k = b.i + static_cast<std::size_t>(__builtin_ctz(mascara));
        if (casa_tudo(b.p + k, b.agulha, b.sem_caixa, b.comparados)) {
            b.i = k;
            return true;
        }
        mascara &= mascara - 1;
    }
    return false;
}

#if defined(__SSE2__)
Parada varrer_16(Busca& b) {
    const std::size_t m = b.agulha.size();
    const __m128i v1 = _mm_set1_epi8(b.byte(b.o1)), v2 = _mm_set1_epi8(b.byte(b.o2));
    const __m128i d1 = _mm_set1_epi8(b.bit(b.o1)), d2 = _mm_set1_epi8(b.bit(b.o2));
    for (; b.i + m - 1 + 16 <= b.n; b.i += 16) {
        const auto* a1 = reinterpret_cast<const __m128i*>(b.p + b.i + b.o1);
        const auto* a2 = reinterpret_cast<const __m128i*>(b.p + b.i + b.o2);
        const __m128i c1 = _mm_cmpeq_epi8(_mm_or_si128(_mm_loadu_si128(a1), d1), v1);
        const __m128i c2 = _mm_cmpeq_epi8(_mm_or_si128(_mm_loadu_si128(a2), d2), v2);
        if (candidatos(b, static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(c1, c2)))))
            return Parada::achou;
        if (b.comparados > b.orcamento) {
            b.i += 16;
            return Parada::desistiu;
        }
    }
    return Parada::fim_dos_blocos;
}
#endif

#if defined(CONTAS_AVX2)
__attribute__((target("avx2"))) Parada varrer_32(Busca& b) {
    const std::size_t m = b.agulha.size();
    const __m256i v1 = _mm256_set1_epi8(b.byte(b.o1)), v2 = _mm256_set1_epi8(b.byte(b.o2));
    const __m256i d1 = _mm256_set1_epi8(b.bit(b.o1)), d2 = _mm256_set1_epi8(b.bit(b.o2));
    for (; b.i + m - 1 + 32 <= b.n; b.i += 32) {
        const auto* a1 = reinterpret_cast<const __m256i*>(b.p + b.i + b.o1);
        const auto* a2 = reinterpret_cast<const __m256i*>(b.p + b.i + b.o2);
        const __m256i c1 = _mm256_cmpeq_epi8(_mm256_or_si256(_mm256_loadu_si256(a1), d1), v1);
        const __m256i c2 = _mm256_cmpeq_epi8(_mm256_or_si256(_mm256_loadu_si256(a2), d2), v2);
        if (candidatos(b, static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(c1, c2)))))
            return Parada::achou;
        if (b.comparados > b.orcamento) {
            b.i += 32;
            return Parada::desistiu;
        }
    }
    return Parada::fim_dos_blocos;
}
#endif

}  // namespace

std::size_t buscar(const char* p, std::size_t n, std::string_view agulha, bool sem_caixa) {
    const std::size_t m = agulha.size();
    if (m == 0) return 0;
    if (m > n) return std::string_view::npos;
    // A short text: the library's search, which costs nothing to set up and
    // at most the text's length times the needle's.
    if (!sem_caixa && n < TEXTO_CURTO) return std::string_view(p, n).find(agulha);
    Busca b(p, n, agulha, sem_caixa);
    Parada parada = Parada::fim_dos_blocos;
#if defined(CONTAS_AVX2)
    if (tem_avx2()) parada = varrer_32(b);
#endif
#if defined(__SSE2__)
    if (parada == Parada::fim_dos_blocos && cabe(16)) parada = varrer_16(b);
#endif
    if (parada == Parada::achou) return b.i;
    if (parada == Parada::desistiu || n - b.i >= m + POSICOES_NA_CAUDA) {
        const std::size_t r = buscar_linear(p + b.i, n - b.i, agulha, sem_caixa);
        return r == std::string_view::npos ? r : b.i + r;
    }
    const char b1 = b.byte(b.o1), b2 = b.byte(b.o2), d1 = b.bit(b.o1), d2 = b.bit(b.o2);
    for (std::size_t i = b.i; i + m <= n; ++i)
        if ((p[i + b.o1] | d1) == b1 && (p[i + b.o2] | d2) == b2 &&
            casa_tudo(p + i, agulha, sem_caixa, b.comparados))
            return i;
    return std::string_view::npos;
}

std::size_t achar(std::string_view texto, std::string_view agulha, std::size_t de) {
    if (de > texto.size()) return std::string_view::npos;
    const std::size_t r = buscar(texto.data() + de, texto.size() - de, agulha, false);
    return r == std::string_view::npos ? r : de + r;
}

std::size_t achar_sem_caixa(std::string_view texto, std::string_view termo) {
    return buscar(texto.data(), texto.size(), termo, true);
}

}  // namespace contas::provas_texto
