/*
 * Tests localized text lookup over a catalog that holds a locale list and one JSON table per
 * locale. Initialization reads the list and selects a locale, either on a later frame or at once
 * when a lookup needs it; afterwards lookups use the selected locale's table and fill in
 * positional arguments. Selecting another locale notifies subscribers. Bad or absent content is
 * logged and treated as missing, which most failure tests check through a log capture. The last
 * test runs the same lookups on the shipped asset files.
 */
#include "engine/assets/StringTables.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

using testing::ManualLoop;

// Also the folder name in the catalog keys, as in Localization/GlobalLocalization/ru.json.
constexpr const char* Table = "GlobalLocalization";

// Two locales, Russian first by default, in an in-memory catalog.
struct TablesFixture {
    // Tests declare their tables after the fixture, so loop and catalog outlive them.
    ManualLoop loop;
    AssetCatalog catalog;

    // Only the list can be replaced. The ru and en tables are registered whatever it says, so a
    // locale listed without a table is easy to set up.
    explicit TablesFixture(const std::string& list = R"({"Default": "ru", "Locales": [
                               {"Code": "ru", "Name": "Русский"}, {"Code": "en", "Name": "English"}]})") {
        catalog.AddText("Localization/Locales.json", list);
        catalog.AddText("Localization/GlobalLocalization/ru.json",
                        R"({"settings_popup_title": "Настройки", "splash.version": "Версия {0}",
                            "combo": "{0} линии за {1:.1f} с", "braces": "{0} {{literal}}"})");
        // Has no combo or braces entries, so the formatting tests depend on Russian being
        // selected.
        catalog.AddText("Localization/GlobalLocalization/en.json",
                        R"({"settings_popup_title": "Settings", "splash.version": "Version {0}"})");
    }
};

TEST(StringTables, SelectsTheDefaultLocaleOnceInitializedOnALaterFrame) {
    TablesFixture f;
    StringTables tables(f.catalog);
    std::vector<std::string> changes;
    // Subscribed before the frame, because choosing the first locale counts as a change and is
    // announced.
    auto changed = tables.LocaleChanged().Subscribe([&](const std::string& code) { changes.push_back(code); });
    auto initialization = tables.InitializationOperation();
    EXPECT_FALSE(tables.IsInitialized());
    EXPECT_FALSE(initialization.IsCompleted());

    f.loop.Frame();

    EXPECT_TRUE(initialization.IsCompleted());
    EXPECT_EQ(changes, std::vector<std::string>{"ru"});
    EXPECT_EQ(tables.SelectedLocale(), "ru");
    ASSERT_EQ(tables.AvailableLocales().size(), 2u);
    // Locales keep the order of the list, so index 1 is English.
    EXPECT_EQ(tables.AvailableLocales()[1].Name, "English");
    EXPECT_EQ(tables.GetLocalizedString(Table, "settings_popup_title"), "Настройки");
}

TEST(StringTables, ALookupBeforeInitializationReadsTheLocalesAtOnce) {
    TablesFixture f;
    StringTables tables(f.catalog);
    int changes = 0;
    auto changed = tables.LocaleChanged().Subscribe([&](const std::string&) { ++changes; });
    // This lookup completes initialization on the spot, without a frame.
    EXPECT_EQ(tables.GetLocalizedString(Table, "settings_popup_title"), "Настройки");
    EXPECT_TRUE(tables.IsInitialized());
    // Gives the initialization already scheduled for a later frame time to run. It must find the
    // work done and not announce the locale again, so changes stays at 1.
    f.loop.Frames(2);
    EXPECT_TRUE(tables.InitializationOperation().IsCompleted());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tables.SelectedLocale(), "ru");
}

TEST(StringTables, SwitchingTheLocaleChangesLookupsAndNotifiesOnce) {
    TablesFixture f;
    StringTables tables(f.catalog);
    // Initialization finishes before the subscription, which keeps its own ru notification out of
    // the recorded changes.
    f.loop.Frame();
    std::vector<std::string> changes;
    auto changed = tables.LocaleChanged().Subscribe([&](const std::string& code) {
        // Looking up a text inside the handler shows that the new locale is already in effect when
        // subscribers are told: en arrives together with Settings.
        changes.push_back(code + ":" + tables.GetLocalizedString(Table, "settings_popup_title"));
    });

    EXPECT_TRUE(tables.SelectLocale("en"));
    EXPECT_EQ(tables.GetLocalizedString(Table, "splash.version", {"1.4.2"}), "Version 1.4.2");
    EXPECT_TRUE(tables.SelectLocale("en"));  // already selected: no notification
    // An unlisted or empty code is refused and leaves the current selection alone.
    EXPECT_FALSE(tables.SelectLocale("de"));
    EXPECT_FALSE(tables.SelectLocale(""));
    EXPECT_EQ(tables.SelectedLocale(), "en");
    EXPECT_TRUE(tables.SelectLocale("ru"));

    EXPECT_EQ(changes, (std::vector<std::string>{"en:Settings", "ru:Настройки"}));
}

