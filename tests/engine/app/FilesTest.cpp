/*
 * Pins down the file helpers: whole reads, line splitting, atomic replacement, and deletion with
 * its guard for the root, home and empty paths. Write tests check the content and often list the
 * folder with Entries too, since a failed write must leave the old file whole and no temporary
 * beside it. Failures are provoked by a throwing callback, folder permissions, a file-size limit
 * and an injected fault. The limit and the fault hook outlast the call they are meant for, so each
 * has to be undone before the test goes on.
 */
#include "engine/app/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;
using testing::TempDir;

// Names of the direct children only, in no particular order. The callers expect a single entry, so
// nothing is sorted.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

TEST(Files, ReadAllLinesSplitsAtLineBreaksOfEitherKind) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A final line break ends the last line and opens no empty one, so "one\n" is one line, while
    // leading breaks do give empty lines. A lone "\r" is ordinary text and stays in its line.
    const std::vector<Case> cases = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"\n\nthree\n", {"", "", "three"}},
        {"a\rb\n", {"a\rb"}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        Files::WriteAllTextAtomic(dir / "lines.txt", c.text);
        EXPECT_EQ(Files::ReadAllLines(dir / "lines.txt"), c.lines) << "text: " << c.text;
    }
}

TEST(Files, AWholeReadKeepsEveryByteOfAFileLargerThanOneReadBuffer) {
    TempDir dir;
    std::string bytes;
    // 7919 is odd, so its multiples modulo 256 pass through all 256 byte values before repeating:
    // 0, 239, 222 and so on.
    for (int i = 0; i < 200'000; ++i) bytes.push_back(static_cast<char>((i * 7919) % 256));  // NULs included
    Files::WriteAllTextAtomic(dir / "clip.bin", bytes);
    EXPECT_EQ(Files::ReadAllText(dir / "clip.bin"), bytes);
    const auto read = Files::ReadAllBytes(dir / "clip.bin");
    EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
    Files::WriteAllTextAtomic(dir / "empty.bin", "");
    EXPECT_TRUE(Files::ReadAllBytes(dir / "empty.bin").empty());
}

TEST(Files, ReadingAMissingFileThrowsWithItsPath) {
    TempDir dir;
    const auto missing = dir / "missing.json";
    // Written as a try block because the path and the message of the error are examined, which
    // EXPECT_THROW does not allow.
    try {
        (void)Files::ReadAllText(missing);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), missing);
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos);
    }
    EXPECT_THROW((void)Files::ReadAllLines(missing), FileError);
    EXPECT_THROW((void)Files::ReadAllBytes(missing), FileError);
}

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNothingBeside) {
    TempDir dir;
    const auto file = dir / "profile.json";
    // The first text is the longer one, so an overwrite in place without truncation would show its
    // tail behind "short".
    Files::WriteAllTextAtomic(file, "a much longer first version of the file");
    Files::WriteAllTextAtomic(file, "short");
    EXPECT_EQ(Files::ReadAllText(file), "short");
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"profile.json"});
}

TEST(Files, AWriteThatFailsMidwayLeavesTheOldFileWholeAndRemovesTheTemporary) {
    TempDir dir;
    const auto file = dir / "profile.json";
    Files::WriteAllTextAtomic(file, "{\"old\": true}");

    // The callback throws after part of the new content has gone into the sink. Its own exception
    // type must reach the caller, not a FileError wrapped around it.
    EXPECT_THROW(Files::WriteAtomic(file,
                                    [](FileSink& sink) {
                                        sink.Write("{\"new\": ");
                                        throw std::runtime_error("disk full");
                                    }),
                 std::runtime_error);

    EXPECT_EQ(Files::ReadAllText(file), "{\"old\": true}");
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"profile.json"});
}

TEST(Files, AWriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    // Permission bits do not hold the superuser back, so the write below would succeed.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    TempDir dir;
    const auto folder = dir / "locked";
    Files::CreateDirectories(folder);
    Files::WriteAllTextAtomic(folder / "prefs.json", "old");
    // Without write permission no entry can be created or renamed in the folder, while read and
    // execute keep the later read and listing possible. The file itself stays writable, so the
    // error expected below comes from replacing it through the folder.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_THROW(Files::WriteAllTextAtomic(folder / "prefs.json", "new"), FileError);

    EXPECT_EQ(Files::ReadAllText(folder / "prefs.json"), "old");
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"prefs.json"});
}

// The system refuses the write partway through: the file-size limit stops it after 1 KiB.
TEST(Files, AWriteTheSystemStopsPartwayKeepsTheOldFile) {
    TempDir dir;
    const auto file = dir / "profile.json";
    Files::WriteAllTextAtomic(file, "old");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call returns an error instead.
    auto* const oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered. An unprivileged process could not raise the hard limit again
    // afterwards.
    limited.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);

    // The outcome is kept in a flag and checked after the limit is restored, because the limit
    // covers the whole process and could also cut off test output that goes to a file.
    bool threw = false;
    try {
        Files::WriteAllTextAtomic(file, std::string(64 * 1024, 'x'));
    } catch (const FileError&) {
        threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(Files::ReadAllText(file), "old");
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"profile.json"});
}

