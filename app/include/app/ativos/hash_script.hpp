#pragma once
// How a script is named in the policy's script-src directive: the SHA-256 of
// its plain bytes in standard Base64 (placed inside 'sha256-...' by the policy).
#include <sodium.h>

#include <string>
#include <string_view>

namespace app::ativos {

// sodium_init() must have succeeded before the first call.
inline std::string hash_script(std::string_view bytes) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    char b64[sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(b64, sizeof b64, digest, sizeof digest, sodium_base64_VARIANT_ORIGINAL);
    return b64;
}

}  // namespace app::ativos