TEST(StringTables, AMissingEntryIsReportedOnceAndReadsAsTheMissingText) {
    TablesFixture f;
    StringTables tables(f.catalog);
    LogCapture log;
    EXPECT_FALSE(tables.HasEntry(Table, "settings_popup_music"));
    EXPECT_EQ(tables.GetLocalizedString(Table, "settings_popup_music"), "");
    // Given a value beforehand, to show that a failed lookup does not write to its output.
    std::string result = "untouched";
    EXPECT_FALSE(tables.TryGetLocalizedString(Table, "settings_popup_music", result));
    EXPECT_EQ(result, "untouched");
    tables.SetMissingTranslationText("?");
    // The replacement text is returned as it is; the argument has no field to fill.
    EXPECT_EQ(tables.GetLocalizedString(Table, "settings_popup_music", {1}), "?");
    // Four queries for the same absent key, including HasEntry, produce a single warning.
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "settings_popup_music"));

    EXPECT_TRUE(tables.TryGetLocalizedString(Table, "splash.version", result, {"2.0"}));
    EXPECT_EQ(result, "Версия 2.0");
    EXPECT_TRUE(tables.HasEntry(Table, "splash.version"));
    EXPECT_FALSE(tables.HasEntry("OtherTable", "splash.version"));
}

TEST(StringTables, PutsArgumentsIntoTheirPositionalFields) {
    TablesFixture f;
    StringTables tables(f.catalog);
    // 1.25 is exact in binary and lies halfway between 1.2 and 1.3; rounding ties to even gives
    // 1.2. The decimal point stays a point in the Russian text.
    EXPECT_EQ(tables.GetLocalizedString(Table, "combo", {3, 1.25}), "3 линии за 1.2 с");
    // Formatting also turns doubled braces into single ones.
    EXPECT_EQ(tables.GetLocalizedString(Table, "braces", {std::string("x")}), "x {literal}");
    EXPECT_EQ(tables.GetLocalizedString(Table, "braces"), "{0} {{literal}}");  // no arguments: as written
    // The text has a field {1} but gets one argument. That throws and is not treated as a missing
    // entry.
    EXPECT_THROW((void)tables.GetLocalizedString(Table, "combo", {3}), std::runtime_error);
    std::string result;
    // The Try form throws here too; its false result is kept for entries that are absent.
    EXPECT_THROW((void)tables.TryGetLocalizedString(Table, "combo", result, {3}), std::runtime_error);
}

TEST(StringTables, AnAsynchronousLookupWaitsForInitialization) {
    TablesFixture f;
    StringTables tables(f.catalog);
    auto lookup = tables.GetLocalizedStringAsync(Table, "splash.version", {"0.1.0"});
    EXPECT_FALSE(lookup.IsCompleted());
    f.loop.Frame();
    ASSERT_TRUE(lookup.IsCompleted());
    EXPECT_EQ(lookup.GetResult(), "Версия 0.1.0");
    // After initialization the asynchronous lookup is complete on return, with no frame needed.
    EXPECT_TRUE(tables.GetLocalizedStringAsync(Table, "settings_popup_title").IsCompleted());
}

TEST(StringTables, BadContentIsLoggedAndReadsAsMissing) {
    // One kind of bad content with its expected outcome; expectedLocale is empty when the list
    // yields no usable locale.
    struct Case {
        std::string name;
        std::string list;
        std::string ruTable;
        std::string expectedLocale;
        LogType logged;
    };
    // Faults in the list decide the locale: an unusable list selects none, and an unlisted default
    // falls back to the listed ru. Faults in a table leave the locale selected and cost only the
    // entries.
    const std::vector<Case> cases = {
        {"list not JSON", "{", "{}", "", LogType::Error},
        {"list not an object", "[]", "{}", "", LogType::Error},
        {"locale without code", R"({"Locales": [{"Name": "x"}]})", "{}", "", LogType::Error},
        {"default not listed", R"({"Default": "de", "Locales": [{"Code": "ru"}]})", "{}", "ru", LogType::Warning},
        {"table not JSON", R"({"Default": "ru", "Locales": [{"Code": "ru"}]})", "{\"a\":", "ru", LogType::Error},
        {"table not an object", R"({"Default": "ru", "Locales": [{"Code": "ru"}]})", "[\"a\"]", "ru", LogType::Error},
        {"entry not a text", R"({"Default": "ru", "Locales": [{"Code": "ru"}]})", R"({"a": 5})", "ru",
         LogType::Warning},
    };
    for (const auto& c : cases) {
        ManualLoop loop;
        AssetCatalog catalog;
        catalog.AddText("Localization/Locales.json", c.list);
        catalog.AddText("Localization/GlobalLocalization/ru.json", c.ruTable);
        StringTables tables(catalog);
        // Capturing after construction loses nothing, because the content is read by the lookup
        // below.
        LogCapture log;
        EXPECT_EQ(tables.GetLocalizedString(Table, "a"), "") << c.name;
        EXPECT_EQ(tables.SelectedLocale(), c.expectedLocale) << c.name;
        // At least one, since a single lookup may log more than one problem.
        EXPECT_GE(log.Count(c.logged), 1u) << c.name;
    }
}

