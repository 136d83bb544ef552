#include "contas/provas/texto.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <utility>
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "contas/comum/utf8.hpp"

namespace contas::provas_texto {

namespace {

// The widest vector loop the scans may use; see limitar_vetores.
std::atomic<unsigned> LARGURA_MAXIMA{64};

[[maybe_unused]] bool cabe(unsigned largura) {
    return LARGURA_MAXIMA.load(std::memory_order_relaxed) >= largura;
}

constexpr std::uint64_t ALTOS = 0x8080808080808080ULL;
// Non-ASCII stretches closer than this are lower-cased by one full conversion,
// so that a text with many accented words does not pay the call for each word.
constexpr std::size_t JUNTAR_TRECHOS = 256;
// Places left after the vector scan (or all of them, without one) that are
// tried one by one; more go to the linear search, so that a long needle in a
// text not much longer than it never costs their product.
constexpr std::size_t POSICOES_NA_CAUDA = 16;
// Texts shorter than this are searched by the library's plain search.
constexpr std::size_t TEXTO_CURTO = 64;

std::uint64_t palavra_em(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Lower-cases eight ASCII bytes at once: 0x20 is added to each byte in 'A'..'Z'.
std::uint64_t minusculas_8_ascii(std::uint64_t w) {
    const std::uint64_t de_a = w + 0x3F3F3F3F3F3F3F3FULL;    // high bit when >= 'A'
    const std::uint64_t alem_z = w + 0x2525252525252525ULL;  // high bit when > 'Z'
    return w | (((de_a & ~alem_z) & ALTOS) >> 2);
}

bool letra_minuscula(char c) {
    return c >= 'a' && c <= 'z';
}

// Compares the needle at `p`; `comparados` grows by the needle's length.
bool casa_tudo(const char* p, std::string_view agulha, bool sem_caixa, std::size_t& comparados) {
    comparados += agulha.size();
    if (!sem_caixa) return std::memcmp(p, agulha.data(), agulha.size()) == 0;
    for (std::size_t k = 0; k < agulha.size(); ++k) {
        const auto h = static_cast<unsigned char>(p[k]);
        if (static_cast<unsigned char>(h + (h >= 'A' && h <= 'Z' ? 0x20 : 0)) !=
            static_cast<unsigned char>(agulha[k]))
            return false;
    }
    return true;
}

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

// How common a byte is in the texts searched, roughly: white space and the
// frequent letters most, then the other letters, line feeds and punctuation,
// the bytes of other scripts, digits, and least the rest (an at sign, control
// bytes). Only the order matters.
constexpr int frequencia_de(unsigned char c) {
    constexpr std::string_view LETRAS = "etaoinsrhldcumfpgwybvkxjqz";
    if (c == ' ') return 1000;
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 0x20);
    if (c >= 'a' && c <= 'z') return 900 - 20 * static_cast<int>(LETRAS.find(static_cast<char>(c)));
    if (c == '\n' || c == '.' || c == ',') return 500;
    if (c >= 0x80) return 300;
    if (c >= '0' && c <= '9') return 200;
    if (c > ' ' && c < 0x7F && c != '@') return 100;
    return 10;
}

constexpr auto FREQUENCIA = [] {
    std::array<std::int16_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] =
            static_cast<std::int16_t>(frequencia_de(static_cast<unsigned char>(c)));
    return t;
}();

// Where the two rarest bytes of a non-empty needle stand in it.
void dois_raros(std::string_view agulha, std::size_t& o1, std::size_t& o2) {
    const auto f = [&](std::size_t k) { return FREQUENCIA[static_cast<unsigned char>(agulha[k])]; };
    o1 = 0;
    for (std::size_t k = 1; k < agulha.size(); ++k)
        if (f(k) < f(o1)) o1 = k;
    o2 = o1 == 0 ? agulha.size() - 1 : 0;
    for (std::size_t k = 0; k < agulha.size(); ++k)
        if (k != o1 && f(k) < f(o2)) o2 = k;
}

// Where the rarest two neighbouring bytes of a needle of two bytes or more
// start, among its first `primeiros` places.
std::size_t par_raro(std::string_view agulha, std::size_t primeiros) {
    const auto f = [&](std::size_t k) { return FREQUENCIA[static_cast<unsigned char>(agulha[k])]; };
    std::size_t melhor = 0;
    for (std::size_t k = 1; k + 1 < agulha.size() && k < primeiros; ++k)
        if (f(k) + f(k + 1) < f(melhor) + f(melhor + 1)) melhor = k;
    return melhor;
}

// The bit that, set in a byte of the text, lets an upper-case ASCII letter
// compare equal to the needle's lower-case one.
char bit_sem_caixa(char c, bool sem_caixa) {
    return sem_caixa && letra_minuscula(c) ? 0x20 : 0;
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

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CONTAS_AVX2 1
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

bool tem_avx2() {
    static const bool tem = __builtin_cpu_supports("avx2");
    return tem && cabe(32);
}
#endif

// The first place in [p, p + n) where the needle starts, or npos. When
// candidates keep failing late (a needle and a text of one repeated letter),
// the rest goes to the linear search, so that no needle makes it quadratic.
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

bool espaco_ascii(unsigned char c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

// Code points below U+0100 lower-case one for one, and within two bytes: ASCII
// 'A'..'Z', and U+00C0..U+00DE but U+00D7. Bytes from 0xC4 up begin every other
// character. `fim` never splits a character.
void minusculas_latin1(const char* ini, const char* fim, std::string& saida) {
    const std::size_t base = saida.size();
    saida.resize(base + static_cast<std::size_t>(fim - ini));
    char* o = saida.data() + base;
    const char* p = ini;
    while (p < fim) {
        if (fim - p >= 8) {
            const std::uint64_t w = palavra_em(p);
            if ((w & ALTOS) == 0) {
                const std::uint64_t m = minusculas_8_ascii(w);
                std::memcpy(o, &m, sizeof m);
                p += 8;
                o += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            *o++ = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
            ++p;
        } else {
            // A two-byte character, lead 0xC2 or 0xC3.
            const auto d = static_cast<unsigned char>(p[1]);
            o[0] = static_cast<char>(c);
            o[1] = static_cast<char>(c == 0xC3 && d <= 0x9E && d != 0x97 ? d + 0x20 : d);
            o += 2;
            p += 2;
        }
    }
}

const char* primeiro_dificil(const char* p, const char* fim) {
    while (fim - p >= 8) {
        const std::uint64_t w = palavra_em(p);
        if ((w & ALTOS) != 0) break;
        p += 8;
    }
    for (; p < fim; ++p)
        if (static_cast<unsigned char>(*p) >= 0xC4) return p;
    return fim;
}

}  // namespace

namespace {

// Patterns of one scan at most: the terms, two marked characters, "=?" and a cut.
constexpr std::size_t MAX_PADROES = 32;
// Patterns that the filter of pairs holds, one bit of a byte each.
constexpr std::size_t PADROES_NOS_PARES = 8;
constexpr std::size_t NPOS = std::string_view::npos;

using Padrao = Varredura::Padrao;

// One call of Varredura::varrer.
struct Contexto {
    const char* p;
    std::size_t n;
    std::size_t limite;  // places below it are looked at
    const Padrao* padroes;
    const Varredura::Pares& pares;
    std::uint32_t todos;       // every pattern
    std::uint32_t de_termo;    // the patterns that report a term
    std::uint32_t codificada;  // the pattern of "=?"
    std::uint32_t corte;       // the pattern of a cut
    std::size_t maior;
    bool so_o_primeiro;
    bool& termo_visto;
    bool& codificada_vista;
    std::vector<Lugar>& lugares;

    std::size_t i = 0;             // the next place to look at
    bool parar = false;            // after the first find, when asked
    std::uint32_t desligados = 0;  // left to the linear search below
    std::size_t comparados = 0;    // bytes compared at candidates of terms
    std::size_t orcamento = 0;     // beyond it, candidates of terms fail too often
    std::size_t lento_desde = NPOS;
    bool termo_visto_no_lento = false;

    // The patterns looked for now.
    std::uint32_t ativos() const {
        std::uint32_t a = todos & ~desligados;
        if (termo_visto) a &= ~de_termo;
        if (codificada_vista) a &= ~codificada;
        return a;
    }
    // The patterns whose candidates a stretch of places needs: a cut in it
    // wakes the silenced ones.
    std::uint32_t calculados() const { return corte != 0 ? todos & ~desligados : ativos(); }
};

// A candidate of pattern k at `pos`, its two rarest bytes in place.
void candidato(Contexto& c, std::size_t pos, unsigned k) {
    const std::uint32_t bit = 1u << k;
    if ((c.ativos() & bit) == 0) return;
    const Padrao& pd = c.padroes[k];
    const bool termo = (bit & c.de_termo) != 0;
    std::size_t descarte = 0;
    if (!casa_tudo(c.p + pos, pd.texto, pd.sem_caixa, termo ? c.comparados : descarte)) {
        if (termo && c.comparados > c.orcamento) {
            // From here on the terms go to the linear search (resolver_lento).
            c.desligados = c.de_termo;
            c.lento_desde = pos;
            c.termo_visto_no_lento = c.termo_visto;
        }
        return;
    }
    c.lugares.push_back({pos, pd.marca});
    switch (pd.marca) {
        case Marca::termo:
            c.termo_visto = true;
            break;
        case Marca::palavra_codificada:
            c.codificada_vista = true;
            break;
        case Marca::corte:
            c.termo_visto = c.codificada_vista = false;
            break;
    }
    if (c.so_o_primeiro) {
        c.parar = true;
        c.i = pos + 1;
    }
}

// The candidates of one stretch of places from `i0`: bit b of mascaras[k] for
// pattern k at i0 + b.
void candidatos_do_trecho(Contexto& c, std::size_t i0, const unsigned* mascaras,
                          std::uint32_t calculados, unsigned todos) {
    while (todos != 0) {
        const unsigned b = static_cast<unsigned>(__builtin_ctz(todos));
        todos &= todos - 1;
        for (std::uint32_t a = calculados; a != 0; a &= a - 1) {
            const unsigned k = static_cast<unsigned>(__builtin_ctz(a));
            if (((mascaras[k] >> b) & 1u) == 0) continue;
            candidato(c, i0 + b, k);
            if (c.parar) return;
        }
    }
}

#if defined(__SSE2__)
void varrer_16(Contexto& c) {
    __m128i v1[MAX_PADROES], v2[MAX_PADROES], d1[MAX_PADROES], d2[MAX_PADROES];
    for (std::uint32_t a = c.todos; a != 0; a &= a - 1) {
        const unsigned k = static_cast<unsigned>(__builtin_ctz(a));
        const Padrao& pd = c.padroes[k];
        v1[k] = _mm_set1_epi8(pd.texto[pd.o1]);
        v2[k] = _mm_set1_epi8(pd.texto[pd.o2]);
        d1[k] = _mm_set1_epi8(bit_sem_caixa(pd.texto[pd.o1], pd.sem_caixa));
        d2[k] = _mm_set1_epi8(bit_sem_caixa(pd.texto[pd.o2], pd.sem_caixa));
    }
    unsigned mascaras[MAX_PADROES];
    for (; c.i + 16 <= c.limite && c.i + 16 + c.maior - 1 <= c.n; c.i += 16) {
        const std::uint32_t calc = c.calculados();
        if (calc == 0) {
            c.i = c.limite;
            return;
        }
        unsigned todos = 0;
        for (std::uint32_t a = calc; a != 0; a &= a - 1) {
            const unsigned k = static_cast<unsigned>(__builtin_ctz(a));
            const Padrao& pd = c.padroes[k];
            const auto* a1 = reinterpret_cast<const __m128i*>(c.p + c.i + pd.o1);
            const auto* a2 = reinterpret_cast<const __m128i*>(c.p + c.i + pd.o2);
            const __m128i c1 = _mm_cmpeq_epi8(_mm_or_si128(_mm_loadu_si128(a1), d1[k]), v1[k]);
            const __m128i c2 = _mm_cmpeq_epi8(_mm_or_si128(_mm_loadu_si128(a2), d2[k]), v2[k]);
            mascaras[k] = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(c1, c2)));
            todos |= mascaras[k];
        }
        if (todos != 0) {
            candidatos_do_trecho(c, c.i, mascaras, calc, todos);
            if (c.parar) return;
        }
    }
}
#endif

#if defined(CONTAS_AVX2)
// The same loop for a number of patterns known when compiling: all of them
// are tried together, their constants held in registers, and a stretch goes
// through the pattern-by-pattern work above only when one of them has a
// candidate in it.
template <std::size_t P>
__attribute__((target("avx2"))) void varrer_32_fixo(Contexto& c) {
    __m256i v1[P], v2[P], d1[P], d2[P];
    std::size_t o1[P], o2[P];
    for (std::size_t k = 0; k < P; ++k) {
        const Padrao& pd = c.padroes[k];
        o1[k] = pd.o1;
        o2[k] = pd.o2;
        v1[k] = _mm256_set1_epi8(pd.texto[pd.o1]);
        v2[k] = _mm256_set1_epi8(pd.texto[pd.o2]);
        d1[k] = _mm256_set1_epi8(bit_sem_caixa(pd.texto[pd.o1], pd.sem_caixa));
        d2[k] = _mm256_set1_epi8(bit_sem_caixa(pd.texto[pd.o2], pd.sem_caixa));
    }
    unsigned mascaras[MAX_PADROES];
    for (; c.i + 32 <= c.limite && c.i + 32 + c.maior - 1 <= c.n; c.i += 32) {
        const char* q = c.p + c.i;
        __m256i algum = _mm256_setzero_si256();
        for (std::size_t k = 0; k < P; ++k) {
            const __m256i x1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + o1[k]));
            const __m256i x2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + o2[k]));
            algum = _mm256_or_si256(
                algum, _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(x1, d1[k]), v1[k]),
                                        _mm256_cmpeq_epi8(_mm256_or_si256(x2, d2[k]), v2[k])));
        }
        if (_mm256_testz_si256(algum, algum)) continue;
        const std::uint32_t calc = c.calculados();
        unsigned todos = 0;
        for (std::uint32_t a = calc; a != 0; a &= a - 1) {
            const unsigned k = static_cast<unsigned>(__builtin_ctz(a));
            const __m256i x1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + o1[k]));
            const __m256i x2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + o2[k]));
            mascaras[k] = static_cast<unsigned>(_mm256_movemask_epi8(
                _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(x1, d1[k]), v1[k]),
                                 _mm256_cmpeq_epi8(_mm256_or_si256(x2, d2[k]), v2[k]))));
            todos |= mascaras[k];
        }
        if (todos != 0) {
            candidatos_do_trecho(c, c.i, mascaras, calc, todos);
            if (c.parar) return;
        }
        // Everything found that could be: the rest needs no look.
        if (c.calculados() == 0) {
            c.i = c.limite;
            return;
        }
    }
}

