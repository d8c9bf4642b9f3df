#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/AesGcm.h"

namespace landrix {

// Seals the credentials of profile files: "enc1:" followed by the Base64 of nonce ‖ ciphertext ‖
// tag (AES-256-GCM), under a key kept in the platform's secure key store.
class CredentialProtector {
public:
    static constexpr std::string_view Prefix = "enc1:";
    // The key's name in the key store, and the key store's folder in the persistent data directory.
    static constexpr std::string_view KeyAlias = "profile-credentials.key";
    static constexpr std::string_view KeyFolder = "keys";

    explicit CredentialProtector(std::string key);

    std::string Seal(std::string_view plain) const;
    // True for text in the sealed form (whether or not it opens).
    static bool IsSealed(std::string_view stored);
    // The plain text of a sealed value; null when it was sealed under another key, was changed or
    // is not in the sealed form.
    std::optional<std::string> Open(std::string_view stored) const;

    // The protector of the running application, its key read from (or made in) the key store of
    // the application's persistent data directory on first use. Throws FileError when that key
    // cannot be read or made.
    static std::shared_ptr<const CredentialProtector> Current();

private:
    AesGcm _cipher;
};

}  // namespace landrix
