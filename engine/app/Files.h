#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace landrix {

// A file operation that failed; the message names the path and the system's reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, std::string_view action, std::string_view reason);
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The system calls of an atomic write, in the order they run.
enum class AtomicWriteStep { Write, Sync, Close, Rename };

// Makes a step of an atomic write fail as the system would: answers the error number the step
// reports (0 lets it run). For tests of what a failed save leaves behind.
using AtomicWriteFault = std::function<int(AtomicWriteStep step, const std::filesystem::path& target)>;

// Receives the bytes of an atomic write; each Write goes straight to the temporary file.
class FileSink {
public:
    virtual ~FileSink() = default;
    virtual void Write(std::string_view bytes) = 0;
};

// Whole-file access. Failures throw FileError, except the refusals of DeleteDirectoryRecursive,
// which are logged and answered with false.
class Files {
public:
    static bool Exists(const std::filesystem::path& path);

    static std::string ReadAllText(const std::filesystem::path& path);
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);
    // Lines without their "\n" or "\r\n"; a final line break adds no empty line.
    static std::vector<std::string> ReadAllLines(const std::filesystem::path& path);

    // Replaces the file as a whole: the text goes to a temporary file beside it, which is flushed
    // to the disk and renamed over the old one. On any failure the old file is left whole, the
    // temporary file is removed and FileError (or the writer's own exception) is thrown.
    static void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
    // The same, with the content produced piecewise by `write`; an exception from it abandons the write.
    static void WriteAtomic(const std::filesystem::path& path, const std::function<void(FileSink&)>& write);
    // Installs (or, when empty, removes) the fault every later atomic write consults.
    static void SetAtomicWriteFault(AtomicWriteFault fault);

    // Deletes a file. False when there was none.
    static bool Delete(const std::filesystem::path& path);
    // Deletes a folder with everything in it; true when it is gone afterwards (also when it never
    // existed). Refuses, with a logged error and false, an empty path, the root folder and the
    // home folder.
    static bool DeleteDirectoryRecursive(const std::filesystem::path& path);
    // True for the folders DeleteDirectoryRecursive refuses: an empty path, the root folder and
    // the home folder, however they are spelled.
    static bool IsProtectedFolder(const std::filesystem::path& path);
    static void CreateDirectories(const std::filesystem::path& path);
};

}  // namespace landrix