// After the candidates of a stretch: whether the scan goes on, and for which
// patterns.
bool seguir(Contexto& c, std::uint32_t& calc) {
    if (c.parar) return false;
    calc = c.calculados();
    // Everything found that could be: the rest needs no look.
    if (calc == 0) {
        c.i = c.limite;
        return false;
    }
    return true;
}

// All patterns at once, 32 places at a time, when each has a bit of the
// tables: a stretch goes through the pattern-by-pattern work only when a pair
// of some pattern stands where that pattern would start in it. A pattern's
// pair lies at most 31 bytes after its start, so the pairs of the starts in one
// stretch stand in that stretch's places and the next one's.
__attribute__((target("avx2"))) inline __m256i pares_em(const char* q, __m256i meio, __m256i baixo1,
                                                       __m256i alto1, __m256i baixo2,
                                                       __m256i alto2) {
    const __m256i x1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
    const __m256i x2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 1));
    const __m256i p1 =
        _mm256_and_si256(_mm256_shuffle_epi8(baixo1, _mm256_and_si256(x1, meio)),
                         _mm256_shuffle_epi8(alto1, _mm256_and_si256(_mm256_srli_epi16(x1, 4), meio)));
    const __m256i p2 =
        _mm256_and_si256(_mm256_shuffle_epi8(baixo2, _mm256_and_si256(x2, meio)),
                         _mm256_shuffle_epi8(alto2, _mm256_and_si256(_mm256_srli_epi16(x2, 4), meio)));
    return _mm256_and_si256(p1, p2);
}

