/*
 * Checks how a section's name becomes a file name, where its cache and shipped copy are looked
 * for, and how a single section is saved, read back and deleted. Most tests call ConfigHelper
 * directly; one adds ConfigService to show that loading uses the same fixed name. Paths depend on
 * the data directory and version of the fixture's application.
 */
#include "core/Core/App/Config/ConfigHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/meta/Describe.h"
#include "tests/core/Core/App/Config/ConfigFixture.h"

namespace landrix {

// Outside the anonymous namespace: the fallback name of a class is read from its demangled name.
namespace config_helper_test {
// Left without a description on purpose, so its name has to come from the class itself.
class NamedByClass : public ConfigSection {};
}  // namespace config_helper_test

namespace {

class SpacedSection : public ConfigSection {
public:
    // Has spaces before, between and after the words; all of them have to go, giving HuntRewards.
    std::string Name() const override { return " Hunt Rewards "; }
    int Rounds = 1;
};

// A section without a name of its own, described under a registered name.
class NamedByRegistration : public ConfigSection {};

class ConfigHelperTest : public testing::ConfigFixture {
protected:
    static void SetUpTestSuite() {
        // This function hides the fixture's version, so the engine and core types are registered
        // only because it is called here.
        ConfigFixture::SetUpTestSuite();
        static const bool described = [] {
            Describe<SpacedSection>("ConfigHelperTestSpacedSection")
                .Base<ConfigSection>()
                .Field("Rounds", &SpacedSection::Rounds);
            Describe<NamedByRegistration>("ConfigHelperTestRegistered").Base<ConfigSection>();
            return true;
        }();
        (void)described;
    }
};

TEST_F(ConfigHelperTest, FixNameRemovesWhatFileNamesCannotHoldAndSpaces) {
    // Separators, nul characters and spaces are dropped, while dots, tabs and non-ASCII letters
    // stay. "../../profiles/Common" becomes "....profilesCommon", a single file name that can no
    // longer lead to another directory. The nul case passes its length of 8, since the text would
    // otherwise end at the nul.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Common", "Common"},
        {"Hunt Rewards", "HuntRewards"},
        {"  Spaced  Out ", "SpacedOut"},
        {"Ads/Sdk", "AdsSdk"},
        {"../../profiles/Common", "....profilesCommon"},
        {std::string("Nul\0Byte", 8), "NulByte"},
        {"Tab\tAnd-Dash_Stay.v2", "Tab\tAnd-Dash_Stay.v2"},
        {"Ünïcödé", "Ünïcödé"},
        {"", ""},
        {" / ", ""},
    };
    for (const auto& [name, fixed] : cases) EXPECT_EQ(ConfigHelper::FixName(name), fixed) << name;
}

TEST_F(ConfigHelperTest, ASectionWithoutANameOfItsOwnIsNamedAfterItsClass) {
    EXPECT_EQ(NamedByRegistration().Name(), "ConfigHelperTestRegistered");
    // The enclosing namespace is not part of the fallback name.
    EXPECT_EQ(config_helper_test::NamedByClass().Name(), "NamedByClass");
    EXPECT_EQ(ConfigHelper::CatalogKey(NamedByRegistration()), "Configs/ConfigHelperTestRegistered.json");
}

TEST_F(ConfigHelperTest, TheCacheLivesUnderTheVersionAndTheShippedCopyUnderConfigs) {
    const SpacedSection section;
    EXPECT_EQ(ConfigHelper::CacheDirectory(), data / "Configs" / "2.3.1");
    EXPECT_EQ(ConfigHelper::CacheFilePath(section), data / "Configs" / "2.3.1" / "HuntRewards.json");
    EXPECT_EQ(ConfigHelper::CatalogKey(section), "Configs/HuntRewards.json");
}

TEST_F(ConfigHelperTest, ASectionNameWithSpacesIsReadAndWrittenUnderTheFixedName) {
    SpacedSection section;
    // Shipped under the fixed name; a load that used the raw name with its spaces would not find
    // it and Rounds would stay at 1.
    Ship("HuntRewards.json", R"({"Rounds": 3})");
    ConfigService service;
    Load(service, {&section});
    EXPECT_EQ(section.Rounds, 3);

    section.Rounds = 5;
    ConfigHelper::SaveSectionToPersistentData(section);
    EXPECT_EQ(Json::Parse(Files::ReadAllText(CacheFile("HuntRewards.json"))),
              Json::Parse(R"({"Rounds": 5})"));

    SpacedSection cached;
    EXPECT_TRUE(ConfigHelper::TryPopulateFromPersistentDataTo(cached));
    EXPECT_EQ(cached.Rounds, 5);
}

TEST_F(ConfigHelperTest, ReadingAMissingCacheIsNoErrorAndChangesNothing) {
    SpacedSection section;
    EXPECT_FALSE(ConfigHelper::TryPopulateFromPersistentDataTo(section));
    EXPECT_EQ(section.Rounds, 1);
    // A missing cache is the normal state of a first run, so nothing may be logged for it.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ConfigHelperTest, TheSavedFileIsIndented) {
    SpacedSection section;
    ConfigHelper::SaveSectionToPersistentData(section);
    // Compares the exact text: two spaces of indentation and no line break at the end.
    EXPECT_EQ(Files::ReadAllText(CacheFile("HuntRewards.json")), "{\n  \"Rounds\": 1\n}");
}

TEST_F(ConfigHelperTest, DeletingTheCacheRefusesAVersionThatIsNoPlainFolderName) {
    Files::CreateDirectories(data / "Configs" / "2.3.0");
    Files::WriteAllTextAtomic(data / "Configs" / "2.3.0" / "Common.json", "{}");
    Files::WriteAllTextAtomic(data / "prefs.json", "{}");

    // Joined to the Configs directory, an empty version or "." would mean all versions, and ".."
    // the data directory with prefs.json in it. "2.3/.." leads back up as well, and the last entry
    // carries a nul, kept by giving the length.
    const std::vector<std::string> refused = {"", ".", "..", "../..", "2.3/..", std::string("2\0", 2)};
    for (const auto& version : refused) {
        SCOPED_TRACE(version);
        log.Clear();
        EXPECT_FALSE(ConfigHelper::DeleteCache(data.Path(), version));
        // The log is cleared in each round, so this means one error for each refused version.
        EXPECT_EQ(log.Count(LogType::Error), 1u);
    }
    EXPECT_TRUE(Files::Exists(data / "Configs" / "2.3.0" / "Common.json"));
    EXPECT_TRUE(Files::Exists(data / "prefs.json"));

    EXPECT_TRUE(ConfigHelper::DeleteCache(data.Path(), "2.3.0"));
    EXPECT_FALSE(Files::Exists(data / "Configs" / "2.3.0"));
    // Deleting a version removes its own folder and leaves the parent.
    EXPECT_TRUE(Files::Exists(data / "Configs"));
}

}  // namespace
}  // namespace landrix
