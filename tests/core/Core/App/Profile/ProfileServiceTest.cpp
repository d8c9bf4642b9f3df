/*
 * Runs the profile service against real files to check how sections are created, read, migrated,
 * saved and reset. A Run holds fresh sections and a fresh service, so a second Run over the same
 * folder plays the next launch of the program. A successful load ends with the files written and
 * one upload started, which is the base for the later upload counts. The progress section keeps a
 * journal of its callbacks, and the tests read from it whether a section was created, which
 * migration steps ran and when it counted as loaded.
 */
#include "core/Core/App/Profile/ProfileService.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "tests/core/Core/App/Profile/ProfileFixture.h"

namespace landrix {
namespace {

namespace fs = std::filesystem;
using testing::ProgressProfile;

class ProfileServiceTest : public testing::ProfileFixture {
protected:
    void TearDown() override {
        // The hook outlives a single test, so it is cleared here too, in case a test ends before
        // clearing it itself.
        Files::SetAtomicWriteFault(nullptr);
        ProfileFixture::TearDown();
    }

    // A fresh run over the same data directory.
    struct Run {
        CommonProfile common;
        ProgressProfile progress;
        // Declared last so that it is destroyed first, while the sections it was given still
        // exist.
        ProfileService service;
    };
    // The common section is passed twice: once in the list of sections to load and save, and once
    // by itself.
    void Start(Run& run) { Load(run.service, {&run.common, &run.progress}, run.common); }
};

TEST_F(ProfileServiceTest, TheFirstRunMakesEverySectionNewStampsFirstOpenAndWritesEveryFile) {
    Run run;
    run.progress.Save();  // before the load: lost
    EXPECT_FALSE(Files::Exists(Folder()));

    Start(run);

    EXPECT_EQ(run.service.State(), ServiceState::Ready);
    // No migration step appears between the two entries: a section made new does not go through
    // the steps, although this one declares several.
    EXPECT_EQ(run.progress.Journal, (std::vector<std::string>{"created", "loaded 1.2.0"}));
    EXPECT_EQ(run.common.FirstOpen, clock.Now);
    // The first run is session 0, and the count goes up only when a later run finds the stored
    // value.
    EXPECT_EQ(run.common.Session.Value(), 0);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Common.json", "Progress.json"}));
    EXPECT_EQ(ReadJson("Progress")["Version"], BuildVersion);
    EXPECT_EQ(ReadJson("Common")["Session"]["Value"], 0);
    EXPECT_EQ(uploader.Started, 1);
    EXPECT_TRUE(run.common.IsLoaded());
    EXPECT_TRUE(run.progress.WaitForSection().IsCompleted());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ProfileServiceTest, ALaterRunReadsTheFilesCountsTheSessionAndKeepsTheFirstOpen) {
    {
        // The inner scope destroys the first run before the second starts, so only the files carry
        // state across.
        Run first;
        Start(first);
        first.progress.Coins = 12;
        first.service.Save();
    }
    const DateTime firstOpen = clock.Now;
    // With the clock three days on, a first open time stamped again would differ from the stored
    // one.
    clock.Now = clock.Now.AddDays(3);

    Run second;
    Start(second);

    EXPECT_EQ(second.progress.Coins, 12);
    EXPECT_EQ(second.progress.Journal, std::vector<std::string>{"loaded 1.2.0"});
    EXPECT_EQ(second.common.FirstOpen, firstOpen);
    EXPECT_EQ(second.common.Session.Value(), 1);
}

TEST_F(ProfileServiceTest, SavesAskedForBeforeTheLoadHasReadTheFilesWriteNothing) {
    {
        Run first;
        Start(first);
        first.progress.Coins = 12;
        first.service.Save();
    }
    const std::string commonBefore = ReadFile("Common");
    const std::string progressBefore = ReadFile("Progress");
    const int uploadsBefore = uploader.Started;

    Run second;
    // Constructed but not loaded, the sections still hold their constructor values. A save let
    // through here would replace the stored 12 coins with 0.
    second.service.Construct({&second.common, &second.progress}, second.common, &uploader, &clock);
    second.service.Save();
    second.service.Save(&second.progress);
    // The editor save reports the refusal by throwing instead of logging, so the two errors
    // expected below belong to the two Save calls.
    EXPECT_THROW(second.service.Editor_SaveProfilesManually(), std::logic_error);

    EXPECT_EQ(ReadFile("Common"), commonBefore);
    EXPECT_EQ(ReadFile("Progress"), progressBefore);
    EXPECT_EQ(uploader.Started, uploadsBefore);
    EXPECT_EQ(Errors(), std::vector<std::string>(2, std::string(ProfileService::RefusedBeforeLoad)));

    StartLoaded(second.service);
    EXPECT_EQ(second.progress.Coins, 12);
    EXPECT_EQ(ReadJson("Progress")["Coins"], 12);
    EXPECT_EQ(uploader.Started, uploadsBefore + 1);
}

TEST_F(ProfileServiceTest, ReadingAFileFillsTheSectionInPlaceAndAnUnreadableOneIsKeptAside) {
    struct Case {
        const char* what;
        // No value means that no file is written for the case, which differs from a file with bad
        // content.
        std::optional<std::string> file;
        // False for a missing file as well, because both that and an unreadable file end with the
        // section being created.
        bool readable;
        int coins;
        std::map<std::string, int> unlocked;
        std::vector<int> scores;
        int rewardAmount;
    };
    const std::map<std::string, int> constructed{{"start", 1}};
    // Reading is not all or nothing. In the last case "five" can't fill Coins, which stays 0, but
    // Scores still becomes {7}, and the file as a whole counts as unreadable, so the section is
    // created and the original text is kept aside.
    const std::vector<Case> cases = {
        {"missing", std::nullopt, false, 0, constructed, {}, 1},
        {"not JSON", "Coins: 5", false, 0, constructed, {}, 1},
        {"cut short", R"({"Coins": 5, "Unlocked": {"forest")", false, 0, constructed, {}, 1},
        {"not an object", R"([{"Coins": 5}])", false, 0, constructed, {}, 1},
        {"a missing key keeps the constructor's value", R"({"Coins": 5, "Version": "1.2.0"})", true, 5,
         constructed, {}, 1},
        {"an unknown key is ignored", R"({"Coins": 5, "Stranger": {"x": 1}, "Version": "1.2.0"})", true, 5,
         constructed, {}, 1},
        {"a dictionary replaces the constructor's entries", R"({"Unlocked": {"forest": 2}, "Version": "1.2.0"})",
         true, 0, {{"forest", 2}}, {}, 1},
        {"a nested record is read in place", R"({"Reward": {"Amount": 4}, "Scores": [3, 1], "Version": "1.2.0"})",
         true, 0, constructed, {3, 1}, 4},
        {"a value of the wrong type fails the file, the readable values stay",
         R"({"Coins": "five", "Scores": [7], "Version": "1.2.0"})", false, 0, constructed, {7}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        // This also removes a corrupt copy kept by the case before, which would otherwise break
        // the check that no such copy exists.
        fs::remove_all(Folder(), ignored);
        log.Clear();
        if (c.file) WriteFile("Progress", *c.file);

        Run run;
        Start(run);

        EXPECT_EQ(run.service.State(), ServiceState::Ready);
        EXPECT_EQ(run.progress.Coins, c.coins);
        EXPECT_EQ(run.progress.Unlocked, c.unlocked);
        EXPECT_EQ(run.progress.Scores, c.scores);
        EXPECT_EQ(run.progress.Reward.Amount, c.rewardAmount);
        // No case stores a Kind, so the constructor's value has to survive even where the file
        // holds a Reward with only an Amount.
        EXPECT_EQ(run.progress.Reward.Kind, "Money");
        EXPECT_EQ(run.progress.Journal.front(), c.readable ? "loaded 1.2.0" : "created");
        // Every file exists once the load has ended, the unreadable one rewritten from memory.
        EXPECT_EQ(ReadJson("Progress")["Coins"], c.coins);
        const auto corrupt = Folder() / "Progress.json.corrupt";
        // A missing file is the normal first run: it leaves no copy aside and logs nothing.
        if (c.file && !c.readable) {
            ASSERT_TRUE(Files::Exists(corrupt));
            EXPECT_EQ(Files::ReadAllText(corrupt), *c.file);
            const auto errors = Errors();
            // Stops the test on a wrong count, because the lines below index into the list.
            ASSERT_EQ(errors.size(), 2u);
            EXPECT_EQ(errors[0], "Failed to load Progress from file " + FileOf("Progress").string());
            EXPECT_EQ(errors[1], "The unreadable file is kept as " + corrupt.string());
            EXPECT_EQ(Messages(LogType::Exception).size(), 1u);
        } else {
            EXPECT_FALSE(Files::Exists(corrupt));
            EXPECT_TRUE(Errors().empty()) << Errors().front();
        }
    }
}

TEST_F(ProfileServiceTest, MigrationRunsTheStepsAboveTheStoredVersionInVersionOrder) {
    struct Case {
        const char* what;
        // Pasted into the JSON as it stands, so each case brings its own quotes and null can go in
        // without them.
        std::string version;
        std::vector<std::string> journal;
        std::size_t errors;
    };
    // The build here is 1.2.0. Steps run only if the stored version is below the build, and then
    // all steps above the stored one run, with no upper limit at the build. A stored 1.2 is below
    // 1.2.0, because a missing component sorts below zero, so "to 1.2.0" and both 1.3 steps run. A
    // stored 1.2.0 is not below the build, so even the 1.3 steps stay out.
    const std::vector<Case> cases = {
        {"no stored version counts as 0.0 and runs every step, also those above the build", "null",
         {"to 1.2", "to 1.2.0", "to 1.3", "to 1.3 again"}, 0},
        {"an older version runs the steps above it", R"("1.2")", {"to 1.2.0", "to 1.3", "to 1.3 again"}, 0},
        {"the build's own version runs nothing", R"("1.2.0")", {}, 0},
        {"a newer version runs nothing", R"("1.4")", {}, 0},
        {"a stored version that is not a version is logged and runs nothing", R"("one point two")", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        WriteFile("Progress", R"({"Coins": 3, "Version": )" + c.version + "}");

        Run run;
        Start(run);

        auto expected = c.journal;
        // The loaded callback comes after the migration steps and is given the build version, not
        // the stored one.
        expected.push_back("loaded 1.2.0");
        EXPECT_EQ(run.progress.Journal, expected);
        EXPECT_EQ(run.progress.Coins, 3);
        // The section is stamped with the build version in every case, even when the file held the
        // newer 1.4 or text that is no version.
        EXPECT_EQ(run.progress.Version, BuildVersion);
        EXPECT_EQ(ReadJson("Progress")["Version"], BuildVersion);
        EXPECT_EQ(run.service.State(), ServiceState::Ready);
        EXPECT_EQ(Errors().size(), c.errors);
    }
}

TEST_F(ProfileServiceTest, ABuildVersionThatCannotBeComparedSkipsEveryMigrationWithOneError) {
    for (const char* buildInfoVersion : {"1.0", "7", ""}) {
        SCOPED_TRACE(buildInfoVersion);
        log.Clear();
        UseBuildVersion(buildInfoVersion);
        // The Android rule cuts two characters, so "1.0" becomes "1", which has a single component
        // and can't be parsed as a version.
        const std::string stamped = ProfileService::BuildVersion(buildInfoVersion, RuntimePlatform::Android);
        // A null version would normally run every step, so a journal without steps shows that the
        // migration was skipped.
        WriteFile("Progress", R"({"Version": null})");

        Run run;
        Start(run);

        EXPECT_EQ(run.service.State(), ServiceState::Ready);
        EXPECT_EQ(run.progress.Journal, std::vector<std::string>{"loaded " + stamped});
        EXPECT_TRUE(run.common.IsLoaded());
        // Two sections are loaded, yet the line is logged once, so the check on the build version
        // is reported per load and not per section.
        EXPECT_EQ(Errors(), std::vector<std::string>{"The build version \"" + stamped +
                                                     "\" is not a version: no profile section is migrated"});
        EXPECT_EQ(ReadJson("Progress")["Version"], stamped);
    }
}

TEST_F(ProfileServiceTest, TheAndroidBuildVersionLosesItsLastTwoCharacters) {
    EXPECT_EQ(ProfileService::BuildVersion("1.2.0.7", RuntimePlatform::Android), "1.2.0");
    EXPECT_EQ(ProfileService::BuildVersion("2.0.13", RuntimePlatform::Android), "2.0.");
    EXPECT_EQ(ProfileService::BuildVersion("1.", RuntimePlatform::Android), "");
    EXPECT_EQ(ProfileService::BuildVersion("1", RuntimePlatform::Android), "");
}

TEST_F(ProfileServiceTest, AStepThatThrowsFailsTheServiceAndLeavesLaterSectionsUnloaded) {
    class Throwing : public ProfileSection {
    public:
        std::string Name() const override { return "Throwing"; }

    protected:
        void DeclareMigrations(std::vector<ProfileMigration>& migrations) override {
            // The file below stores 1.0, which is under both this step and the build, so the step
            // is due and its exception reaches the load.
            migrations.emplace_back(BumpToVersionAttribute("1.1"), [] { throw std::runtime_error("bad step"); });
        }
    };
    // The static initializer registers the type once per process, even when the test is repeated.
    static const bool described = [] {
        Describe<Throwing>("ProfileTestThrowingProfile").Base<ProfileSection>();
        return true;
    }();
    (void)described;
    WriteFile("Throwing", R"({"Version": "1.0"})");
    CommonProfile common;
    Throwing throwing;
    ProgressProfile progress;
    ProfileService service;

    // The order of the list matters: the common section comes before the throwing one and is
    // loaded, while the progress section comes after it and is never reached.
    Load(service, {&common, &throwing, &progress}, common);

    EXPECT_EQ(service.State(), ServiceState::Failed);
    EXPECT_TRUE(common.IsLoaded());
    EXPECT_FALSE(throwing.IsLoaded());
    EXPECT_FALSE(progress.IsLoaded());
    EXPECT_FALSE(Files::Exists(FileOf("Progress")));
}

TEST_F(ProfileServiceTest, ASectionsOwnSaveWritesThatFileOnlyAndStartsNoUpload) {
    Run run;
    Start(run);
    const std::string common = ReadFile("Common");
    // Changed in memory only. The unchanged Common file below shows that the progress section's
    // save does not carry other sections along.
    run.common.Session.SetValue(5);
    run.progress.Coins = 9;

    run.progress.Save();

    EXPECT_EQ(ReadJson("Progress")["Coins"], 9);
    EXPECT_EQ(ReadFile("Common"), common);
    // Still the one upload from the load. The service's full save is what starts the second.
    EXPECT_EQ(uploader.Started, 1);

    run.service.Save();
    EXPECT_EQ(ReadJson("Common")["Session"]["Value"], 5);
    EXPECT_EQ(uploader.Started, 2);
}

TEST_F(ProfileServiceTest, TheEditorSaveTriesEverySectionAndThrowsTheFirstFailureWithoutLogging) {
    Run run;
    Start(run);
    run.progress.Coins = 4;
    Files::SetAtomicWriteFault([](AtomicWriteStep step, const fs::path& target) {
        // Only the write step of the Common file fails. That section comes first in the list, so
        // Progress reaching the disk shows that the save goes on after a failure and throws at the
        // end.
        return step == AtomicWriteStep::Write && target.filename() == "Common.json" ? EIO : 0;
    });

    EXPECT_THROW(run.service.Editor_SaveProfilesManually(), FileError);

    EXPECT_EQ(ReadJson("Progress")["Coins"], 4);
    // A save with a failed section starts no upload, so the count stays at the load's 1 until the
    // save without the fault.
    EXPECT_EQ(uploader.Started, 1);
    EXPECT_TRUE(Errors().empty());

    Files::SetAtomicWriteFault(nullptr);
    run.service.Editor_SaveProfilesManually();
    EXPECT_EQ(uploader.Started, 2);
}

TEST_F(ProfileServiceTest, ResetDeletesTheFilesAndForgetsTheSectionsButTheirOwnSavesStillWrite) {
    Run run;
    Start(run);
    run.progress.Coins = 6;

    run.service.ResetAllSaves();

    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_TRUE(run.service.Sections().empty());
    // The reset removes files and the service's list, but the values held by the section objects
    // stay as they were.
    EXPECT_EQ(run.progress.Coins, 6);
    run.service.Save();
    EXPECT_TRUE(FolderEntries().empty());
    // The count has gone from 1 to 2 although no file was written, so an empty section list does
    // not hold back the upload.
    EXPECT_EQ(uploader.Started, 2);
    // The section can still write its own file after the service has dropped it, and this brings
    // back a file the reset had deleted.
    run.progress.Save();
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Progress.json"});
    EXPECT_EQ(ReadJson("Progress")["Coins"], 6);
}

TEST_F(ProfileServiceTest, AResetThatCannotDeleteIsLoggedAndKeepsTheSections) {
    Run run;
    Start(run);
    Files::Delete(FileOf("Progress"));
    // A directory under the file's name makes the deletion of that entry fail.
    Files::CreateDirectories(FileOf("Progress"));

    run.service.ResetAllSaves();

    EXPECT_EQ(Errors(), std::vector<std::string>{"Can't delete profile. See details below"});
    EXPECT_EQ(run.service.Sections().size(), 2u);
    // A failed reset can be partial: the Common file is already gone, yet both sections stay in
    // the list and can be saved again.
    EXPECT_FALSE(Files::Exists(FileOf("Common")));
}

TEST_F(ProfileServiceTest, TheTickAddsUnscaledFrameTimeToTheTotalPlayTimeOnlyWhileReady) {
    Run run;
    // Not loaded yet, so this tick must add nothing.
    run.service.Tick();
    EXPECT_FLOAT_EQ(run.common.TotalPlayTime.Value(), 0.0f);
    Start(run);
    loop.Frame();
    // Both ticks fall in the same frame and each adds that frame's 1/60 second, which gives 2/60.
    run.service.Tick();
    run.service.Tick();
    EXPECT_FLOAT_EQ(run.common.TotalPlayTime.Value(), 2.0f / 60.0f);
}

TEST_F(ProfileServiceTest, WritesLeftBehindByAKilledSaveAreRemovedAtTheNextLoad) {
    WriteFile("Common", "{}");
    // Leftovers are recognised by a dot, a section's file name and a suffix. The notes file has
    // the same shape but belongs to no section, so it has to survive.
    Files::WriteAllTextAtomic(Folder() / ".Common.json.a1B2c3", "{\"Session\": ");
    Files::WriteAllTextAtomic(Folder() / ".Progress.json.Zz9Yy8", "");
    Files::WriteAllTextAtomic(Folder() / ".notes.txt.a1B2c3", "mine");

    Run run;
    Start(run);

    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{".notes.txt.a1B2c3", "Common.json", "Progress.json"}));
}

}  // namespace
}  // namespace landrix