__attribute__((target("avx2"))) inline std::uint32_t com_o_bit(__m256i v, unsigned k) {
    const __m256i bit = _mm256_set1_epi8(static_cast<char>(1u << k));
    return static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(v, bit), bit)));
}

__attribute__((target("avx2"))) __m256i tabela_de_pares(const std::array<std::uint8_t, 16>& t) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data())));
}

__attribute__((target("avx2"))) void varrer_pares(Contexto& c) {
    // The pairs of the next stretch are read too, up to its last place's second byte.
    if (c.i + 32 > c.limite || c.i + 65 > c.n || c.i + 32 + c.maior - 1 > c.n) return;
    const std::size_t ultimo =
        std::min({c.limite - 32, c.n - 65, c.n - 32 - (c.maior - 1)});  // the last stretch's start
    std::uint32_t calc = c.calculados();
    if (calc == 0) {
        c.i = c.limite;
        return;
    }
    const __m256i meio = _mm256_set1_epi8(0x0F);
    const __m256i baixo1 = tabela_de_pares(c.pares.baixo1), alto1 = tabela_de_pares(c.pares.alto1);
    const __m256i baixo2 = tabela_de_pares(c.pares.baixo2), alto2 = tabela_de_pares(c.pares.alto2);
    __m256i procurados = _mm256_set1_epi8(static_cast<char>(calc));
    unsigned mascaras[MAX_PADROES];
    const char* const p = c.p;
    std::size_t i = c.i;
    __m256i aqui = pares_em(p + i, meio, baixo1, alto1, baixo2, alto2);
    for (; i <= ultimo; i += 32) {
        const __m256i adiante = pares_em(p + i + 32, meio, baixo1, alto1, baixo2, alto2);
        const __m256i algum = _mm256_and_si256(_mm256_or_si256(aqui, adiante), procurados);
        if (!_mm256_testz_si256(algum, algum)) {
            unsigned todos = 0;
            for (std::uint32_t a = calc; a != 0; a &= a - 1) {
                const unsigned k = static_cast<unsigned>(__builtin_ctz(a));
                const std::uint64_t pares =
                    com_o_bit(aqui, k) | std::uint64_t{com_o_bit(adiante, k)} << 32;
                mascaras[k] = static_cast<unsigned>(pares >> c.padroes[k].par);
                todos |= mascaras[k];
            }
            if (todos != 0) {
                c.i = i;
                candidatos_do_trecho(c, i, mascaras, calc, todos);
                if (!seguir(c, calc)) return;
                procurados = _mm256_set1_epi8(static_cast<char>(calc));
            }
        }
        aqui = adiante;
    }
    c.i = i;
}

