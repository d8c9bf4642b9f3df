/*
 * Checks that keys are created once, persist on disk and stay reachable by their owner only. Each
 * test asks the fixture's store for a key by alias and size, then inspects the folder directly:
 * permission bits, file count and contents. Some tests first disturb the folder and expect the
 * next request to repair it.
 */
#include "engine/app/SecureKeyStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

namespace fs = std::filesystem;

mode_t Mode(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    // The mask drops the file type bits and leaves the nine permission bits, so results compare
    // directly with 0700 or 0600.
    return status.st_mode & 0777;
}

// Members are built in declaration order: the folder path needs dir, the store needs folder, and
// log is already capturing when the store is built.
class SecureKeyStoreTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    LogCapture log;
    fs::path folder = dir / "keys";
    SecureKeyStore store{folder};
};

TEST_F(SecureKeyStoreTest, AKeyIsMadeOnceAndReadBackOnlyTheOwnerCanReachIt) {
    const std::string key = store.GetOrCreateKey("profile.key", 32);
    EXPECT_EQ(key.size(), 32u);
    // A second store on the same folder shares no memory with the first, so an equal key must come
    // from disk.
    EXPECT_EQ(SecureKeyStore(folder).GetOrCreateKey("profile.key", 32), key);
    EXPECT_NE(store.GetOrCreateKey("other.key", 32), key);
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(folder / "profile.key"), 0600u);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
    // Two keys leave exactly two files, so no temporary file stays behind.
    EXPECT_EQ(files, 2u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SecureKeyStoreTest, LooseningPermissionsIsUndoneAtTheNextRead) {
    const std::string key = store.GetOrCreateKey("profile.key", 32);
    fs::permissions(folder, fs::perms::all);
    fs::permissions(folder / "profile.key", fs::perms::all);
    EXPECT_EQ(store.GetOrCreateKey("profile.key", 32), key);
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(folder / "profile.key"), 0600u);
}

TEST_F(SecureKeyStoreTest, AKeyOfTheWrongSizeIsKeptAsideAndReplaced) {
    Files::CreateDirectories(folder);
    // Five bytes where 32 are requested.
    Files::WriteAllTextAtomic(folder / "profile.key", "short");
    const std::string key = store.GetOrCreateKey("profile.key", 32);
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(Files::ReadAllText(folder / "profile.key.corrupt"), "short");
    EXPECT_EQ(store.GetOrCreateKey("profile.key", 32), key);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(SecureKeyStoreTest, AnAliasThatIsNoPlainFileNameIsRefused) {
    // These would name the folder itself, its parent, or a file in some other folder.
    for (const char* alias : {"", ".", "..", "../escape.key", "a/b.key"}) {
        EXPECT_THROW((void)store.GetOrCreateKey(alias, 32), std::invalid_argument) << alias;
    }
    EXPECT_FALSE(Files::Exists(dir / "escape.key"));
}

}  // namespace
}  // namespace landrix
