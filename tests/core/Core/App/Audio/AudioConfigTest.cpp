/*
 * Checks how configuration JSON becomes an AudioConfig and what AudioConfigsCache answers over it:
 * merged settings, fades, lookups and the refusal of duplicates. The helpers build JSON, Read
 * turns it into a configuration, and a cache is then built from its categories and default
 * provider, with no service running. Reloading categories from described enumerations and loading
 * through an AssetCatalog are tested on the configuration itself. SetUpTestSuite registers the
 * types before the first read.
 */
#include "core/Core/App/Audio/Config/AudioConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "AudioFixture.h"
#include "core/Core/App/Audio/Attributes/AudioCategoryContainerAttribute.h"
#include "core/Core/App/Audio/Config/AudioConfigsCache.h"
#include "engine/audio/AudioClipImporters.h"
#include "engine/json/Json.h"
#include "engine/meta/Describe.h"

namespace landrix {
namespace {

AudioConfig Read(const nlohmann::json& json) {
    AudioConfig config;
    // Throws when the JSON cannot be read, so a test stops here and does not go on to check a
    // partly filled configuration.
    Json::Populate(config, json).ThrowIfFailed();
    return config;
}

// The defaults stand for unset values: a fade-in of -1 and an empty mixer group leave the choice
// to the next level. The volume is a magnitude and positive carries its sign, so (0.3f, false)
// means 0.3 less.
nlohmann::json Provider(float volume, bool positive, float fadeIn = -1, std::string mixer = "", bool loop = false) {
    return {{"_volume", volume}, {"_isPositive", positive}, {"_fadeInTime", fadeIn}, {"_audioMixerGroup", mixer},
            {"_loop", loop}};
}

// Builds one category "Row" with one sound "S", which the cache knows as "Row.S". The extra braces
// around the category and the sound make each value an array of one object; without them the pairs
// would form the object itself.
nlohmann::json OneSound(nlohmann::json sound, nlohmann::json category, std::string defaultMixer = "") {
    return {{"_defaultMixerProvider", {{"_audioMixerGroup", defaultMixer}}},
            {"_categories",
             {{{"_categoryName", "Row"},
               {"_defaultProvider", std::move(category)},
               {"_soundPropertyContainers", {{{"_name", "S"}, {"_provider", std::move(sound)}}}}}}}};
}

class AudioConfigTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
    }
};

struct MergeCase {
    const char* what;
    nlohmann::json sound;
    nlohmann::json category;
    std::string defaultMixer;
    float volume;
    std::string mixer;
    bool loop;
};

TEST_F(AudioConfigTest, ASoundsSettingsMergeWithItsCategorysAndTheDefaultMixer) {
    // The sound's volume is an offset on the category's, held between 0 and 1: 0.9 + 0.3 = 1.2
    // gives 1, 0.9 - 0.3 gives 0.6 and 0.2 - 0.5 = -0.3 gives 0. The mixer group is the first
    // non-empty one of sound, category and configuration, and loop holds if either the sound or
    // the category sets it.
    const MergeCase cases[] = {
        {"offset added, clamped", Provider(0.3f, true), Provider(0.9f, true), "", 1.0f, "", false},
        {"offset taken away", Provider(0.3f, false), Provider(0.9f, true), "", 0.6f, "", false},
        {"below zero clamps", Provider(0.5f, false), Provider(0.2f, true), "", 0.0f, "", false},
        {"the sound's mixer group wins", Provider(0, true, -1, "Own"), Provider(1, true, -1, "Cat"), "Def", 1.0f, "Own", false},
        {"then the category's", Provider(0, true), Provider(1, true, -1, "Cat"), "Def", 1.0f, "Cat", false},
        {"then the configuration's", Provider(0, true), Provider(1, true), "Def", 1.0f, "Def", false},
        {"loop on the category loops every sound", Provider(0, true), Provider(1, true, -1, "", true), "", 1.0f, "", true},
        {"loop on the sound", Provider(0, true, -1, "", true), Provider(1, true), "", 1.0f, "", true},
    };
    for (const auto& c : cases) {
        auto config = Read(OneSound(c.sound, c.category, c.defaultMixer));
        AudioConfigsCache cache(config.Categories(), config.DefaultProvider());
        auto properties = cache.PropertiesForSound("Row.S");
        ASSERT_TRUE(properties.Merged) << c.what;
        EXPECT_NEAR(properties.Merged->Volume(), c.volume, 1e-6f) << c.what;
        EXPECT_EQ(properties.Merged->MixerGroup(), c.mixer) << c.what;
        EXPECT_EQ(properties.Merged->Loop(), c.loop) << c.what;
        // True even where the sound took volume away, since the merged volume is a final level and
        // no longer an offset.
        EXPECT_TRUE(properties.Merged->isPositive()) << c.what;
    }
}

