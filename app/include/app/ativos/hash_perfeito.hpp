#pragma once
// The hash of the asset table: the generator places every key with it when the
// program is built and the lookup finds the key with the same function, so the
// two must never differ.
#include <cstdint>
#include <string_view>

namespace app::ativos {

inline constexpr std::uint64_t FNV_BASE = 0xcbf29ce484222325ULL;
inline constexpr std::uint64_t FNV_PRIMO = 0x100000001b3ULL;
inline constexpr std::uint64_t MISTURA_SEMENTE = 0x9e3779b97f4a7c15ULL;

// FNV-1a over the key, started from the seed and finished with a 64-bit mixer
// so that nearby seeds give unrelated values.
constexpr std::uint64_t hash_chave(std::string_view chave, std::uint64_t semente) {
    std::uint64_t h = FNV_BASE ^ (semente * MISTURA_SEMENTE);
    for (char c : chave) {
        h ^= static_cast<unsigned char>(c);
        h *= FNV_PRIMO;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb93fe66aa3bbULL;
    h ^= h >> 33;
    return h;
}

}  // namespace app::ativos
