// XXTEA decryption of outside data (SDK configuration assets, qbcrypt's input), raw and as
// Base64: damaged data gives nothing rather than a crash, a ciphertext too short to hold a
// length is refused, and whatever is encrypted decrypts back to itself.
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "foundation/cipher/QBEncrypt.h"
#include "support/FuzzHarness.h"

namespace {

constexpr const char* kReader = "XXTEA";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quenby::QBEncrypt;
    const QBEncrypt::ByteSpan input(data, size);
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        const std::optional<QBEncrypt::Bytes> plain = QBEncrypt::Decrypt(input, build::kConfigKey);
        // Encrypt writes at least one word of data and one of length: 8 bytes.
        if (!input.empty() && input.size() < 8)
            fuzzing::Require(!plain, kReader, "a ciphertext shorter than two words decrypted");
        QBEncrypt::DecryptBase64String(fuzzing::AsText(data, size), build::kConfigKey);

        const QBEncrypt::Bytes cipher = QBEncrypt::Encrypt(input, build::kConfigKey);
        const std::optional<QBEncrypt::Bytes> back = QBEncrypt::Decrypt(cipher, build::kConfigKey);
        fuzzing::Require(back && std::equal(back->begin(), back->end(), input.begin(), input.end()), kReader,
                         "encrypted and decrypted, the bytes changed");
    });
    return 0;
}
