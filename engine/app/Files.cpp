/*
 * Reads whole files, replaces them atomically and deletes files or folders, turning system errors
 * into FileError. Both atomic writers go through TemporaryFile: the content is written beside the
 * target, synced, closed and renamed over it, and the destructor removes whatever was not
 * committed. An installed fault can stand in for each of those steps, so the failure paths run the
 * same cleanup as real errors. Deleting a folder tree first passes the check for protected
 * folders.
 */
#include "engine/app/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/app/Log.h"

namespace landrix {
namespace fs = std::filesystem;

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Holds the one fault shared by all atomic writes of the process; an empty function means that
// every step runs normally.
AtomicWriteFault& InstalledFault() {
    static AtomicWriteFault fault;
    return fault;
}

// The error a step reports instead of running, or 0.
int InjectedError(AtomicWriteStep step, const fs::path& target) {
    const auto& fault = InstalledFault();
    return fault ? fault(step, target) : 0;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The temporary file of one atomic write: removed again unless it was committed.
class TemporaryFile final : public FileSink {
public:
    explicit TemporaryFile(const fs::path& target) : _target(target) {
        // The file must lie in the target's own folder, because rename can't move a file across
        // file systems. For "prefs.json" the pattern is ".prefs.json.XXXXXX"; mkostemp overwrites
        // the X's in place, so the string has to be writable.
        std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
        _fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (_fd < 0) throw FileError(target, "write", Reason(errno));
        _path = pattern;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    // Runs on success and on failure alike. Commit marks what it has finished with by setting _fd
    // to -1 and emptying _path, so only leftovers are closed and removed here.
    ~TemporaryFile() override {
        if (_fd >= 0) ::close(_fd);
        if (!_path.empty()) ::unlink(_path.c_str());
    }

    void Write(std::string_view bytes) override {
        if (const int error = InjectedError(AtomicWriteStep::Write, _target))
            throw FileError(_target, "write", Reason(error));
        // write may accept fewer bytes than asked or be interrupted by a signal before it writes
        // any, so the loop goes on with what remains.
        while (!bytes.empty()) {
            const ssize_t written = ::write(_fd, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                throw FileError(_target, "write", Reason(errno));
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // Makes the content durable, then puts it in place of the target in one step.
    void Commit() {
        if (const int error = InjectedError(AtomicWriteStep::Sync, _target))
            throw FileError(_target, "write", Reason(error));
        // The content has to reach the disk before the rename. Otherwise a power loss could leave
        // the target's name on a file whose data was never stored.
        if (::fsync(_fd) != 0) throw FileError(_target, "write", Reason(errno));
        // The descriptor is given up before close is tried, so the destructor can't close the same
        // number again after it may have been reused for another file.
        const int fd = std::exchange(_fd, -1);
        if (const int error = InjectedError(AtomicWriteStep::Close, _target)) {
            ::close(fd);
            throw FileError(_target, "write", Reason(error));
        }
        // Some file systems report a failed write only at close, so this result still decides
        // whether the old file is replaced.
        if (::close(fd) != 0) throw FileError(_target, "write", Reason(errno));
        if (const int error = InjectedError(AtomicWriteStep::Rename, _target))
            throw FileError(_target, "write", Reason(error));
        if (::rename(_path.c_str(), _target.c_str()) != 0) throw FileError(_target, "write", Reason(errno));
        // The temporary name no longer exists after the rename; clearing it keeps the destructor
        // from unlinking that path.
        _path.clear();
        SyncFolder(_target.parent_path());
    }

private:
    // Makes the rename itself durable; a folder that cannot be synced loses nothing already written.
    static void SyncFolder(const fs::path& folder) {
        // A target given as a bare file name has an empty parent, which means the current folder.
        // Errors are ignored from here on, because the new content is already in place and
        // throwing would report the write as failed.
        const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        ::fsync(fd);
        ::close(fd);
    }

    fs::path _target;
    std::string _path;
    int _fd = -1;
};

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code errorA;
    std::error_code errorB;
    // Resolves links and ".." and accepts paths whose last parts don't exist, so different
    // spellings of one folder compare equal.
    const fs::path first = fs::weakly_canonical(a, errorA);
    const fs::path second = fs::weakly_canonical(b, errorB);
    return !errorA && !errorB && first == second;
}

}  // namespace

FileError::FileError(const fs::path& path, std::string_view action, std::string_view reason)
    : std::runtime_error("Can't " + std::string(action) + " " + path.string() + ": " + std::string(reason)),
      _path(path) {}

bool Files::Exists(const fs::path& path) {
    // With the error_code overload a path that can't be examined answers false instead of
    // throwing.
    std::error_code error;
    return fs::exists(path, error);
}

namespace {

// The whole file in one container of bytes (std::string or std::vector<std::uint8_t>).
template <class Bytes>
Bytes ReadWhole(const fs::path& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw FileError(path, "read", Reason(errno));
    Bytes bytes;
    std::error_code sizeError;
    // The size only saves reallocations. The loop reads until fread returns nothing, so a file
    // that grows or reports no size is still read to its end.
    if (const auto size = fs::file_size(path, sizeError); !sizeError) bytes.reserve(size);
    char buffer[64 * 1024];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.insert(bytes.end(), buffer, buffer + count);
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    if (std::ferror(file.get())) throw FileError(path, "read", Reason(errno));
    return bytes;
}

}  // namespace

std::string Files::ReadAllText(const fs::path& path) {
    return ReadWhole<std::string>(path);
}

std::vector<std::uint8_t> Files::ReadAllBytes(const fs::path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

std::vector<std::string> Files::ReadAllLines(const fs::path& path) {
    const std::string text = ReadAllText(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // For "a\r\nb" the first break is at 2, so the length 2 shrinks to 1 for the '\r' and gives
    // "a"; start moves to 3 and "b" runs to the end. Empty lines between breaks are kept, and
    // empty text gives no lines.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t length = end - start;
        if (length > 0 && text[end - 1] == '\r') --length;
        lines.emplace_back(text, start, length);
        start = end + 1;
    }
    return lines;
}

void Files::WriteAllTextAtomic(const fs::path& path, std::string_view text) {
    WriteAtomic(path, [text](FileSink& sink) { sink.Write(text); });
}

void Files::WriteAtomic(const fs::path& path, const std::function<void(FileSink&)>& write) {
    TemporaryFile temporary(path);
    // If the writer throws, Commit is never reached: the temporary file is removed during
    // unwinding and the target stays untouched.
    write(temporary);
    temporary.Commit();
}

void Files::SetAtomicWriteFault(AtomicWriteFault fault) { InstalledFault() = std::move(fault); }

bool Files::Delete(const fs::path& path) {
    std::error_code error;
    // fs::remove would also delete an empty folder, so folders are turned away first. The link
    // itself is examined, not what it points to, so a link to a folder can be deleted like a file.
    if (fs::is_directory(fs::symlink_status(path, error))) throw FileError(path, "delete", "it is a folder");
    const bool removed = fs::remove(path, error);
    if (error) throw FileError(path, "delete", error.message());
    return removed;
}

bool Files::IsProtectedFolder(const fs::path& path) {
    if (path.empty()) return true;
    const char* home = std::getenv("HOME");
    // With HOME unset or empty, only the root folder is compared.
    return SameFolder(path, "/") || (home && *home && SameFolder(path, home));
}

bool Files::DeleteDirectoryRecursive(const fs::path& path) {
    if (IsProtectedFolder(path)) {
        Log::Error("Refusing to delete the folder \"" + path.string() + "\" with everything in it");
        return false;
    }
    std::error_code error;
    const auto status = fs::symlink_status(path, error);
    if (!fs::exists(status)) return true;
    // The status is that of the path itself, so a link to a folder ends here and the folder behind
    // it keeps its content.
    if (!fs::is_directory(status)) throw FileError(path, "delete", "it is not a folder");
    fs::remove_all(path, error);
    if (error) throw FileError(path, "delete", error.message());
    return true;
}

void Files::CreateDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // A folder that already exists is no error, so only the error code is checked and not the
    // returned bool.
    if (error) throw FileError(path, "create", error.message());
}

}  // namespace landrix