TEST(StringTables, WithoutALocaleListNoLocaleIsAvailable) {
    ManualLoop loop;
    AssetCatalog catalog;
    LogCapture log;
    StringTables tables(catalog);
    loop.Frame();
    // Initialization completes even when the list cannot be loaded, so code waiting for it is not
    // left hanging.
    EXPECT_TRUE(tables.InitializationOperation().IsCompleted());
    EXPECT_TRUE(tables.AvailableLocales().empty());
    EXPECT_EQ(tables.SelectedLocale(), "");
    EXPECT_FALSE(tables.SelectLocale("ru"));
    EXPECT_FALSE(tables.HasEntry(Table, "settings_popup_title"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Asset not found: Localization/Locales.json"));
}

TEST(StringTables, ALocaleWithoutTheTableHasNoEntries) {
    // No table is registered for de, yet the locale can still be selected; the missing table shows
    // only at lookup. Name is left out of both locales, unlike Code, which is required.
    TablesFixture f(R"({"Default": "ru", "Locales": [{"Code": "ru"}, {"Code": "de"}]})");
    StringTables tables(f.catalog);
    LogCapture log;
    ASSERT_TRUE(tables.SelectLocale("de"));
    EXPECT_FALSE(tables.HasEntry(Table, "settings_popup_title"));
    EXPECT_FALSE(tables.HasEntry(Table, "splash.version"));
    EXPECT_EQ(log.Count(LogType::Warning), 1u);  // the missing table, once
}

TEST(StringTables, TheNewestLiveTablesAreTheMainOnes) {
    TablesFixture f;
    // As with the catalog, this needs every earlier StringTables object in the process to be gone.
    EXPECT_EQ(StringTables::TryMain(), nullptr);
    StringTables outer(f.catalog);
    {
        StringTables inner(f.catalog);
        EXPECT_EQ(&StringTables::Main(), &inner);
    }
    // Destroying inner hands the role back to outer.
    EXPECT_EQ(&StringTables::Main(), &outer);
}

// The shipped tables: Russian by default, English beside it, both with the keys the screens use.
TEST(StringTables, TheShippedTablesHoldTheKeysOfTheSystemScreensInEveryLocale) {
    ManualLoop loop;
    AssetCatalog catalog({LANDRIX_TEST_ASSETS_DIR});
    StringTables tables(catalog);
    loop.Frame();
    EXPECT_EQ(tables.SelectedLocale(), "ru");
    const std::vector<std::string> keys = {
        "settings_popup_title",  "settings_popup_sound",   "settings_popup_music", "settings_popup_vibration",
        "settings_popup_support", "settings_popup_privacy", "settings_popup_terms", "settings_popup_id",
        "settings_popup_version", "splash.user.id",         "splash.version",       "splash.loading.progress",
        "splash.loading.first",  "splash.loading.second",  "splash.loading.third", "splash.loading.fourth",
        "splash.loading.fifth",  "revive.popup.title",     "day_short_title",      "hour_short_title",
        "minute_short_title",    "second_short_title",
    };
    std::vector<std::set<std::string>> keySets;
    for (const auto& locale : tables.AvailableLocales()) {
        // Selecting the locale that is already active also returns true, so the first pass works
        // without a special case.
        ASSERT_TRUE(tables.SelectLocale(locale.Code));
        for (const auto& key : keys) {
            std::string text;
            // One argument is passed for every key. Texts without a field ignore it, while a text
            // that needed a second one would throw and fail the test.
            EXPECT_TRUE(tables.TryGetLocalizedString(Table, key, text, {"1"})) << locale.Code << " " << key;
            EXPECT_FALSE(text.empty()) << locale.Code << " " << key;
        }
        // The file is parsed directly so that all its keys are compared between locales, not just
        // those listed above.
        const auto document = nlohmann::json::parse(
            Files::ReadAllText(std::filesystem::path(LANDRIX_TEST_ASSETS_DIR) / "Localization" / Table /
                               (locale.Code + ".json")));
        std::set<std::string> present;
        for (const auto& [key, value] : document.items()) present.insert(key);
        keySets.push_back(present);
    }
    // Stops the test before the indexing below if a locale was added or is missing.
    ASSERT_EQ(keySets.size(), 2u);
    EXPECT_EQ(keySets[0], keySets[1]);
    // The loop leaves the last listed locale selected, so the English text here relies on English
    // coming last in the shipped list.
    EXPECT_EQ(tables.GetLocalizedString(Table, "settings_popup_version", {"1.4.2(57)"}), "Version 1.4.2(57)");
}

}  // namespace
}  // namespace landrix
