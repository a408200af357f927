// AES-128 in ECB mode with PKCS#7 padding, over OpenSSL's libcrypto.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace engine {

// key must hold exactly 16 bytes; otherwise the result is empty.
std::optional<std::vector<unsigned char>> AesEcbEncrypt(std::span<const unsigned char> key,
                                                        std::span<const unsigned char> plain);
// Empty on a wrong key (bad padding) or a length that is not a multiple of 16.
std::optional<std::vector<unsigned char>> AesEcbDecrypt(std::span<const unsigned char> key,
                                                        std::span<const unsigned char> cipher);

}  // namespace engine
