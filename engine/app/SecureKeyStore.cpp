/*
 * Hands out secret keys kept as one file each, making a key on first use. GetOrCreateKey checks
 * the alias, prepares the folder, then tries the stored file; only when that is absent or has the
 * wrong size does it generate and write a new key. Nothing is cached, so each call goes to the
 * disk.
 */
#include "engine/app/SecureKeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/crypto/AesGcm.h"

namespace landrix {
namespace fs = std::filesystem;

namespace {

constexpr mode_t OwnerOnlyFolder = 0700;
constexpr mode_t OwnerOnlyFile = 0600;

std::string Reason(int error) { return std::strerror(error); }

// Owns one file descriptor and closes it on each way out, throws included. Copying is deleted
// because two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }

private:
    int _fd;
};

void MakeOwnerOnlyFolder(const fs::path& folder) {
    // Makes one level only, so the parent must exist. EEXIST may also mean a file or a link, hence
    // the lstat, which does not follow links: a link to a folder is refused.
    if (::mkdir(folder.c_str(), OwnerOnlyFolder) != 0 && errno != EEXIST)
        throw FileError(folder, "create", Reason(errno));
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) throw FileError(folder, "create", Reason(errno));
    if (!S_ISDIR(status.st_mode)) throw FileError(folder, "create", "it is not a folder");
    // 077 picks the group and other bits: 0755 & 077 is 055, so the folder is set to 0700.
    if ((status.st_mode & 077) != 0 && ::chmod(folder.c_str(), OwnerOnlyFolder) != 0)
        throw FileError(folder, "protect", Reason(errno));
}

// The whole key file, or null when there is none.
std::optional<std::string> ReadKeyFile(const fs::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (file.Get() < 0) {
        // Only a missing file may lead to a new key. Other errors throw, or an existing key that
        // can't be read just now would be replaced.
        if (errno == ENOENT) return std::nullopt;
        throw FileError(path, "read", Reason(errno));
    }
    struct stat status {};
    // Checks and changes the opened file itself, not whatever the path names by then.
    if (::fstat(file.Get(), &status) != 0) throw FileError(path, "read", Reason(errno));
    if ((status.st_mode & 077) != 0 && ::fchmod(file.Get(), OwnerOnlyFile) != 0)
        throw FileError(path, "protect", Reason(errno));
    std::string bytes;
    char buffer[256];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            throw FileError(path, "read", Reason(errno));
        }
        if (count == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace

SecureKeyStore::SecureKeyStore(fs::path folder) : _folder(std::move(folder)) {}

std::string SecureKeyStore::GetOrCreateKey(std::string_view alias, std::size_t size) const {
    const fs::path name(alias);
    // ".." and "." have no parent path, so they need their own tests; "a/b" and "/a" are caught by
    // has_parent_path.
    if (alias.empty() || name.has_parent_path() || alias == "." || alias == "..")
        throw std::invalid_argument("A key alias is a plain file name");
    MakeOwnerOnlyFolder(_folder);
    const fs::path path = _folder / name;
    if (auto stored = ReadKeyFile(path)) {
        if (stored->size() == size) return *stored;
        Log::Error("The key " + path.string() + " has " + std::to_string(stored->size()) + " bytes instead of " +
                   std::to_string(size) + "; it is kept as " + path.string() + ".corrupt and a new key is made");
        fs::path aside = path;
        aside += ".corrupt";
        if (::rename(path.c_str(), aside.c_str()) != 0) throw FileError(path, "replace", Reason(errno));
    }
    // The temporary file of an atomic write is made for the owner alone, and the rename keeps
    // that: the key appears whole, readable by nobody else, or not at all.
    std::string key = AesGcm::RandomBytes(size);
    // Stored before it is returned: if the write throws, the caller never gets a key that the next
    // call could not find.
    Files::WriteAllTextAtomic(path, key);
    return key;
}

}  // namespace landrix