// The same filter 64 places at a time, where the processor has the wider
// registers; the stretch of 64 starts goes to the pattern-by-pattern work in
// two halves.
__attribute__((target("avx512bw"))) inline __m512i pares_em_64(const char* q, __m512i meio,
                                                              __m512i baixo1, __m512i alto1,
                                                              __m512i baixo2, __m512i alto2) {
    const __m512i x1 = _mm512_loadu_si512(q);
    const __m512i x2 = _mm512_loadu_si512(q + 1);
    const __m512i p1 =
        _mm512_and_si512(_mm512_shuffle_epi8(baixo1, _mm512_and_si512(x1, meio)),
                         _mm512_shuffle_epi8(alto1, _mm512_and_si512(_mm512_srli_epi16(x1, 4), meio)));
    const __m512i p2 =
        _mm512_and_si512(_mm512_shuffle_epi8(baixo2, _mm512_and_si512(x2, meio)),
                         _mm512_shuffle_epi8(alto2, _mm512_and_si512(_mm512_srli_epi16(x2, 4), meio)));
    return _mm512_and_si512(p1, p2);
}

__attribute__((target("avx512bw"))) __m512i tabela_de_pares_64(const std::array<std::uint8_t, 16>& t) {
    std::uint8_t quatro[64];
    for (std::size_t k = 0; k < 4; ++k) std::memcpy(quatro + 16 * k, t.data(), 16);
    return _mm512_loadu_si512(quatro);
}

