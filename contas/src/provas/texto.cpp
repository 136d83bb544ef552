#include "contas/provas/texto.hpp"

#include <cstdint>
#include <cstring>

#include "contas/comum/utf8.hpp"
#include "provas/interno.hpp"

namespace contas::provas_texto {

namespace {

constexpr std::uint64_t ALTOS = 0x8080808080808080ULL;
// Non-ASCII stretches closer than this are lower-cased by one full conversion,
// so that a text with many accented words does not pay the call for each word.
constexpr std::size_t JUNTAR_TRECHOS = 256;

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
