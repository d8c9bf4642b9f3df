/*
 * Turns a credential into prefixed Base64 text and back, with the cipher working on the bytes in
 * between. Opening undoes those steps in reverse and gives null at the first one that fails. One
 * shared instance serves callers until the key folder changes.
 */
#include "core/Core/App/Profile/CredentialProtector.h"

#include <filesystem>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/app/SecureKeyStore.h"
#include "engine/crypto/Base64.h"

namespace landrix {

CredentialProtector::CredentialProtector(std::string key) : _cipher(std::move(key)) {}

std::string CredentialProtector::Seal(std::string_view plain) const {
    return std::string(Prefix) + Base64::Encode(_cipher.Seal(plain));
}

bool CredentialProtector::IsSealed(std::string_view stored) { return stored.starts_with(Prefix); }

std::optional<std::string> CredentialProtector::Open(std::string_view stored) const {
    if (!IsSealed(stored)) return std::nullopt;
    const auto sealed = Base64::Decode(stored.substr(Prefix.size()));
    if (!sealed) return std::nullopt;
    return _cipher.Open(*sealed);
}

std::shared_ptr<const CredentialProtector> CredentialProtector::Current() {
    // One protector per data directory: tests make applications over fresh folders.
    static std::mutex mutex;
    static std::filesystem::path folder;
    static std::shared_ptr<const CredentialProtector> current;
    const std::lock_guard lock(mutex);
    const std::filesystem::path wanted = Application::Main().PersistentDataPath() / KeyFolder;
    if (!current || folder != wanted) {
        // The key is fetched before either static is assigned, so when the key store throws, both
        // keep their old values and the next call tries again.
        current = std::make_shared<const CredentialProtector>(
            SecureKeyStore(wanted).GetOrCreateKey(KeyAlias, AesGcm::KeySize));
        folder = wanted;
    }
    return current;
}

}  // namespace landrix