constexpr auto LUGARES_64 = [] {
    std::array<std::uint8_t, 64> l{};
    for (std::size_t j = 0; j < l.size(); ++j) l[j] = static_cast<std::uint8_t>(j);
    return l;
}();

__attribute__((target("avx512bw"))) void varrer_pares_64(Contexto& c) {
    if (c.i + 64 > c.limite || c.i + 129 > c.n || c.i + 64 + c.maior - 1 > c.n) return;
    const std::size_t ultimo = std::min({c.limite - 64, c.n - 129, c.n - 64 - (c.maior - 1)});
    std::uint32_t calc = c.calculados();
    if (calc == 0) {
        c.i = c.limite;
        return;
    }
    const __m512i meio = _mm512_set1_epi8(0x0F);
    const __m512i baixo1 = tabela_de_pares_64(c.pares.baixo1);
    const __m512i alto1 = tabela_de_pares_64(c.pares.alto1);
    const __m512i baixo2 = tabela_de_pares_64(c.pares.baixo2);
    const __m512i alto2 = tabela_de_pares_64(c.pares.alto2);
    // The bits of the pairs that belong to starts in a stretch: in its own
    // places those at or after the place of each pattern's pair, in the next
    // stretch's those before it. A pair is then looked at once.
    __m512i deste_trecho, do_proximo_trecho;
    std::uint32_t procurados = 0;
    const auto procurar = [&](std::uint32_t padroes) __attribute__((target("avx512bw"))) {
        if (padroes == procurados) return;
        procurados = padroes;
        const __m512i lugar = _mm512_loadu_si512(LUGARES_64.data());
        deste_trecho = do_proximo_trecho = _mm512_setzero_si512();
        for (std::uint32_t a = padroes; a != 0; a &= a - 1) {
            const unsigned k = static_cast<unsigned>(__builtin_ctz(a));
            const __m512i bit = _mm512_set1_epi8(static_cast<char>(1u << k));
            const __mmask64 antes = _mm512_cmplt_epu8_mask(
                lugar, _mm512_set1_epi8(static_cast<char>(c.padroes[k].par)));
            deste_trecho = _mm512_or_si512(deste_trecho, _mm512_maskz_mov_epi8(~antes, bit));
            do_proximo_trecho = _mm512_or_si512(do_proximo_trecho, _mm512_maskz_mov_epi8(antes, bit));
        }
    };
    procurar(calc);
    unsigned baixas[MAX_PADROES], altas[MAX_PADROES];
    const char* const p = c.p;
    std::size_t i = c.i;
    __m512i aqui = pares_em_64(p + i, meio, baixo1, alto1, baixo2, alto2);
    for (; i <= ultimo; i += 64) {
        const __m512i adiante = pares_em_64(p + i + 64, meio, baixo1, alto1, baixo2, alto2);
        if ((_mm512_test_epi8_mask(aqui, deste_trecho) |
             _mm512_test_epi8_mask(adiante, do_proximo_trecho)) != 0) {
            unsigned todas_baixas = 0, todas_altas = 0;
            for (std::uint32_t a = calc; a != 0; a &= a - 1) {
                const unsigned k = static_cast<unsigned>(__builtin_ctz(a));
                const __m512i bit = _mm512_set1_epi8(static_cast<char>(1u << k));
                const std::uint64_t deste = _mm512_test_epi8_mask(aqui, bit);
                const std::uint64_t do_proximo = _mm512_test_epi8_mask(adiante, bit);
                const std::size_t par = c.padroes[k].par;
                const std::uint64_t inicios =
                    par == 0 ? deste : deste >> par | do_proximo << (64 - par);
                baixas[k] = static_cast<unsigned>(inicios);
                altas[k] = static_cast<unsigned>(inicios >> 32);
                todas_baixas |= baixas[k];
                todas_altas |= altas[k];
            }
            if (todas_baixas != 0) {
                c.i = i;
                candidatos_do_trecho(c, i, baixas, calc, todas_baixas);
                if (c.parar) return;
            }
            if (todas_altas != 0) {
                c.i = i + 32;
                candidatos_do_trecho(c, i + 32, altas, calc, todas_altas);
            }
            if ((todas_baixas | todas_altas) != 0) {
                if (!seguir(c, calc)) return;
                procurar(calc);
            }
        }
        aqui = adiante;
    }
    c.i = i;
}

