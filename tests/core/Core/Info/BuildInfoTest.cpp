/*
 * Checks how BuildInfo turns a JSON resource into build details, when it falls back to defaults
 * and when it reads the resource again. A replaceable source supplies the text, so each test
 * controls it and can count or change the reads. The table covers parsing and validity, and the
 * single tests cover what callers see over time: a valid record is kept, an invalid one is read
 * anew, and a record already handed out stays as it was. The source is static state, so it is set
 * back to null after each test.
 */
#include "core/Core/Info/BuildInfo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"

namespace landrix {
namespace {

const char* const Valid = R"({"VERSION": "2.3.4", "VERSION_CODE": 20304, "BUILD_TYPE": "Release",
    "ENVIRONMENT": "Stage", "DISTRIBUTOR": "store", "BRANCH": "main", "COMMIT": "abc123"})";

// A missing resource is nullopt, which differs from a resource with unusable text; both must end
// in the development defaults.
struct BuildInfoCase {
    const char* name;
    std::optional<std::string> resource;
    BuildType type;
    BuildEnvironment environment;
    std::string version;  // "app" stands for the application's own version
    std::int32_t versionCode;
    bool valid;
};

// GoogleTest finds this function by its name and argument types and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const BuildInfoCase& c, std::ostream* out) { *out << c.name; }

class BuildInfoTable : public ::testing::TestWithParam<BuildInfoCase> {
protected:
    void SetUp() override {
        ApplicationSettings settings;
        settings.Version = "9.9.9";
        settings.DataDirectory = ::testing::TempDir() + "/buildinfo";
        // The application has to exist before the first access, because the fallback version comes
        // from its settings.
        app.emplace(settings);
        BuildInfo::SetResourceSource([this](std::string_view name) -> std::optional<std::string> {
            ++reads;
            EXPECT_EQ(name, "BuildInfo");
            return GetParam().resource;
        });
    }
    void TearDown() override {
        // The source captures this fixture, so it is removed before the fixture is destroyed.
        BuildInfo::SetResourceSource(nullptr);
        app.reset();
    }
    std::optional<Application> app;
    int reads = 0;
};

TEST_P(BuildInfoTable, ReadsTheResourceOrFallsBackToADevelopmentBuild) {
    const auto& c = GetParam();
    EXPECT_EQ(BuildInfo::Type(), c.type);
    EXPECT_EQ(BuildInfo::Environment(), c.environment);
    EXPECT_EQ(BuildInfo::Version(), c.version == "app" ? "9.9.9" : c.version);
    EXPECT_EQ(BuildInfo::VersionCode(), c.versionCode);
    // This is the fifth access, after type, environment, version and version code, hence the five
    // reads expected of an invalid record.
    EXPECT_EQ(BuildInfo::IsValid(), c.valid);
    // A valid record is read once; an untrusted one is read again on every access.
    EXPECT_EQ(reads, c.valid ? 1 : 5);
}

std::string CaseName(const ::testing::TestParamInfo<BuildInfoCase>& info) { return info.param.name; }

