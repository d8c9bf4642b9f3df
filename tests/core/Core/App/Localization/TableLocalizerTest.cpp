/*
 * Tests the table localizer and what surrounds it: duration texts, key lookup, unit letters,
 * labels that follow the locale and a component that selects one. The localizer is never handed
 * the string tables, so the fixture has to create them before the first lookup. Keys resolve
 * without loading the service, but the translated unit letters arrive only after Load and a frame.
 * Locale changes go through the tables, and the tests then read what the localizer and the labels
 * show.
 */
#include "core/Core/App/Localization/TableLocalizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Localization/LocaleSelector.h"
#include "core/Core/App/Localization/LocalizedText.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/StringTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

using testing::ManualLoop;

// The localizer over two in-memory locales, Russian by default.
struct LocalizerFixture {
    // Members are destroyed in reverse order, so the localizer and the config go first, then the
    // tables, and only after them the catalog they were built over.
    ManualLoop loop;
    SceneManager scenes;
    AssetCatalog catalog;
    std::unique_ptr<StringTables> tables;
    ConfigService config;
    TableLocalizer localizer;

    LocalizerFixture() {
        catalog.AddText("Localization/Locales.json", R"({"Default": "ru", "Locales": [
                            {"Code": "ru", "Name": "Русский"}, {"Code": "en", "Name": "English"}]})");
        // "lines" has two fields, which lets a test pass too few arguments, and "empty" is a key
        // that exists without a text.
        catalog.AddText("Localization/GlobalLocalization/ru.json",
                        R"({"title": "Настройки", "lines": "{0} линии за {1} с", "empty": "",
                            "day_short_title": "д", "hour_short_title": "ч",
                            "minute_short_title": "м", "second_short_title": "с"})");
        catalog.AddText("Localization/GlobalLocalization/en.json",
                        R"({"title": "Settings", "lines": "{0} lines in {1} s",
                            "day_short_title": "D", "hour_short_title": "H",
                            "minute_short_title": "M", "second_short_title": "S"})");
        tables = std::make_unique<StringTables>(catalog);
        scenes.CreateScene("Test");
    }

    // Both services get the full list of dependencies before either starts loading, and the config
    // is loaded ahead of the localizer. The tasks are not awaited; a test runs frames for whatever
    // is still pending.
    void Load() {
        config.CollectDependencies({&config, &localizer});
        localizer.CollectDependencies({&config, &localizer});
        config.Load().Forget();
        localizer.Load().Forget();
    }
};

struct DurationCase {
    double seconds;
    const char* clock;
    const char* longForm;
};

TEST(TableLocalizer, FormatsDurationsInTheClockAndTheLongForm) {
    LocalizerFixture f;
    // The clock form shows hours and days only when needed: 65 gives "01:05" and 90000, a day and
    // an hour, gives "1:01:00:00". The long form keeps the two largest units and a trailing space,
    // so 3661 gives "1h 1m " and loses its last second. Negative time counts as zero. The letters
    // are the built-in ones, because the service is not loaded here.
    const DurationCase cases[] = {
        {0, "00:00", "0m 0s "},
        {59, "00:59", "0m 59s "},
        {65, "01:05", "1m 5s "},
        {3661, "01:01:01", "1h 1m "},
        {36000, "10:00:00", "10h 0m "},
        {86400 + 5 * 3600, "1:05:00:00", "1d 5h "},
        {90000, "1:01:00:00", "1d 1h "},
        // Days keep their hours, so one day and five minutes is not an hour and five minutes.
        {86400 + 5 * 60 + 7, "1:00:05:07", "1d 0h "},
        {3 * 86400 + 59.4, "3:00:00:59", "3d 0h "},
        {-5, "00:00", "0m 0s "},
    };
    for (const auto& c : cases) {
        const TimeSpan time = TimeSpan::FromSeconds(c.seconds);
        EXPECT_EQ(f.localizer.Translate(time, true), c.clock) << c.seconds << " s";
        EXPECT_EQ(f.localizer.Translate(time, false), c.longForm) << c.seconds << " s";
        // The overload taking seconds must agree with the TimeSpan one. For the largest case,
        // 259259.4, a float is off by less than 0.01 s, which vanishes with the dropped fraction.
        EXPECT_EQ(f.localizer.Translate(static_cast<float>(c.seconds), true), c.clock) << c.seconds << " s";
    }
    // Seconds go to the nearest millisecond before the fraction is dropped.
    EXPECT_EQ(f.localizer.Translate(59.9996f, true), "01:00");
    // 59.9994 becomes 59.999 and is cut to 59, while 59.9996 above becomes 60.000 and carries into
    // the minute.
    EXPECT_EQ(f.localizer.Translate(59.9994f, true), "00:59");
}

TEST(TableLocalizer, TranslatesKeysWithArgumentsInTheSelectedLocale) {
    LocalizerFixture f;
    EXPECT_EQ(f.localizer.Translate("title"), "Настройки");
    EXPECT_EQ(f.localizer.Translate("lines", {3, 1.5}), "3 линии за 1.5 с");
    // The static form needs no instance and reads the same tables; an argument may be a number or
    // a text.
    EXPECT_EQ(TableLocalizer::GetLocalText("lines", {2, "ten"}), "2 линии за ten с");
    EXPECT_TRUE(f.localizer.HasTranslate("title"));
    EXPECT_FALSE(f.localizer.HasTranslate("no_such_key"));

    f.tables->SelectLocale("en");
    EXPECT_EQ(f.localizer.Translate("title"), "Settings");
    // The asynchronous form waits for the tables' own initialization.
    auto later = f.localizer.TranslateAsync("lines", {4, 2});
    // The plain call above answered at once, but the asynchronous one stays pending until a frame
    // has run.
    EXPECT_FALSE(later.IsCompleted());
    f.loop.Frame();
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_EQ(later.GetResult(), "4 lines in 2 s");
}