bool tem_avx512() {
    static const bool tem = __builtin_cpu_supports("avx512bw");
    return tem && cabe(64);
}

template <std::size_t... P>
constexpr auto tabela_32(std::index_sequence<P...>) {
    return std::array<void (*)(Contexto&), sizeof...(P)>{&varrer_32_fixo<P + 1>...};
}
// Up to this many patterns (the terms a search uses and the marks) the loop
// above serves; more are left to the narrower loop.
constexpr auto VARRER_32 = tabela_32(std::make_index_sequence<16>());

void varrer_32(Contexto& c, std::size_t padroes) {
    if (padroes <= VARRER_32.size()) VARRER_32[padroes - 1](c);
}
#endif

// The places the vector loops leave, one by one.
void varrer_um_a_um(Contexto& c) {
    for (; c.i < c.limite; ++c.i) {
        const std::uint32_t calc = c.calculados();
        if (calc == 0) {
            c.i = c.limite;
            return;
        }
        for (std::uint32_t a = calc; a != 0; a &= a - 1) {
            const unsigned k = static_cast<unsigned>(__builtin_ctz(a));
            const Padrao& pd = c.padroes[k];
            if (c.i + pd.texto.size() > c.n) continue;
            const char b1 =
                static_cast<char>(c.p[c.i + pd.o1] | bit_sem_caixa(pd.texto[pd.o1], pd.sem_caixa));
            const char b2 =
                static_cast<char>(c.p[c.i + pd.o2] | bit_sem_caixa(pd.texto[pd.o2], pd.sem_caixa));
            if (b1 != pd.texto[pd.o1] || b2 != pd.texto[pd.o2]) continue;
            candidato(c, c.i, k);
            if (c.parar) return;
        }
    }
}