// A record that parses can still be invalid: ValidWithEmptyBranch hands out its version 1.0 but
// reports false, while ExtraKey is rejected as a whole and falls back to the app version. A
// missing VERSION does not spoil validity, as the two BuildType rows show. Enum values may be
// numbers or names, and a name in another letter case, such as release, is accepted.
INSTANTIATE_TEST_SUITE_P(
    Resources, BuildInfoTable,
    ::testing::Values(
        BuildInfoCase{"Missing", std::nullopt, BuildType::Development, BuildEnvironment::Development, "app", 0, false},
        BuildInfoCase{"NotJson", "VERSION=1", BuildType::Development, BuildEnvironment::Development, "app", 0, false},
        BuildInfoCase{"NotAnObject", "[1, 2]", BuildType::Development, BuildEnvironment::Development, "app", 0, false},
        BuildInfoCase{"ExtraKey",
                      R"({"VERSION": "2.3.4", "VERSION_CODE": 1, "BUILD_TYPE": 0, "ENVIRONMENT": 3,
                          "DISTRIBUTOR": "d", "BRANCH": "b", "COMMIT": "c", "EXTRA": 1})",
                      BuildType::Development, BuildEnvironment::Development, "app", 0, false},
        BuildInfoCase{"WrongType", R"({"VERSION_CODE": "twelve"})", BuildType::Development,
                      BuildEnvironment::Development, "app", 0, false},
        BuildInfoCase{"UnknownEnumName", R"({"BUILD_TYPE": "Nightly"})", BuildType::Development,
                      BuildEnvironment::Development, "app", 0, false},
        BuildInfoCase{"Valid", Valid, BuildType::Release, BuildEnvironment::Stage, "2.3.4", 20304, true},
        BuildInfoCase{"ValidWithEmptyBranch",
                      R"({"VERSION": "1.0", "BUILD_TYPE": "Development", "ENVIRONMENT": "Development",
                          "DISTRIBUTOR": "d", "BRANCH": "", "COMMIT": "c"})",
                      BuildType::Development, BuildEnvironment::Development, "1.0", 0, false},
        BuildInfoCase{"BuildTypeByNumber",
                      R"({"BUILD_TYPE": 0, "ENVIRONMENT": 3, "DISTRIBUTOR": "d", "BRANCH": "b", "COMMIT": "c"})",
                      BuildType::Release, BuildEnvironment::Release, "", 0, true},
        BuildInfoCase{"BuildTypeByName",
                      R"({"BUILD_TYPE": "Release", "ENVIRONMENT": "release", "DISTRIBUTOR": "d", "BRANCH": "b",
                          "COMMIT": "c"})",
                      BuildType::Release, BuildEnvironment::Release, "", 0, true}),
    CaseName);

TEST(BuildInfo, ARecordOnceHandedOutNeverChangesEvenWhenAnInvalidOneIsReadAgain) {
    std::string resource = R"({"COMMIT": "first", "BRANCH": "", "DISTRIBUTOR": "d"})";
    BuildInfo::SetResourceSource([&](std::string_view) -> std::optional<std::string> { return resource; });
    const auto held = BuildInfo::Info();
    resource = R"({"COMMIT": "second", "BRANCH": "", "DISTRIBUTOR": "d"})";
    EXPECT_EQ(BuildInfo::Commit(), "second") << "an invalid record is read anew";
    // The second read built a new record instead of overwriting the one this handle refers to.
    EXPECT_EQ(held->_commit, "first");
    BuildInfo::SetResourceSource(nullptr);
}

TEST(BuildInfo, ThreadsReadAnInvalidRecordWhileTheMainThreadReadsItAgain) {
    BuildInfo::SetResourceSource([](std::string_view) -> std::optional<std::string> {
        // The text is too long for a string's inline buffer, so a record replaced under a reader
        // could show up as damaged text.
        return std::string(R"({"COMMIT": "a commit long enough to live on the heap", "DISTRIBUTOR": "d"})");
    });
    std::vector<std::thread> readers;
    std::atomic<int> wrong = 0;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                if (BuildInfo::Commit() != "a commit long enough to live on the heap") ++wrong;
            }
        });
    }
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(wrong, 0);
    BuildInfo::SetResourceSource(nullptr);
}

TEST(BuildInfo, AValidRecordNeverChangesDuringTheRun) {
    std::string resource = Valid;
    BuildInfo::SetResourceSource([&](std::string_view) -> std::optional<std::string> { return resource; });
    EXPECT_EQ(BuildInfo::Commit(), "abc123");
    resource = R"({"COMMIT": "other", "BRANCH": "b", "DISTRIBUTOR": "d"})";
    // The source now returns another commit, but the record kept from the first access still
    // answers.
    EXPECT_EQ(BuildInfo::Commit(), "abc123");
    BuildInfo::SetResourceSource(nullptr);
}

}  // namespace
}  // namespace landrix
