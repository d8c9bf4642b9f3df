#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace landrix::testing {

// A fresh empty folder for one test, removed with everything in it (read-only parts included)
// when the fixture dies.
class TempDir {
public:
    // Inside `parent`, by default the system's temporary folder.
    explicit TempDir(const std::filesystem::path& parent = {}) {
        const auto root = parent.empty() ? std::filesystem::temp_directory_path() : parent;
        std::string pattern = (root / "landrix-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Can't make a temporary folder");
        _path = pattern;
    }
    ~TempDir() {
        std::error_code error;
        namespace fs = std::filesystem;
        fs::permissions(_path, fs::perms::owner_all, fs::perm_options::add, error);
        for (auto it = fs::recursive_directory_iterator(_path, error); !error && it != fs::end(it);
             it.increment(error)) {
            if (it->is_directory(error)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
        fs::remove_all(_path, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return _path / child; }

private:
    std::filesystem::path _path;
};

}  // namespace landrix::testing
