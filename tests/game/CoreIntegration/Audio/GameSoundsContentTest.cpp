/*
 * Checks the shipped sound configuration against the sound enumerations registered in code. The
 * suite registers the types once, and each test loads the configuration from the shipped assets
 * and then its clips. One test walks from enumeration members to entries and back from entries to
 * clips; the other checks that reloading the categories changes nothing.
 */
#include <gtest/gtest.h>

#include "Scripts/CoreIntegration/Audio/GameSoundTypes.h"
#include "core/Core/App/Audio/Attributes/AudioCategoryContainerAttribute.h"
#include "core/Core/App/Audio/Config/AudioConfig.h"
#include "core/Core/App/Audio/Config/AudioConfigsCache.h"
#include "core/Core/CoreTypes.h"
#include "core/Utilities/Extensions/TypeExtensions.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipImporters.h"
#include "engine/json/EngineTypes.h"

namespace landrix {
namespace {

class GameSoundsContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Registration has to come before the tests, since they find the categories by looking up
        // types that carry an attribute.
        RegisterEngineTypes();
        RegisterCoreTypes();
        RegisterGameSoundTypes();
    }
    void SetUp() override { AddAudioClipImporters(catalog); }
    AssetCatalog catalog{{LANDRIX_TEST_ASSETS_DIR}};
};

TEST_F(GameSoundsContentTest, EverySoundMemberAndEveryConfiguredEntryHasAClipThatLoads) {
    // The capture is opened before the load, so a message logged while loading the configuration
    // or its clips fails the test below.
    LogCapture log;
    auto config = AudioConfig::Load(catalog);
    config->EnsureClipsLoaded();
    for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.Message;
    AudioConfigsCache cache(config->Categories(), config->DefaultProvider());

    const auto categories = TypeExtensions::GetAllTypesWithAttribute<AudioCategoryContainerAttribute>();
    std::vector<std::string> names;
    for (const auto* type : categories) names.push_back(type->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"CommonSounds", "Music", "AmbienceSounds", "TilesSounds", "UiSounds"}));
    for (const auto* type : categories) {
        const auto* marker = type->GetAttribute<AudioCategoryContainerAttribute>();
        // A category type without settings makes at() throw here, which also fails the test.
        const auto* settings = cache.CategorySettingsCache().at(type->Name());
        EXPECT_EQ(settings->SoundType(), marker->SoundType) << type->Name();
        EXPECT_EQ(settings->SingleMode(), marker->SingleMode) << type->Name();
        for (const auto& member : type->EnumMembers()) {
            // Sounds are looked up by type name, a dot and member name, the same form the second
            // test builds from category and entry names.
            const auto key = type->Name() + "." + member.Name;
            const auto properties = cache.PropertiesForSound(key);
            // ASSERT leaves the test at the first missing entry or clip, because the lines after
            // it dereference the pointer.
            ASSERT_NE(properties.Entry, nullptr) << key << " has no entry";
            ASSERT_NE(properties.Entry->Sound(), nullptr) << key << " has no clip";
            EXPECT_GT(properties.Entry->Sound()->Length(), 0.0f) << key;
        }
    }
    // The loop above starts from members, so it would miss an entry that no member names; this one
    // starts from the entries.
    for (const auto& category : config->Categories())
        for (const auto& entry : category.SoundPropertyContainers())
            EXPECT_NE(entry.Sound(), nullptr) << category.Category() << "." << entry.Name() << " names no member's clip";
}

TEST_F(GameSoundsContentTest, TheShippedConfigurationIsWhatReloadingTheCategoriesWouldKeep) {
    auto config = AudioConfig::Load(catalog);
    config->EnsureClipsLoaded();
    // Names are copied out as strings before the reload, so the comparison doesn't depend on
    // containers the reload may replace. Comparing lists also catches a changed order.
    std::vector<std::string> before;
    for (const auto& category : config->Categories())
        for (const auto& entry : category.SoundPropertyContainers()) before.push_back(category.Category() + "." + entry.Name());
    config->ReloadCategories();
    std::vector<std::string> after;
    for (const auto& category : config->Categories())
        for (const auto& entry : category.SoundPropertyContainers()) {
            after.push_back(category.Category() + "." + entry.Name());
            EXPECT_NE(entry.Sound(), nullptr) << "clips are kept";
        }
    EXPECT_EQ(before, after);
}

}  // namespace
}  // namespace landrix
