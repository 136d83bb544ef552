#pragma once
// What the one-term search and the many-term scan share: the widest vector
// loop they may use, how rare a byte is, and the comparison at a candidate.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace contas::provas_texto {

// The widest vector loop the scans may use; see limitar_vetores.
inline std::atomic<unsigned> LARGURA_MAXIMA{64};

inline bool cabe(unsigned largura) {
    return LARGURA_MAXIMA.load(std::memory_order_relaxed) >= largura;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CONTAS_AVX2 1
inline bool tem_avx2() {
    static const bool tem = __builtin_cpu_supports("avx2");
    return tem && cabe(32);
}
#endif

inline bool letra_minuscula(char c) {
    return c >= 'a' && c <= 'z';
}

// Compares the needle at `p`; `comparados` grows by the needle's length.
inline bool casa_tudo(const char* p, std::string_view agulha, bool sem_caixa,
                      std::size_t& comparados) {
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

inline constexpr auto FREQUENCIA = [] {
    std::array<std::int16_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] =
            static_cast<std::int16_t>(frequencia_de(static_cast<unsigned char>(c)));
    return t;
}();

// Where the two rarest bytes of a non-empty needle stand in it.
inline void dois_raros(std::string_view agulha, std::size_t& o1, std::size_t& o2) {
    const auto f = [&](std::size_t k) { return FREQUENCIA[static_cast<unsigned char>(agulha[k])]; };
    o1 = 0;
    for (std::size_t k = 1; k < agulha.size(); ++k)
        if (f(k) < f(o1)) o1 = k;
    o2 = o1 == 0 ? agulha.size() - 1 : 0;
    for (std::size_t k = 0; k < agulha.size(); ++k)
        if (k != o1 && f(k) < f(o2)) o2 = k;
}

// The bit that, set in a byte of the text, lets an upper-case ASCII letter
// compare equal to the needle's lower-case one.
inline char bit_sem_caixa(char c, bool sem_caixa) {
    return sem_caixa && letra_minuscula(c) ? 0x20 : 0;
}

// The first place in [p, p + n) where the needle starts, or npos. When
// candidates keep failing late (a needle and a text of one repeated letter),
// the rest goes to the linear search, so that no needle makes it quadratic.
std::size_t buscar(const char* p, std::size_t n, std::string_view agulha, bool sem_caixa);

}  // namespace contas::provas_texto