// The terms from where their candidates failed too often: between two cuts
// the first place where one stands, by the linear search.
void resolver_lento(Contexto& c, std::size_t primeiro_lugar) {
    std::vector<std::size_t> cortes;
    for (std::size_t j = primeiro_lugar; j < c.lugares.size(); ++j)
        if (c.lugares[j].marca == Marca::corte && c.lugares[j].posicao >= c.lento_desde)
            cortes.push_back(c.lugares[j].posicao);
    const std::size_t antes = c.lugares.size();
    std::size_t s = c.lento_desde;
    bool visto = c.termo_visto_no_lento;
    for (std::size_t j = 0; j <= cortes.size(); ++j) {
        const std::size_t e = j < cortes.size() ? cortes[j] + 1 : c.i;
        if (!visto && s < e) {
            std::size_t melhor = NPOS;
            for (std::uint32_t a = c.de_termo; a != 0; a &= a - 1) {
                const Padrao& pd = c.padroes[__builtin_ctz(a)];
                // Only a place before the best so far matters.
                std::size_t ate = std::min(c.n, e - 1 + pd.texto.size());
                if (melhor != NPOS) ate = std::min(ate, melhor - 1 + pd.texto.size());
                if (ate <= s) continue;
                const std::size_t q = buscar(c.p + s, ate - s, pd.texto, pd.sem_caixa);
                if (q != NPOS) melhor = std::min(melhor, s + q);
            }
            if (melhor != NPOS) {
                c.lugares.push_back({melhor, Marca::termo});
                visto = true;
            }
        }
        if (j < cortes.size()) {
            s = e;
            visto = false;
        }
    }
    c.termo_visto = visto;
    std::inplace_merge(c.lugares.begin() + static_cast<std::ptrdiff_t>(primeiro_lugar),
                       c.lugares.begin() + static_cast<std::ptrdiff_t>(antes), c.lugares.end(),
                       [](const Lugar& a, const Lugar& b) { return a.posicao < b.posicao; });
}

}  // namespace

Varredura::Varredura(std::span<const std::string> termos, bool codificadas, bool cortes) {
    bool ver_kelvin = false, ver_i = false;
    for (const std::string& t : termos) {
        if (t.empty() || !so_ascii(t)) toda_parte_ = true;
        ver_kelvin = ver_kelvin || t.find('k') != std::string::npos;
        ver_i = ver_i || (!t.empty() && t.back() == 'i');
    }
    // More terms than the scan holds: any of them may stand anywhere.
    if (termos.size() + 4 > MAX_PADROES) toda_parte_ = true;
    const auto acrescentar = [&](std::string_view texto, Marca marca, bool sem_caixa) {
        Padrao pd{std::string(texto), marca, sem_caixa};
        dois_raros(pd.texto, pd.o1, pd.o2);
        maior_ = std::max(maior_, pd.texto.size());
        padroes_.push_back(std::move(pd));
        return 1u << (padroes_.size() - 1);
    };
    if (!toda_parte_) {
        for (const std::string& t : termos) de_termo_ |= acrescentar(t, Marca::termo, true);
        // KELVIN SIGN gives a "k" anywhere in a match; the dotted capital I
        // gives an "i" followed by a combining mark, so only as a match's last letter.
        if (ver_kelvin) de_termo_ |= acrescentar(KELVIN, Marca::termo, false);
        if (ver_i) de_termo_ |= acrescentar(I_COM_PONTO, Marca::termo, false);
    }
    if (codificadas)
        codificada_ = acrescentar(INICIO_PALAVRA_CODIFICADA, Marca::palavra_codificada, false);
    if (cortes) corte_ = acrescentar(CORTE_CAIXA, Marca::corte, false);

    pares_.usar = padroes_.size() <= PADROES_NOS_PARES &&
                  std::all_of(padroes_.begin(), padroes_.end(),
                              [](const Padrao& pd) { return pd.texto.size() >= 2; });
    if (!pares_.usar) return;
    const auto marcar = [](std::array<std::uint8_t, 16>& baixo, std::array<std::uint8_t, 16>& alto,
                           char byte, bool sem_caixa, std::uint8_t bit) {
        const auto b = static_cast<unsigned char>(byte);
        baixo[b & 0x0F] |= bit;
        alto[b >> 4] |= bit;
        // Upper- and lower-case ASCII letters differ in the high half alone.
        if (bit_sem_caixa(byte, sem_caixa) != 0) alto[(b - 0x20) >> 4] |= bit;
    };
    for (std::size_t k = 0; k < padroes_.size(); ++k) {
        Padrao& pd = padroes_[k];
        pd.par = par_raro(pd.texto, 32);
        const auto bit = static_cast<std::uint8_t>(1u << k);
        marcar(pares_.baixo1, pares_.alto1, pd.texto[pd.par], pd.sem_caixa, bit);
        marcar(pares_.baixo2, pares_.alto2, pd.texto[pd.par + 1], pd.sem_caixa, bit);
    }
}

