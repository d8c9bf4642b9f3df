/*
 * Gives profile tests a complete start-up in one process. The suite registers the type
 * descriptions that JSON reading and writing use, SetUp swaps in a build version, and the members
 * supply the directory, clock, log and services. A test puts files in place with WriteFile, passes
 * its sections to Load, which constructs the service and steps frames until the load ends, and
 * then inspects the folder and the captured log.
 */
#pragma once

// A temporary persistent data directory with an application and a build of fixed versions, a
// manual frame loop, and a test section with migration steps: what profile loading needs.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/Server/IServerProfileHelper.h"
#include "core/Core/System/IInternetTime.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/json/EngineTypes.h"
#include "engine/json/Json.h"
#include "engine/meta/Describe.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace landrix::testing {

struct ProgressReward {
    int Amount = 1;
    std::string Kind = "Money";
};

// A game-side section: a counter, a dictionary its constructor fills, a list, a nested record,
// and migration steps declared out of version order. Its journal records hooks and steps.
class ProgressProfile : public ProfileSection {
public:
    LANDRIX_BASE(ProfileSection);

    std::string Name() const override { return "Progress"; }

    int Coins = 0;
    // Not empty at construction, so a test can tell whether loading a file replaces the map or
    // merges into it.
    std::map<std::string, int> Unlocked{{"start", 1}};
    std::vector<int> Scores;
    ProgressReward Reward;

    // Has no entry in the description below, so it stays out of the file and tells only what
    // happened to this object.
    std::vector<std::string> Journal;

protected:
    void SectionCreated() override { Journal.push_back("created"); }
    void SectionLoaded() override { Journal.push_back("loaded " + Version.value_or("null")); }
    void DeclareMigrations(std::vector<ProfileMigration>& migrations) override {
        ProfileSection::DeclareMigrations(migrations);
        // Declared as 1.3, 1.2.0, 1.2 and 1.3 again, with a separate text for each, so the journal
        // shows the order in which steps ran, even between two of the same version. The lambdas
        // capture this and must not outlive the section.
        migrations.emplace_back(BumpToVersionAttribute("1.3"), [this] { Journal.push_back("to 1.3"); });
        migrations.emplace_back(BumpToVersionAttribute("1.2.0"), [this] { Journal.push_back("to 1.2.0"); });
        migrations.emplace_back(BumpToVersionAttribute("1.2"), [this] { Journal.push_back("to 1.2"); });
        migrations.emplace_back(BumpToVersionAttribute("1.3"), [this] { Journal.push_back("to 1.3 again"); });
    }
};

// The server clock at a set time.
class FixedInternetTime : public IInternetTime {
public:
    DateTime Now = DateTime(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    DateTime ServerNow() const override { return Now; }
};

// Counts the game-state uploads started.
class CountingUploader : public IServerProfileHelper {
public:
    int Started = 0;
    Task<> SendProfilesToServer() override {
        ++Started;
        // Already completed, so a caller that awaits the upload needs no further frame.
        return Tasks::CompletedTask();
    }
};

class ProfileFixture : public ::testing::Test {
protected:
    // The data directory is made inside `dataParent` (by default the system's temporary folder).
    explicit ProfileFixture(const std::filesystem::path& dataParent = {}) : data(dataParent) {}

    // An Android build: its profiles are stamped "1.2.0".
    static constexpr const char* BuildInfoVersion = "1.2.0.7";
    // BuildInfoVersion without its fourth part; change the two together.
    static constexpr const char* BuildVersion = "1.2.0";

    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
        // Each suite built on this fixture runs SetUpTestSuite, but the initialiser of a local
        // static runs once per process, so the types are described once.
        static const bool described = [] {
            Describe<ProgressReward>("ProfileTestProgressReward")
                .Field("Amount", &ProgressReward::Amount)
                .Field("Kind", &ProgressReward::Kind);
            Describe<ProgressProfile>("ProfileTestProgressProfile")
                .Base<ProfileSection>()
                .Field("Coins", &ProgressProfile::Coins)
                .Field("Unlocked", &ProgressProfile::Unlocked)
                .Field("Scores", &ProgressProfile::Scores)
                .Field("Reward", &ProgressProfile::Reward);
            return true;
        }();
        (void)described;
    }

    void SetUp() override { UseBuildVersion(BuildInfoVersion); }
    // The source is static state, so it is reset to keep one test's version out of the next.
    void TearDown() override { BuildInfo::SetResourceSource(nullptr); }

    static void UseBuildVersion(std::string version) {
        // Captures the version by value, as the source is called after this function has returned.
        BuildInfo::SetResourceSource([version](std::string_view) -> std::optional<std::string> {
            return R"({"VERSION": ")" + version +
                   R"(", "VERSION_CODE": 7, "BUILD_TYPE": "Release", "ENVIRONMENT": "Release",
                      "DISTRIBUTOR": "d", "BRANCH": "b", "COMMIT": "c"})";
        });
    }

    TempDir data;
    // Needs data to be constructed first, which the declaration order ensures. Version 9.9.9
    // matches neither build constant, so a stamp taken from the application would stand out.
    Application application{ApplicationSettings{.DataDirectory = data.Path(), .Version = "9.9.9"}};
    ManualLoop loop;
    LogCapture log;
    ConfigService config;
    FixedInternetTime clock;
    CountingUploader uploader;

    std::filesystem::path Folder() const { return data / "profiles"; }
    std::filesystem::path FileOf(const std::string& name) const { return Folder() / (name + ".json"); }
    void WriteFile(const std::string& name, const std::string& text) const {
        // The folder doesn't exist in a fresh data directory, and a test may write before any load
        // has run.
        Files::CreateDirectories(Folder());
        Files::WriteAllTextAtomic(FileOf(name), text);
    }
    std::string ReadFile(const std::string& name) const { return Files::ReadAllText(FileOf(name)); }
    JsonValue ReadJson(const std::string& name) const { return Json::Parse(ReadFile(name)); }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs the service's start-up load over the sections to its end; the common profile is the
    // first section unless given apart.
    void Load(ProfileService& service, std::vector<ProfileSection*> sections, CommonProfile& common) {
        service.Construct(std::move(sections), common, &uploader, &clock);
        StartLoaded(service);
    }
    void StartLoaded(Service& service) {
        // The profile service is given the config service as a dependency, so that is loaded
        // first. A later load in the same test finds it no longer Disabled and skips this.
        if (config.State() == ServiceState::Disabled) {
            config.CollectDependencies({&config});
            auto configLoad = config.Load();
            (void)configLoad;
        }
        service.CollectDependencies({&config, &service});
        auto load = service.Load();
        // The load moves on only as frames run. The limit of 10 turns a stuck load into a failure
        // instead of a hang.
        for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame) loop.Frame();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(load.IsCompleted());
    }

    std::vector<std::string> Messages(LogType type) const {
        std::vector<std::string> found;
        for (const auto& entry : log.Entries())
            if (entry.Type == type) found.push_back(entry.Message);
        return found;
    }
    // Error messages without the "[frame][ERROR][Profile]: " prefix of service logs.
    std::vector<std::string> Errors() const {
        std::vector<std::string> found;
        for (auto message : Messages(LogType::Error)) {
            // In "[5][ERROR][Profile]: Boom" the match is at 18, so the text from 21, "Boom", is
            // kept. A message without the marker is kept whole.
            const auto start = message.find("]: ");
            found.push_back(start == std::string::npos ? message : message.substr(start + 3));
        }
        return found;
    }
};

}  // namespace landrix::testing
