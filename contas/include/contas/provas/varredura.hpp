#pragma once
// The scan for many terms at once, with the other marks the proof search needs
// (encoded words, a mailbox's cuts), in one pass over a file's bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace contas::provas_texto {

// The only characters whose lower case holds ASCII without being ASCII: KELVIN
// SIGN (to "k") and LATIN CAPITAL LETTER I WITH DOT ABOVE (to "i" and a dot).
inline constexpr std::string_view KELVIN = "\xE2\x84\xAA";
inline constexpr std::string_view I_COM_PONTO = "\xC4\xB0";

// Whether some term may occur in minusculas() of the text these bytes decode
// to; false only when that is certain. Decided on the bytes as they are,
// ill-formed ones included, without decoding or lower-casing them: when every
// term is ASCII and neither character above is present, a term occurs in the
// lower-cased text exactly where the bytes hold it with ASCII letters in any
// case (decoding keeps ASCII bytes and turns no other byte into one).
bool pode_conter(std::string_view bytes, std::span<const std::string> termos);

// What marks a place that one pass over a text finds.
enum class Marca : std::uint8_t {
    termo,               // a term may stand here (as pode_conter decides it)
    palavra_codificada,  // "=?", where an encoded word may start
    corte,               // "\nFrom ", where a mailbox is cut after the line feed
};
struct Lugar {
    std::size_t posicao;
    Marca marca;
    bool operator==(const Lugar&) const = default;
};

inline constexpr std::string_view INICIO_PALAVRA_CODIFICADA = "=?";
inline constexpr std::string_view CORTE_CAIXA = "\nFrom ";

// One pass over the bytes of a file, block after block, that finds every
// place that matters to the search: where a term may stand, where an encoded
// word may start (with `codificadas`), where a mailbox is cut (with
// `cortes`). Every cut is reported; of the other two marks only the first
// between two cuts (without cuts: the first of all). Linear in the bytes
// whatever their content, like achar.
class Varredura {
  public:
    Varredura(std::span<const std::string> termos, bool codificadas, bool cortes);

    // True when a term is not ASCII: it may then stand anywhere, and no place
    // of a term is reported.
    bool termo_em_toda_parte() const { return toda_parte_; }

    // Looks at the places of `bytes` from `de` on where every mark fits whole,
    // or at all of them when `fim` (nothing follows the bytes); appends what it
    // finds to `lugares` in the order of the bytes, after the first find only
    // when `so_o_primeiro`. Returns the first place not looked at, from which
    // the next call goes on (its bytes then begin with those from there on,
    // and `de` is counted in them).
    std::size_t varrer(std::string_view bytes, std::size_t de, bool fim,
                       std::vector<Lugar>& lugares, bool so_o_primeiro = false);

    // Forgets what was found, for the bytes of another file.
    void recomecar() { termo_visto_ = codificada_vista_ = false; }

    struct Padrao {
        std::string texto;
        Marca marca;
        bool sem_caixa;              // ASCII letters of the bytes in either case
        std::size_t o1 = 0, o2 = 0;  // its two rarest bytes, looked at first
        std::size_t par = 0;         // where two rare neighbouring bytes of it stand
    };

    // The filter that looks for every pattern at once: each pattern has a bit
    // of its own, set in the byte of a table by the low or the high half of
    // the first (or second) byte of its pair. A byte of the text and the next
    // one both carry the pattern's bit only where they are its pair.
    struct Pares {
        std::array<std::uint8_t, 16> baixo1{}, alto1{}, baixo2{}, alto2{};
        bool usar = false;  // at most 8 patterns, each of two bytes at least
    };

  private:
    std::vector<Padrao> padroes_;
    std::uint32_t de_termo_ = 0;    // patterns that report a term
    std::uint32_t codificada_ = 0;  // the pattern of "=?"
    std::uint32_t corte_ = 0;       // the pattern of a cut
    std::size_t maior_ = 1;         // the longest pattern
    Pares pares_;
    bool toda_parte_ = false;
    bool termo_visto_ = false;       // since the last cut
    bool codificada_vista_ = false;  // since the last cut
};

}  // namespace contas::provas_texto
