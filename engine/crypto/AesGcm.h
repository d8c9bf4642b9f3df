#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace landrix {

// A failure of the cryptographic library itself (never a wrong key or a forged message).
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES-256 in Galois/Counter mode: authenticated encryption under a 32-byte key. Each sealed
// message carries its own random 12-byte nonce, so one key may seal any number of messages.
class AesGcm {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t NonceSize = 12;
    static constexpr std::size_t TagSize = 16;

    // Throws std::invalid_argument unless the key is KeySize bytes.
    explicit AesGcm(std::string key);
    ~AesGcm();
    AesGcm(const AesGcm&) = delete;
    AesGcm& operator=(const AesGcm&) = delete;

    // nonce ‖ ciphertext ‖ tag.
    std::string Seal(std::string_view plain) const;
    // The plain text, or null when the message was not sealed under this key or was changed.
    std::optional<std::string> Open(std::string_view sealed) const;

    // Bytes from the system's cryptographically secure generator.
    static std::string RandomBytes(std::size_t count);

private:
    std::string _key;
};

}  // namespace landrix
