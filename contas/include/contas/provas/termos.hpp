#pragma once
// The search terms: what the person typed, in the one form every text is
// compared in.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace contas {

inline constexpr std::size_t MAX_TERMOS = 10;
// In Unicode scalar values, after normalising.
inline constexpr std::size_t MINIMO_TERMO = 5;
// A term reduced to digits by the phone-number rule holds at least this many.
inline constexpr std::size_t MINIMO_DIGITOS = 8;
inline constexpr std::string_view SEPARADORES_TELEFONE = " +-().";

// Trimmed and lower-cased; a phone number written with separators becomes its
// digits alone.
std::string normalizar_termo(std::string_view termo);

// The terms a search uses: each normalised, those shorter than MINIMO_TERMO and
// repeats dropped, the first MAX_TERMOS kept, in the order given. Empty when no
// term is usable.
std::vector<std::string> preparar_termos(std::span<const std::string> termos);

}  // namespace contas
