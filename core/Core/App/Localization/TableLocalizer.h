#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/App/Services/Service.h"
#include "engine/assets/LocalizedString.h"
#include "engine/async/CancellationToken.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

// The localizer over the main string tables (StringTables::Main(), which must outlive it): every
// key in the table "GlobalLocalization" of the selected locale. A missing key reads as the tables'
// missing-translation text, which is empty, so TryTranslate tells it apart.
// The unit letters of the long duration form are translated once the service is ready and again
// after every locale change; until they arrive the previous ones are used ("d", "h", "m", "s" at
// first).
class TableLocalizer : public Service, public ILocalizer {
public:
    LANDRIX_BASE(Service, ILocalizer);

    TableLocalizer() = default;
    ~TableLocalizer() override;

    static constexpr const char* DayShortKey = "day_short_title";
    static constexpr const char* HourShortKey = "hour_short_title";
    static constexpr const char* MinuteShortKey = "minute_short_title";
    static constexpr const char* SecondShortKey = "second_short_title";

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    bool HasTranslate(std::string_view key) const override;
    std::string Translate(std::string_view key, const std::vector<FormatArg>& args) const override;
    std::string Translate(TimeSpan time, bool isShort) const override;
    std::string Translate(float seconds, bool isShort) const override;
    Task<std::string> TranslateAsync(std::string key, std::vector<FormatArg> args) const override;
    bool TryTranslate(std::string_view key, std::string& result, const std::vector<FormatArg>& args) const override;
    using ILocalizer::Translate;

    // For UI code without a localizer at hand.
    static std::string GetLocalText(std::string_view key, const std::vector<FormatArg>& args);
    static LocalizedString GetLocalizedString(std::string key);

protected:
    Task<> InitializeAsync() override;
    void Terminate() override;

private:
    void StartUnitLettersUpdate();
    Task<> UpdateUnitLetters(CancellationToken token);

    std::string _dayShort = "d";
    std::string _hourShort = "h";
    std::string _minuteShort = "m";
    std::string _secondShort = "s";
    Subscription _localeChanged;
    // The running update of the unit letters; a new one replaces it.
    std::unique_ptr<CancellationTokenSource> _unitLettersUpdate;
};

}  // namespace landrix
