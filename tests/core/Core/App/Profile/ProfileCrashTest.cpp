// What a save interrupted at any point leaves behind: a write failing at each system call in
// turn, and a process killed while it saves in a loop.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/Core/App/Profile/ProfileJson.h"
#include "tests/core/Core/App/Profile/ProfileFixture.h"

namespace landrix {
namespace {

namespace fs = std::filesystem;
using testing::ProgressProfile;

// Killing a process tests what it leaves in the file system, not on the disk after a power cut:
// a memory-backed folder, where there is one, keeps 200 rounds of fsyncs quick.
std::filesystem::path MemoryBackedFolder() {
    std::error_code error;
    return ::access("/dev/shm", W_OK) == 0 && fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::path();
}

class ProfileCrashTest : public testing::ProfileFixture {
protected:
    ProfileCrashTest() : ProfileFixture(MemoryBackedFolder()) {}

    void TearDown() override {
        Files::SetAtomicWriteFault(nullptr);
        ProfileFixture::TearDown();
    }

    // Marks every section with one generation number.
    void Stamp(std::int64_t generation) {
        common.PlayedTimeMilliseconds = generation;
        common.AccessToken = "token-" + std::to_string(generation);
        progress.Coins = static_cast<int>(generation);
    }

    // Both files parse and fill fresh sections without an error; answers their generations.
    std::pair<std::int64_t, std::int64_t> ReadGenerations() {
        CommonProfile storedCommon;
        ProgressProfile storedProgress;
        const auto commonRead = ProfileJson::Populate(storedCommon, ReadFile("Common"));
        const auto progressRead = ProfileJson::Populate(storedProgress, ReadFile("Progress"));
        EXPECT_TRUE(commonRead) << commonRead.ToString();
        EXPECT_TRUE(progressRead) << progressRead.ToString();
        EXPECT_EQ(storedCommon.AccessToken, "token-" + std::to_string(storedCommon.PlayedTimeMilliseconds));
        return {storedCommon.PlayedTimeMilliseconds, storedProgress.Coins};
    }

    // The profile files, and any temporary file a killed write left.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const auto& name : FolderEntries())
            if (name != "Common.json" && name != "Progress.json") names.push_back(name);
        return names;
    }

    CommonProfile common;
    ProgressProfile progress;
    ProfileService service;
};

TEST_F(ProfileCrashTest, ASaveFailingAtEachStepKeepsTheOldFilesWholeAndWritesNoFurther) {
    Load(service, {&common, &progress}, common);
    std::int64_t generation = 1;
    Stamp(generation);
    service.Save();
    for (const auto failing :
         {AtomicWriteStep::Write, AtomicWriteStep::Sync, AtomicWriteStep::Close, AtomicWriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        log.Clear();
        const int uploads = uploader.Started;
        Stamp(generation + 1);
        Files::SetAtomicWriteFault([failing](AtomicWriteStep step, const fs::path& target) {
            return step == failing && target.filename() == "Common.json" ? EIO : 0;
        });

        service.Save();

        EXPECT_EQ(ReadGenerations(), std::make_pair(generation, generation));
        EXPECT_TRUE(Leftovers().empty());
        EXPECT_EQ(Errors(), std::vector<std::string>{"Can't save profile. See details below"});
        ASSERT_EQ(Messages(LogType::Exception).size(), 1u);
        EXPECT_NE(Messages(LogType::Exception)[0].find("Common.json"), std::string::npos);
        EXPECT_EQ(uploader.Started, uploads);

        Files::SetAtomicWriteFault(nullptr);
        service.Save();
        ++generation;
        EXPECT_EQ(ReadGenerations(), std::make_pair(generation, generation));
    }
}

// Kills a child process that saves in a loop, 200 times, each after a seeded number of completed
// saves that the child reports through a pipe; whatever it was doing, each file is afterwards a
// whole file of a generation at least as new as the last completed save.
TEST_F(ProfileCrashTest, AProcessKilledWhileSavingLeavesEveryFileOldOrNewAndLoadable) {
    Load(service, {&common, &progress}, common);
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> completedSaves(0, 4);
    std::int64_t generation = 0;
    Stamp(generation);
    service.Save();

    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const int awaited = completedSaves(random);
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const std::int64_t base = generation;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(report[0]);
            for (std::int64_t next = base + 1;; ++next) {
                Stamp(next);
                service.Save();
                if (::write(report[1], &next, sizeof next) != static_cast<ssize_t>(sizeof next)) ::_exit(1);
            }
        }
        ::close(report[1]);
        std::int64_t completed = base;
        for (int i = 0; i < awaited; ++i) {
            ASSERT_EQ(::read(report[0], &completed, sizeof completed), static_cast<ssize_t>(sizeof completed));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own";
        ::close(report[0]);

        const auto [commonGeneration, progressGeneration] = ReadGenerations();
        EXPECT_GE(progressGeneration, completed);
        // Common is written first: a kill between the files leaves Progress one behind.
        EXPECT_TRUE(commonGeneration == progressGeneration || commonGeneration == progressGeneration + 1)
            << commonGeneration << " / " << progressGeneration;
        for (const auto& name : Leftovers()) EXPECT_EQ(name.front(), '.') << name;
        // The next child starts over from the last generation both files hold.
        generation = progressGeneration;
    }

    // The next start reads both files and clears what killed writes left behind.
    CommonProfile nextCommon;
    ProgressProfile nextProgress;
    ProfileService next;
    Load(next, {&nextCommon, &nextProgress}, nextCommon);
    EXPECT_EQ(nextProgress.Coins, generation);
    EXPECT_EQ(nextProgress.Journal, std::vector<std::string>{"loaded 1.2.0"});
    EXPECT_TRUE(Leftovers().empty());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace landrix
