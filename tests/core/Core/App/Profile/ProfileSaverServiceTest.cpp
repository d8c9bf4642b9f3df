/*
 * Checks which events make the saver write profile files, and that it writes only while it is
 * ready. The tests run it over a loaded profile service with two sections, raise focus, quit,
 * module and session events, and count finished file writes through the atomic write hook. The
 * saver waits for the profile service, so that one has to load for the saver to become ready.
 * Loading the profiles writes files and starts one upload itself, so counts are reset after it and
 * the upload totals begin at 1.
 */
#include "core/Core/App/Profile/ProfileSaverService.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Core/Modules/ModuleHistory.h"
#include "engine/di/Container.h"
#include "tests/core/Core/App/Profile/ProfileFixture.h"

namespace landrix {
namespace {

using testing::ProgressProfile;

class ProfileSaverServiceTest : public testing::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        profiles.Construct({&common, &progress}, common, &uploader, &clock);
        saver.Construct(profiles, common, history, &clock);
    }
    void TearDown() override {
        // The hook is static and its lambda holds this fixture, so it has to go before the fixture
        // does, or a later write would call into a destroyed object.
        Files::SetAtomicWriteFault(nullptr);
        ProfileFixture::TearDown();
    }

    // Loads the profile service, then the saver, and from then on counts the files written.
    void StartBoth() {
        StartLoaded(profiles);
        StartSaver();
    }
    void StartSaver() {
        StartLoaded(saver);
        ASSERT_EQ(saver.State(), ServiceState::Ready);
        CountWrites();
    }
    void CountWrites() {
        written.clear();
        Files::SetAtomicWriteFault([this](AtomicWriteStep step, const std::filesystem::path& target) {
            // A single write reports several steps. Counting only the rename gives one count per
            // replaced file, under its final name, and returning 0 lets the step go ahead.
            if (step == AtomicWriteStep::Rename) ++written[target.filename().string()];
            return 0;
        });
    }
    DateTime StoredPauseTime() {
        DateTime stored;
        EXPECT_TRUE(DateTime::TryParse(ReadJson("Common")["PauseTime"].get<std::string>(), stored));
        return stored;
    }

    CommonProfile common;
    ProgressProfile progress;
    ProfileService profiles;
    ModuleHistory history;
    // Declared after the objects it is constructed with, so it is destroyed before them.
    ProfileSaverService saver;
    std::map<std::string, int> written;
    const std::map<std::string, int> everyFile{{"Common.json", 1}, {"Progress.json", 1}};
};

TEST_F(ProfileSaverServiceTest, TheGatePassesSavesOnlyWhileReady) {
    CountWrites();
    saver.Save();
    EXPECT_EQ(Errors(), std::vector<std::string>{"Can't save profile because State is Disabled"});

    // Waiting for the profiles: dropped without a word.
    log.Clear();
    // The profile service has not loaded yet, so this load stays pending, and the task is kept
    // until the frames below let it resume.
    saver.CollectDependencies({&profiles, &saver});
    auto waiting = saver.Load();
    EXPECT_EQ(saver.State(), ServiceState::WaitingForDependencies);
    saver.Save(&common);
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(Errors().empty());

    StartLoaded(profiles);
    loop.Frames(2);
    ASSERT_EQ(saver.State(), ServiceState::Ready);
    // The profile load above went through the hook too, so its writes are cleared here.
    CountWrites();
    saver.Save(&progress);
    EXPECT_EQ(written, (std::map<std::string, int>{{"Progress.json", 1}}));
    // The 1 comes from the profile load: saving a single section starts no upload, while the full
    // save below brings the count to 2.
    EXPECT_EQ(uploader.Started, 1);
    saver.Save();
    EXPECT_EQ(written, (std::map<std::string, int>{{"Common.json", 1}, {"Progress.json", 2}}));
    EXPECT_EQ(uploader.Started, 2);

    saver.Dispose();
    CountWrites();
    saver.Save();
    EXPECT_TRUE(written.empty());
    // The log was cleared before the waiting phase and nothing has failed since, so this single
    // line comes from the save after Dispose.
    EXPECT_EQ(Errors(), std::vector<std::string>{"Can't save profile because State is Disabled"});
}

TEST_F(ProfileSaverServiceTest, AFocusLossBeforeTheSaverStartedWritesNothingAndLeavesThePauseTime) {
    StartLoaded(profiles);
    CountWrites();

    // The saver has been constructed in SetUp but not loaded, so neither event may lead to a write
    // or a stamp.
    application.NotifyFocusChanged(false);
    application.NotifyQuitting();

    EXPECT_TRUE(written.empty());
    EXPECT_FALSE(common.PauseTime.has_value());
}

TEST_F(ProfileSaverServiceTest, EveryFocusLossRewritesEveryFileWithANewPauseTimeAndRegainingFocusWritesNothing) {
    StartBoth();

    application.NotifyFocusChanged(false);
    EXPECT_EQ(written, everyFile);
    EXPECT_EQ(StoredPauseTime(), clock.Now);
    EXPECT_EQ(uploader.Started, 2);

    application.NotifyFocusChanged(true);
    EXPECT_EQ(written, everyFile);

    // Moving the clock makes the second stamp differ from the first, so a stale pause time in the
    // file would be noticed.
    clock.Now = clock.Now.AddMinutes(5);
    application.NotifyFocusChanged(false);
    EXPECT_EQ(written, (std::map<std::string, int>{{"Common.json", 2}, {"Progress.json", 2}}));
    EXPECT_EQ(StoredPauseTime(), clock.Now);
    EXPECT_EQ(common.PauseTime, clock.Now);
}

TEST_F(ProfileSaverServiceTest, QuitStampsThePauseTimeAndSavesEverySection) {
    StartBoth();
    application.NotifyQuitting();
    EXPECT_EQ(written, everyFile);
    EXPECT_EQ(StoredPauseTime(), clock.Now);
    EXPECT_EQ(uploader.Started, 2);
}

TEST_F(ProfileSaverServiceTest, AModuleUnloadSavesEverySectionAndUploads) {
    StartBoth();
    Container module;
    history.SendModuleUnloaded(module);
    EXPECT_EQ(written, everyFile);
    EXPECT_EQ(uploader.Started, 2);
    // Unlike a focus loss or a quit, an unload saves without stamping the pause time.
    EXPECT_FALSE(common.PauseTime.has_value());
}

TEST_F(ProfileSaverServiceTest, ASessionChangeWritesTheCommonFileOnlyAndTheValueAtStartIsDropped) {
    StartLoaded(profiles);
    // Counting starts before the saver loads, unlike in StartBoth, so a write caused by the
    // session value already present at that moment would show up.
    CountWrites();
    StartLoaded(saver);
    EXPECT_TRUE(written.empty());

    common.Session.SetValue(common.Session.Value() + 1);

    EXPECT_EQ(written, (std::map<std::string, int>{{"Common.json", 1}}));
    EXPECT_EQ(ReadJson("Common")["Session"]["Value"], 1);
    EXPECT_EQ(uploader.Started, 1);
}

TEST_F(ProfileSaverServiceTest, ATerminatedSaverHearsNoMoreTriggers) {
    StartBoth();
    saver.Dispose();
    Container module;

    application.NotifyFocusChanged(false);
    history.SendModuleUnloaded(module);
    common.Session.SetValue(9);

    EXPECT_TRUE(written.empty());
    EXPECT_EQ(saver.State(), ServiceState::Disabled);
    EXPECT_EQ(history.OnModuleUnloaded().SubscriberCount(), 0u);
}

}  // namespace
}  // namespace landrix