// Each system call of a write fails in turn as the system would report it.
TEST(Files, AWriteFailingAtAnyStepKeepsTheOldFileWholeAndLeavesNoTemporary) {
    TempDir dir;
    const auto file = dir / "profile.json";
    // Listed in the order in which a write goes through them, which the checks on seen rely on.
    for (const auto failing : {AtomicWriteStep::Write, AtomicWriteStep::Sync, AtomicWriteStep::Close,
                               AtomicWriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        Files::WriteAllTextAtomic(file, "old");
        std::vector<AtomicWriteStep> seen;
        // The hook is called at each step with the final path, not that of the temporary.
        // Returning 0 lets the step go ahead, and an errno value makes it fail with that error.
        Files::SetAtomicWriteFault([&](AtomicWriteStep step, const fs::path& target) {
            EXPECT_EQ(target, file);
            seen.push_back(step);
            return step == failing ? EIO : 0;
        });
        try {
            Files::WriteAllTextAtomic(file, "new");
            ADD_FAILURE() << "no error";
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find(std::strerror(EIO)), std::string::npos) << error.what();
        }
        // The hook refers to locals of this round, so it has to go before they do. The writes that
        // follow also need to run without a fault.
        Files::SetAtomicWriteFault(nullptr);
        EXPECT_EQ(seen.back(), failing);
        // The enum values count from 0 in the order of the steps, so a step with value 2 must be
        // the third and last one seen. A skipped step, or one more after the failure, would change
        // the count.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(failing) + 1);
        EXPECT_EQ(Files::ReadAllText(file), "old");
        EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"profile.json"});
    }
    Files::WriteAllTextAtomic(file, "new");
    EXPECT_EQ(Files::ReadAllText(file), "new");
}

TEST(Files, AWriteIntoAMissingFolderThrowsAndCreatesNothing) {
    TempDir dir;
    // A write does not create parent folders; callers have to use CreateDirectories first.
    EXPECT_THROW(Files::WriteAllTextAtomic(dir / "absent" / "file.json", "x"), FileError);
    EXPECT_FALSE(Files::Exists(dir / "absent"));
}

TEST(Files, DeleteRemovesAFileAndReportsWhetherThereWasOne) {
    TempDir dir;
    Files::WriteAllTextAtomic(dir / "a.json", "x");
    EXPECT_TRUE(Files::Delete(dir / "a.json"));
    EXPECT_FALSE(Files::Exists(dir / "a.json"));
    EXPECT_FALSE(Files::Delete(dir / "a.json"));

    Files::CreateDirectories(dir / "folder");
    // Delete handles files only. A folder, even an empty one, raises an error, whereas a missing
    // file just gives false.
    EXPECT_THROW(Files::Delete(dir / "folder"), FileError);
    EXPECT_TRUE(Files::Exists(dir / "folder"));
}

TEST(Files, DeleteDirectoryRecursiveRemovesEverythingBelow) {
    TempDir dir;
    const auto cache = dir / "Configs" / "0.1.0";
    Files::CreateDirectories(cache / "nested");
    Files::WriteAllTextAtomic(cache / "Common.json", "{}");
    Files::WriteAllTextAtomic(cache / "nested" / "deep.json", "{}");
    // A sibling outside the deleted folder, there to show that the deletion stays below its
    // argument.
    Files::WriteAllTextAtomic(dir / "Configs" / "keep.json", "{}");

    // Unlike with Delete, true means that the folder is gone afterwards, not that there was
    // something to remove.
    EXPECT_TRUE(Files::DeleteDirectoryRecursive(cache));
    EXPECT_FALSE(Files::Exists(cache));
    EXPECT_TRUE(Files::Exists(dir / "Configs" / "keep.json"));
    EXPECT_TRUE(Files::DeleteDirectoryRecursive(cache));  // already gone
    EXPECT_THROW(Files::DeleteDirectoryRecursive(dir / "Configs" / "keep.json"), FileError);
}

TEST(Files, RootHomeAndEmptyPathsAreProtectedHoweverSpelled) {
    TempDir dir;
    const ScopedEnv home("HOME", (dir / "home").string());
    Files::CreateDirectories(dir / "home" / "sub");
    // Different spellings of the same few folders: "/tmp/.." comes down to the root, "sub/.." to
    // home, and joining an empty path only adds a trailing separator.
    const std::vector<fs::path> protectedPaths = {
        "", "/", "//", "/.", "/tmp/..", dir / "home", dir / "home" / "", dir / "home" / "sub" / "..",
    };
    for (const auto& path : protectedPaths) EXPECT_TRUE(Files::IsProtectedFolder(path)) << path;
    // The protection covers the exact folders only: one inside home and the parent of home both
    // remain deletable.
    for (const fs::path& path : {dir / "home" / "sub", dir.Path(), fs::path("/tmp")}) {
        EXPECT_FALSE(Files::IsProtectedFolder(path)) << path;
    }
}

// The root folder is checked through IsProtectedFolder above; it is never handed to the deletion
// itself, so that a fault here cannot wipe the machine that runs the tests.
TEST(Files, DeleteDirectoryRecursiveRefusesTheEmptyPathAndTheHomeFolder) {
    TempDir dir;
    // Set before any deletion is tried, so that the home folder at stake is the one in the
    // temporary directory.
    const ScopedEnv home("HOME", (dir / "home").string());
    Files::CreateDirectories(dir / "home");
    Files::WriteAllTextAtomic(dir / "home" / "save.json", "{}");
    LogCapture log;

    // A refusal is a false result with one logged error, not an exception, so three calls must
    // leave three errors.
    EXPECT_FALSE(Files::DeleteDirectoryRecursive(""));
    EXPECT_FALSE(Files::DeleteDirectoryRecursive(dir / "home"));
    EXPECT_FALSE(Files::DeleteDirectoryRecursive(dir / "home" / "."));

    EXPECT_TRUE(Files::Exists(dir / "home" / "save.json"));
    EXPECT_EQ(log.Count(LogType::Error), 3u);
    EXPECT_TRUE(log.Contains(LogType::Error, "Refusing to delete"));
}

}  // namespace
}  // namespace landrix