TEST_F(AudioConfigTest, ASoundsOwnFadeWinsOnlyWhenAboveMinusOne) {
    struct FadeCase {
        float sound;
        float category;
        float expected;
    };
    // 0 is a value of its own and overrides 0.5, while -1 and the lower -3 fall back to the
    // category. With -1 on both levels the answer stays -1.
    for (auto c : {FadeCase{-1, 0.5f, 0.5f}, FadeCase{0, 0.5f, 0}, FadeCase{0.2f, 0.5f, 0.2f}, FadeCase{-3, 0.5f, 0.5f},
                   FadeCase{-1, -1, -1}}) {
        auto config = Read(OneSound(Provider(0, true, c.sound), Provider(1, true, c.category)));
        AudioConfigsCache cache(config.Categories(), config.DefaultProvider());
        EXPECT_FLOAT_EQ(cache.FadeInForSound("Row.S"), c.expected) << c.sound << " over " << c.category;
        // For 0.2 over 0.5, FadeInForSound gives 0.2 but the merged settings still say 0.5, so
        // code that wants the sound's own fade has to ask FadeInForSound.
        EXPECT_FLOAT_EQ(cache.PropertiesForSound("Row.S").Merged->FadeInTime(), c.category)
            << "merged settings carry the category's fade";
    }
}

TEST_F(AudioConfigTest, LookupsByKeyCategoryAndType) {
    auto config = Read({{"_categories",
                         {{{"_categoryName", "M"}, {"_soundType", "Music"}, {"_soundPropertyContainers", {{{"_name", "a"}}}}},
                          {{"_categoryName", "S"},
                           {"_soundType", "Sound"},
                           {"_soundPropertyContainers", {{{"_name", "b"}}, {{"_name", "c"}}}}}}}});
    AudioConfigsCache cache(config.Categories(), config.DefaultProvider());
    EXPECT_EQ(cache.SoundsByCategory("S"), (std::vector<std::string>{"S.b", "S.c"}));
    EXPECT_EQ(cache.CategoryForSound("S.c")->Category(), "S");
    // Misses differ by lookup: an unknown sound gives null, an unknown category name throws, and a
    // type without categories gives a null list, which callers have to test before dereferencing.
    EXPECT_EQ(cache.CategoryForSound("S.z"), nullptr);
    EXPECT_EQ(cache.PropertiesForSound("S.z").Entry, nullptr);
    EXPECT_EQ(*cache.GetCategoriesByType(AudioType::Music), std::vector<std::string>{"M"});
    EXPECT_THROW(cache.SoundsByCategory("Q"), std::out_of_range);

    auto musicOnly = Read({{"_categories", {{{"_categoryName", "M"}, {"_soundType", "Music"}}}}});
    AudioConfigsCache noSounds(musicOnly.Categories(), musicOnly.DefaultProvider());
    EXPECT_EQ(noSounds.GetCategoriesByType(AudioType::Sound), nullptr);
}

TEST_F(AudioConfigTest, DuplicateCategoryNamesOrSoundKeysAreRefused) {
    auto twoCategories = Read({{"_categories", {{{"_categoryName", "A"}}, {{"_categoryName", "A"}}}}});
    // Reading accepts the duplicate; it is the cache's constructor that throws.
    EXPECT_THROW(AudioConfigsCache(twoCategories.Categories(), {}), std::invalid_argument);
    auto twoSounds = Read({{"_categories",
                            {{{"_categoryName", "A"}, {"_soundPropertyContainers", {{{"_name", "x"}}, {{"_name", "x"}}}}}}}});
    EXPECT_THROW(AudioConfigsCache(twoSounds.Categories(), {}), std::invalid_argument);
}

