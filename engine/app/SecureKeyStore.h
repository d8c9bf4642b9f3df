#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace landrix {

// The platform's store of secret keys, on the desktop a folder that only the owner may enter,
// holding one file per key that only the owner may read. A key is made from the system's secure
// random generator the first time it is asked for and read back afterwards.
class SecureKeyStore {
public:
    explicit SecureKeyStore(std::filesystem::path folder);

    // The key named `alias` (a plain file name), of `size` bytes. A stored key of another size is
    // logged, kept aside as "<alias>.corrupt" and replaced by a new one. Throws FileError when the
    // folder or the key cannot be read or written.
    std::string GetOrCreateKey(std::string_view alias, std::size_t size) const;

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

}  // namespace landrix