TEST(TableLocalizer, TryTranslateTellsMissingEmptyAndFailingKeysApart) {
    LocalizerFixture f;
    // Starts with a text so that the check for a missing key can show it being cleared.
    std::string result = "old";
    EXPECT_TRUE(f.localizer.TryTranslate("title", result, {}));
    EXPECT_EQ(result, "Настройки");

    EXPECT_FALSE(f.localizer.TryTranslate("no_such_key", result, {}));
    EXPECT_EQ(result, "");
    // A key that exists with an empty text counts as not translated, just like a missing one.
    EXPECT_FALSE(f.localizer.TryTranslate("empty", result, {}));

    // Two fields and one argument: the tables fail, the key stands in.
    EXPECT_FALSE(f.localizer.TryTranslate("lines", result, {1}));
    EXPECT_EQ(result, "lines");
    // Translate lets the same failure out as an exception, so a caller whose arguments might not
    // fit the text needs TryTranslate.
    EXPECT_THROW(f.localizer.Translate("lines", {1}), std::runtime_error);
}

TEST(TableLocalizer, UnitLettersFollowTheLocaleOnceTheServiceIsReady) {
    LocalizerFixture f;
    const auto hourAndMinute = TimeSpan::FromSeconds(3661);
    f.Load();
    // The letters wait for Ready, which comes after the initialization that started them.
    EXPECT_EQ(f.localizer.State(), ServiceState::Ready);
    EXPECT_EQ(f.localizer.Translate(hourAndMinute, false), "1h 1m ");
    // The state is already Ready, yet the built-in letters are used until this frame lets the
    // translated ones arrive.
    f.loop.Frame();
    EXPECT_EQ(f.localizer.Translate(hourAndMinute, false), "1ч 1м ");
    EXPECT_EQ(f.localizer.Translate(TimeSpan::FromSeconds(90000), false), "1д 1ч ");

    // Once the letters are in place, a switch of locale replaces them immediately, with no frame
    // in between.
    f.tables->SelectLocale("en");
    EXPECT_EQ(f.localizer.Translate(hourAndMinute, false), "1H 1M ");
    EXPECT_EQ(f.localizer.Translate(TimeSpan::FromSeconds(65), false), "1M 5S ");

    // Once terminated it no longer follows the locale.
    f.localizer.Dispose();
    EXPECT_EQ(f.localizer.State(), ServiceState::Disabled);
    f.tables->SelectLocale("ru");
    f.loop.Frames(2);
    // The Russian locale is selected again, but the letters stay as they were at Dispose; the two
    // frames leave room for a late update to show itself.
    EXPECT_EQ(f.localizer.Translate(hourAndMinute, false), "1H 1M ");
}

TEST(LocalizedText, ALocaleSwitchRefreshesEveryEnabledTextOnce) {
    LocalizerFixture f;
    std::vector<Text*> texts;
    std::vector<LocalizedText*> localized;
    for (int i = 0; i < 3; ++i) {
        auto& object = GameObject::Create("Label");
        texts.push_back(&object.AddComponent<Text>());
        localized.push_back(&object.AddComponent<LocalizedText>());
        localized.back()->SetText(texts.back());
        // Binding a string fills the label immediately: the checks below read the texts without
        // running a frame.
        localized.back()->SetLocalizedString(TableLocalizer::GetLocalizedString("title"));
    }
    auto withArguments = TableLocalizer::GetLocalizedString("lines");
    withArguments.SetArguments({2, 3});
    // Replaces the plain "title" bound in the loop. The arguments stay with the binding, so the
    // switch to English gives "2 lines in 3 s".
    localized[2]->SetLocalizedString(withArguments);
    EXPECT_EQ(texts[0]->GetText(), "Настройки");
    EXPECT_EQ(texts[2]->GetText(), "2 линии за 3 с");

    // Rebinding and re-enabling keep one subscription per enabled text.
    localized[1]->SetLocalizedString(TableLocalizer::GetLocalizedString("title"));
    localized[1]->GetGameObject().SetActive(false);
    localized[1]->GetGameObject().SetActive(true);
    localized[0]->SetEnabled(false);
    // Labels 1 and 2 are enabled and label 0 is not, hence two; a subscription left behind by the
    // rebinding or the toggling would raise the count.
    EXPECT_EQ(f.tables->LocaleChanged().SubscriberCount(), 2u);

    f.tables->SelectLocale("en");
    // The disabled label keeps its Russian text because it no longer hears of the change.
    EXPECT_EQ(texts[0]->GetText(), "Настройки");
    EXPECT_EQ(texts[1]->GetText(), "Settings");
    EXPECT_EQ(texts[2]->GetText(), "2 lines in 3 s");

    // A text enabled again shows the locale of the moment.
    localized[0]->SetEnabled(true);
    EXPECT_EQ(texts[0]->GetText(), "Settings");
}

TEST(LocaleSelector, SelectsItsLocaleOnceTheTablesAreReadyAndIgnoresUnknownCodes) {
    LocalizerFixture f;
    auto& selector = GameObject::Create("Locale").AddComponent<LocaleSelector>();
    // Set after the component was added but before the first frame, which is early enough because
    // the selection waits for the tables.
    selector._localName = "en";
    EXPECT_FALSE(f.tables->IsInitialized());
    f.loop.Frames(2);
    EXPECT_EQ(f.tables->SelectedLocale(), "en");

    // The locale list has only "ru" and "en", so this request leaves the selection as it is and
    // does not fall back to the default.
    LocaleSelector::SetLocale("de");
    EXPECT_EQ(f.tables->SelectedLocale(), "en");
}

}  // namespace
}  // namespace landrix