// Value order is First, Second, Added, which differs from the order of declaration, so the test
// can tell which one the reload follows.
enum class ReloadedSounds { First = 0, Added = 2, Second = 1 };

TEST_F(AudioConfigTest, ReloadingCategoriesFollowsTheEnumerationsAndKeepsExistingSettings) {
    Describe<ReloadedSounds>("ReloadedSounds")
        .Value(ReloadedSounds::First, "First")
        .Value(ReloadedSounds::Added, "Added")
        .Value(ReloadedSounds::Second, "Second")
        .Attributes(AudioCategoryContainerAttribute(AudioType::Sound, true));
    // The stored type Music contradicts the enumeration's Sound, which shows whose value survives.
    // "Gone" has no member and "NoEnumeration" no enumeration, so the reload has to drop both.
    auto config = Read({{"_categories",
                         {{{"_categoryName", "ReloadedSounds"},
                           {"_soundType", "Music"},
                           {"_maxPoolSize", 3},
                           {"_soundPropertyContainers",
                            {{{"_name", "Second"}, {"_sound", "kept.wav"}, {"_playOneShot", true}},
                             {{"_name", "Gone"}}}}},
                          {{"_categoryName", "NoEnumeration"}}}}});
    config.ReloadCategories();
    const CategorySettings* reloaded = nullptr;
    for (const auto& category : config.Categories()) {
        EXPECT_NE(category.Category(), "NoEnumeration");
        if (category.Category() == "ReloadedSounds") reloaded = &category;
    }
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->SoundType(), AudioType::Music) << "an existing category keeps its type";
    EXPECT_EQ(reloaded->MaxPoolSize(), 3);
    const auto& sounds = reloaded->SoundPropertyContainers();
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0].Name(), "First");
    EXPECT_EQ(sounds[1].Name(), "Second") << "members in the order of their values";
    EXPECT_EQ(sounds[1].SoundKey(), "kept.wav");
    EXPECT_TRUE(sounds[1].PlayOneShot());
    EXPECT_EQ(sounds[2].Name(), "Added");
    EXPECT_EQ(sounds[2].SoundKey(), "") << "a new member gets the defaults";

    for (const auto& category : config.Categories())
        if (category.Category() == "CommonSounds") {
            EXPECT_EQ(category.SoundType(), AudioType::Sound) << "from its marker";
        }
}

TEST_F(AudioConfigTest, AMissingOrUnreadableClipIsLoggedWithItsKeyAndTheRestLoads) {
    testing::TempDir dir;
    AssetCatalog catalog({dir.Path()});
    AddAudioClipImporters(catalog);
    std::ofstream(dir.Path() / "broken.wav") << "not a sound";
    catalog.AddText("Audio/AudioConfig.json",
                    nlohmann::json{{"_categories",
                                    {{{"_categoryName", "Row"},
                                      {"_soundPropertyContainers",
                                       {{{"_name", "Missing"}, {"_sound", "none.wav"}},
                                        {{"_name", "Broken"}, {"_sound", "broken.wav"}}}}}}}}
                        .dump());
    LogCapture log;
    auto config = AudioConfig::Load(catalog);
    ASSERT_EQ(config->Categories().size(), 1u);
    EXPECT_TRUE(log.Entries().empty()) << "the clips are not read until asked for";
    config->EnsureClipsLoaded();
    // The second call adds no errors: two are expected in all, one per clip, in the order of the
    // sounds.
    config->EnsureClipsLoaded();
    EXPECT_EQ(config->Categories()[0].SoundPropertyContainers()[0].Sound(), nullptr);
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries()) errors.push_back(entry.Message);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Row.Missing"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Row.Broken"), std::string::npos) << errors[1];

    catalog.AddText("Audio/Bad.json", "{ not json");
    auto bad = AudioConfig::Load(catalog, "Audio/Bad.json");
    EXPECT_TRUE(bad->Categories().empty()) << "bad JSON leaves an empty configuration";
}

}  // namespace
}  // namespace landrix
