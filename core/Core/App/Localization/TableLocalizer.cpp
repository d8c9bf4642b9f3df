/*
 * Answers translation requests from the one global string table and formats durations with unit
 * letters that are themselves translated. InitializeAsync starts loading the letters and follows
 * locale changes; each change cancels the running update and starts another. The update coroutine
 * uses this after it has been suspended, so both Terminate and the destructor cancel it through
 * _unitLettersUpdate.
 */
#include "core/Core/App/Localization/TableLocalizer.h"

#include <fmt/format.h>

#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Localization/LocalizerTables.h"
#include "engine/assets/StringTables.h"
#include "engine/async/Waits.h"

namespace landrix {
namespace {

StringTables& Tables() { return StringTables::Main(); }

}  // namespace

TableLocalizer::~TableLocalizer() {
    if (_unitLettersUpdate) _unitLettersUpdate->Cancel();
}

void TableLocalizer::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<ConfigService>());
}

bool TableLocalizer::HasTranslate(std::string_view key) const {
    return Tables().HasEntry(LocalizerTables::GlobalLocalizationTableName, key);
}

std::string TableLocalizer::Translate(std::string_view key, const std::vector<FormatArg>& args) const {
    return GetLocalText(key, args);
}

Task<std::string> TableLocalizer::TranslateAsync(std::string key, std::vector<FormatArg> args) const {
    return Tables().GetLocalizedStringAsync(LocalizerTables::GlobalLocalizationTableName, std::move(key),
                                            std::move(args));
}

bool TableLocalizer::TryTranslate(std::string_view key, std::string& result,
                                  const std::vector<FormatArg>& args) const {
    // A lookup that throws gives false with the key as the text. An empty translation also gives
    // false, but leaves result empty.
    try {
        result = Translate(key, args);
        return !result.empty();
    } catch (const std::exception&) {
        result = std::string(key);
        return false;
    }
}

std::string TableLocalizer::Translate(float seconds, bool isShort) const {
    return Translate(TimeSpan::FromSeconds(seconds), isShort);
}

std::string TableLocalizer::Translate(TimeSpan time, bool isShort) const {
    // A countdown past its end reads as 00:00 instead of showing negative parts.
    if (time < TimeSpan::Zero) time = TimeSpan::Zero;
    const int days = time.Days();
    const int hours = time.Hours();
    const int minutes = time.Minutes();
    const int seconds = time.Seconds();
    // Clock form: 90 seconds give "01:30", 3725 seconds give "01:02:05", and 1 day 5 minutes give
    // "1:00:05:00".
    if (isShort) {
        std::string text;
        if (days > 0) text += fmt::format("{0}:", days);
        // With days shown the hours always stand, so 1 day 5 minutes does not read as 1 hour 5 minutes.
        if (days > 0 || hours > 0) text += fmt::format("{0:02}:", hours);
        return text + fmt::format("{0:02}:{1:02}", minutes, seconds);
    }
    // The long form shows two neighbouring units, starting at the largest that is not zero, and
    // drops the rest: 1 day 2 hours 5 minutes keeps only the days and hours. Below one hour it is
    // minutes and seconds, even with 0 minutes. The text ends with a space.
    if (days > 0) return fmt::format("{0}{1} {2}{3} ", days, _dayShort, hours, _hourShort);
    if (hours > 0) return fmt::format("{0}{1} {2}{3} ", hours, _hourShort, minutes, _minuteShort);
    return fmt::format("{0}{1} {2}{3} ", minutes, _minuteShort, seconds, _secondShort);
}

std::string TableLocalizer::GetLocalText(std::string_view key, const std::vector<FormatArg>& args) {
    return Tables().GetLocalizedString(LocalizerTables::GlobalLocalizationTableName, key, args);
}

LocalizedString TableLocalizer::GetLocalizedString(std::string key) {
    return LocalizedString(LocalizerTables::GlobalLocalizationTableName, std::move(key));
}

Task<> TableLocalizer::InitializeAsync() {
    StartUnitLettersUpdate();
    _localeChanged = Tables().LocaleChanged().Subscribe([this](const std::string&) { StartUnitLettersUpdate(); });
    // Completes without waiting for the letters, whose update itself waits for the Ready state.
    return Tasks::CompletedTask();
}

void TableLocalizer::Terminate() {
    // The subscription ends first, so no locale change can start another update after the cancel
    // below.
    _localeChanged.Dispose();
    if (_unitLettersUpdate) _unitLettersUpdate->Cancel();
    _unitLettersUpdate.reset();
    Service::Terminate();
}

void TableLocalizer::StartUnitLettersUpdate() {
    if (_unitLettersUpdate) _unitLettersUpdate->Cancel();
    // Each update needs a source of its own: a cancelled one stays cancelled and would stop the
    // new update at once.
    _unitLettersUpdate = std::make_unique<CancellationTokenSource>();
    UpdateUnitLetters(_unitLettersUpdate->Token()).Forget();
}

Task<> TableLocalizer::UpdateUnitLetters(CancellationToken token) {
    co_await WaitUntil([this] { return State() == ServiceState::Ready; }, token);
    // The letters are fetched one after another and the token is checked after each, so a
    // cancelled update may have stored some of them but stores no more.
    for (auto [key, letter] : {std::pair{DayShortKey, &_dayShort}, std::pair{HourShortKey, &_hourShort},
                               std::pair{MinuteShortKey, &_minuteShort}, std::pair{SecondShortKey, &_secondShort}}) {
        auto translated = TranslateAsync(key, {});
        std::string text = co_await translated;
        // A newer update (or the end of the service) owns the letters now.
        if (token.IsCancellationRequested()) co_return;
        *letter = std::move(text);
    }
}

}  // namespace landrix