std::size_t Varredura::varrer(std::string_view bytes, std::size_t de, bool fim,
                              std::vector<Lugar>& lugares, bool so_o_primeiro) {
    const std::size_t n = bytes.size();
    std::size_t limite = fim ? n : (n >= maior_ ? n - maior_ + 1 : 0);
    if (padroes_.empty()) return std::max(de, limite);
    if (limite <= de) return de;
    Contexto c{bytes.data(),
               n,
               limite,
               padroes_.data(),
               pares_,
               static_cast<std::uint32_t>((std::uint64_t{1} << padroes_.size()) - 1),
               de_termo_,
               codificada_,
               corte_,
               maior_,
               so_o_primeiro,
               termo_visto_,
               codificada_vista_,
               lugares};
    // Everything that could be found was: nothing to look at.
    if (c.calculados() == 0) return limite;
    c.i = de;
    c.orcamento = 2 * (limite - de) + 64;
    const std::size_t primeiro_lugar = lugares.size();
#if defined(CONTAS_AVX2)
    if (tem_avx2()) {
        if (pares_.usar) {
            if (tem_avx512()) varrer_pares_64(c);
            if (!c.parar) varrer_pares(c);
        } else {
            varrer_32(c, padroes_.size());
        }
    }
#endif
#if defined(__SSE2__)
    if (!c.parar && cabe(16)) varrer_16(c);
#endif
    if (!c.parar) varrer_um_a_um(c);
    if (c.lento_desde != NPOS) resolver_lento(c, primeiro_lugar);
    return c.i;
}

std::size_t achar(std::string_view texto, std::string_view agulha, std::size_t de) {
    if (de > texto.size()) return std::string_view::npos;
    const std::size_t r = buscar(texto.data() + de, texto.size() - de, agulha, false);
    return r == std::string_view::npos ? r : de + r;
}

std::string minusculas(std::string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    const char* const ini = texto.data();
    const char* const fim = ini + texto.size();
    const char* p = ini;
    while (p < fim) {
        const char* dificil = primeiro_dificil(p, fim);
        if (dificil == fim) {
            minusculas_latin1(p, fim, saida);
            break;
        }
        // The full conversion takes whole words: from the white space before the
        // first hard character to the white space after the last one near it.
        const char* s = dificil;
        while (s > p && !espaco_ascii(static_cast<unsigned char>(s[-1]))) --s;
        minusculas_latin1(p, s, saida);
        const char* e = dificil;
        for (;;) {
            while (e < fim && !espaco_ascii(static_cast<unsigned char>(*e))) ++e;
            const char* limite =
                fim - e > static_cast<std::ptrdiff_t>(JUNTAR_TRECHOS) ? e + JUNTAR_TRECHOS : fim;
            const char* proximo = primeiro_dificil(e, limite);
            if (proximo == limite) break;
            e = proximo;
        }
        saida += utf8::minusculas(std::string_view(s, static_cast<std::size_t>(e - s)));
        p = e;
    }
    return saida;
}

std::size_t achar_sem_caixa(std::string_view texto, std::string_view termo) {
    return buscar(texto.data(), texto.size(), termo, true);
}

bool pode_conter(std::string_view bytes, std::span<const std::string> termos) {
    Varredura v(termos, false, false);
    if (v.termo_em_toda_parte()) return true;
    std::vector<Lugar> lugares;
    v.varrer(bytes, 0, true, lugares, true);
    return !lugares.empty();
}

bool so_ascii(std::string_view texto) {
    const char* p = texto.data();
    const char* const fim = p + texto.size();
    while (fim - p >= 32) {
        const std::uint64_t w =
            palavra_em(p) | palavra_em(p + 8) | palavra_em(p + 16) | palavra_em(p + 24);
        if ((w & ALTOS) != 0) return false;
        p += 32;
    }
    for (; p < fim; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80) return false;
    return true;
}

char32_t proximo_escalar(std::string_view texto, std::size_t& i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(texto[i + k]); };
    const unsigned char c = b(0);
    char32_t r;
    std::size_t n;
    if (c < 0x80) {
        r = c;
        n = 1;
    } else if (c < 0xE0) {
        r = (c & 0x1Fu) << 6 | (b(1) & 0x3Fu);
        n = 2;
    } else if (c < 0xF0) {
        r = (c & 0x0Fu) << 12 | (b(1) & 0x3Fu) << 6 | (b(2) & 0x3Fu);
        n = 3;
    } else {
        r = (c & 0x07u) << 18 | (b(1) & 0x3Fu) << 12 | (b(2) & 0x3Fu) << 6 | (b(3) & 0x3Fu);
        n = 4;
    }
    i += n;
    return r;
}

bool so_espacos(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size())
        if (!utf8::eh_espaco(proximo_escalar(texto, i))) return false;
    return true;
}

void limitar_vetores(unsigned largura) {
    LARGURA_MAXIMA.store(largura, std::memory_order_relaxed);
}

}  // namespace contas::provas_texto
