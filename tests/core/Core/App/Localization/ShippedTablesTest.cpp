/*
 * Checks that the shipped string tables hold the localization keys that code and content use. The
 * first two tests run the key scanner on short samples to pin down what it counts as a key and
 * what it reports as unresolved. The last one scans the project tree and looks up each key it
 * found in each locale's table. That lookup is only as good as the scan, so a key that cannot be
 * followed is a failure in itself.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/LocalizationKeyScanner.h"

namespace landrix {
namespace {

using testing::LocalizationKeyScanner;

// Drops the places of use and keeps the names, so the result can be compared with a plain set.
std::set<std::string> KeysOf(const LocalizationKeyScanner& scanner) {
    std::set<std::string> keys;
    for (const auto& [key, uses] : scanner.Keys()) keys.insert(key);
    return keys;
}

struct ScanCase {
    const char* code;
    std::set<std::string> keys;
    std::size_t unresolved;
};

TEST(LocalizationKeyScanner, RecognisesEveryWayAKeyReachesTheLocalizer) {
    // The samples are text for the scanner and are never compiled, so they may use names that
    // exist nowhere.
    const ScanCase cases[] = {
        {R"(_localizer.Translate("plain_key", {});)", {"plain_key"}, 0},
        {R"(Localizer->TryTranslate("try.key", text, {1});)", {"try.key"}, 0},
        {R"(auto t = TableLocalizer::GetLocalText("static_key", {}); co_await TranslateAsync("async_key", {});)",
         {"static_key", "async_key"},
         0},
        {R"(static constexpr const char* TitleKey = "title_key"; void F() { Translate(TitleKey, {}); })",
         {"title_key"},
         0},
        {R"(std::string _label{"braced_key"}; label.SetText(localizer.Translate(_label));)", {"braced_key"}, 0},
        // Content members, named with or without the field's underscore.
        {R"(_localizer.Translate(_config.HintTextId, {});)", {"content_single", "content_multi"}, 0},
        {R"(_localizer.HasTranslate(_titleKey);)", {"content_title"}, 0},
        // Not key uses: durations, declarations, other classes' Translate, comments.
        {R"(_localizer.Translate(remaining, true); text = localizer.Translate(seconds, isShort);)", {}, 0},
        {R"(std::string Translate(std::string_view key, const std::vector<FormatArg>& args) const override;)", {}, 0},
        {R"(auto m = Matrix4x4::Translate(Vec3(1, 2, 3)); // Translate("commented_key")
            /* Translate("block_commented") */)",
         {},
         0},
        // A key the scanner cannot follow is reported, not dropped.
        {R"(_localizer.Translate(MakeKey(level), {});)", {}, 1},
        {R"(_localizer.Translate(unknownName, {});)", {}, 1},
    };
    for (const auto& c : cases) {
        // Each case gets its own scanner, so keys found in one sample cannot leak into the next.
        LocalizationKeyScanner scanner;
        // The same content is added for each case, yet its keys count only when the code names
        // their member: HintTextId brings in both strings of its array, and _titleKey finds the
        // nested titleKey. The plain_key case expects nothing from it.
        scanner.AddContent("content.json", R"({"HintTextId": ["content_single", "content_multi"],
                                               "Nested": {"titleKey": "content_title"}})");
        scanner.AddSource("Scripts/Sample.cpp", c.code);
        EXPECT_EQ(KeysOf(scanner), c.keys) << c.code;
        EXPECT_EQ(scanner.Unresolved().size(), c.unresolved) << c.code;
    }
}

TEST(LocalizationKeyScanner, TheLocalizerOwnFolderOnlyContributesItsKeyConstants) {
    LocalizationKeyScanner scanner;
    // The path places the sample in the localizer's folder. There DayKey counts and Table does
    // not, and the call that passes on its key parameter is not reported as unresolved.
    scanner.AddSource("core/Core/App/Localization/Service.h",
                      R"(static constexpr const char* DayKey = "day_key"; const char* Table = "Table";
                         std::string Translate(key, args) { return Tables().GetLocalizedString(Table, key, args); })");
    EXPECT_EQ(KeysOf(scanner), std::set<std::string>{"day_key"});
    EXPECT_TRUE(scanner.Unresolved().empty());
}

// Returns all keys of one table and also adds those with an empty text to emptyEntries, so such a
// key is reported as empty and not as missing. The set is only added to, so the caller passes a
// new one per locale. A file that cannot be opened makes the parser throw, which fails the test.
std::set<std::string> TableKeys(const std::filesystem::path& file, std::set<std::string>& emptyEntries) {
    std::ifstream in(file);
    const auto table = nlohmann::json::parse(in);
    std::set<std::string> keys;
    for (const auto& [key, text] : table.items()) {
        keys.insert(key);
        if (text.get<std::string>().empty()) emptyEntries.insert(key);
    }
    return keys;
}

TEST(ShippedStringTables, HoldEveryKeyTheCodeAndContentUseInEveryLocale) {
    const std::filesystem::path assets = LANDRIX_TEST_ASSETS_DIR;
    LocalizationKeyScanner scanner;
    // The folder names are relative to the parent of the assets directory, so the test depends on
    // the project's layout around it.
    scanner.AddTree(assets.parent_path(), {"core", "Scripts", "Artworks", "app"}, "assets", "assets/Localization");
    for (const auto& use : scanner.Unresolved()) {
        // A non-fatal failure, so one run lists all the unresolved uses and still goes on to the
        // tables.
        ADD_FAILURE() << use.Where << ": the key '" << use.Argument
                      << "' cannot be followed: pass a literal, a named constant or a content member";
    }
    const auto used = scanner.Keys();

    std::ifstream localesFile(assets / "Localization/Locales.json");
    const auto locales = nlohmann::json::parse(localesFile);
    std::set<std::string> firstLocaleKeys;
    for (const auto& locale : locales.at("Locales")) {
        const std::string code = locale.at("Code");
        std::set<std::string> empty;
        const auto keys = TableKeys(assets / "Localization/GlobalLocalization" / (code + ".json"), empty);
        for (const auto& [key, uses] : used) {
            // An empty key names no entry, so there is nothing to look up.
            if (key.empty()) continue;
            EXPECT_TRUE(keys.count(key)) << "'" << key << "' is missing from " << code << ", used at "
                                         << *uses.begin();
            EXPECT_FALSE(empty.count(key)) << "'" << key << "' is empty in " << code;
        }
        // Every locale translates the same keys, also those of screens still to come.
        if (firstLocaleKeys.empty()) firstLocaleKeys = keys;
        // The comparison works both ways: a locale fails for an extra key as well as for a missing
        // one, even if no code uses that key. The first locale is the yardstick and is compared
        // with itself.
        EXPECT_EQ(keys, firstLocaleKeys) << code;
    }
    EXPECT_EQ(locales.at("Default"), "ru");
}

}  // namespace
}  // namespace landrix
