/*
 * Passes a whole buffer through OpenSSL and returns the result, or nothing when a step fails. Both
 * public functions share Run and differ in direction; decryption checks the length first.
 */
#include "engine/crypto/Aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace engine {
namespace {

constexpr std::size_t kKeySize = 16;
constexpr std::size_t kBlockSize = 16;

// Lets unique_ptr free the context on each early return.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// The values are the ones EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// One whole-buffer pass; OpenSSL applies and checks the PKCS#7 padding itself.
std::optional<std::vector<unsigned char>> Run(Direction direction, std::span<const unsigned char> key,
                                              std::span<const unsigned char> input) {
    if (key.size() != kKeySize) return std::nullopt;
    // OpenSSL takes int lengths; the spare block keeps the padded size within int too.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kBlockSize) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr,
                          static_cast<int>(direction)) != 1)
        return std::nullopt;

    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32.
    std::vector<unsigned char> output(input.size() + kBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    int last = 0;
    // Writes the last block behind the bytes already produced; when decrypting, bad padding fails
    // here.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) return std::nullopt;
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

std::optional<std::vector<unsigned char>> AesEcbEncrypt(std::span<const unsigned char> key,
                                                        std::span<const unsigned char> plain) {
    return Run(Direction::Encrypt, key, plain);
}

std::optional<std::vector<unsigned char>> AesEcbDecrypt(std::span<const unsigned char> key,
                                                        std::span<const unsigned char> cipher) {
    // Padding makes even an empty text one full block, so valid input is never empty.
    if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
    return Run(Direction::Decrypt, key, cipher);
}

}  // namespace engine
