#include "contas/provas/varredura.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "contas/provas/texto.hpp"
#include "provas/interno.hpp"

namespace contas::provas_texto {

namespace {

// Patterns of one scan at most: the terms, two marked characters, "=?" and a cut.
constexpr std::size_t MAX_PADROES = 32;
// Patterns that the filter of pairs holds, one bit of a byte each.
constexpr std::size_t PADROES_NOS_PARES = 8;
constexpr std::size_t NPOS = std::string_view::npos;

using Padrao = Varredura::Padrao;

// Where the rarest two neighbouring bytes of a needle of two bytes or more
// start, among its first `primeiros` places.
std::size_t par_raro(std::string_view agulha, std::size_t primeiros) {
    const auto f = [&](std::size_t k) { return FREQUENCIA[static_cast<unsigned char>(agulha[k])]; };
    std::size_t melhor = 0;
    for (std::size_t k = 1; k + 1 < agulha.size() && k < primeiros; ++k)
        if (f(k) + f(k + 1) < f(melhor) + f(melhor + 1)) melhor = k;
    return melhor;
}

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

bool pode_conter(std::string_view bytes, std::span<const std::string> termos) {
    Varredura v(termos, false, false);
    if (v.termo_em_toda_parte()) return true;
    std::vector<Lugar> lugares;
    v.varrer(bytes, 0, true, lugares, true);
    return !lugares.empty();
}

}  // namespace contas::provas_texto
