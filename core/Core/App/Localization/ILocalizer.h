#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FormatArg.h"
#include "engine/async/Task.h"
#include "engine/math/TimeSpan.h"

namespace landrix {

// Every text the player reads goes through the localizer. Arguments fill the {0}, {1}... fields of
// the key's text in the selected locale.
class ILocalizer {
public:
    virtual ~ILocalizer() = default;

    virtual bool HasTranslate(std::string_view key) const = 0;
    virtual std::string Translate(std::string_view key, const std::vector<FormatArg>& args) const = 0;
    // A duration in the clock form ("01:05:07") when isShort, else in the long form ("1h 5m ").
    virtual std::string Translate(TimeSpan time, bool isShort) const = 0;
    virtual std::string Translate(float seconds, bool isShort) const = 0;
    virtual Task<std::string> TranslateAsync(std::string key, std::vector<FormatArg> args) const = 0;
    // True with the text when it is not empty; false with the key itself when the lookup failed.
    virtual bool TryTranslate(std::string_view key, std::string& result, const std::vector<FormatArg>& args) const = 0;

    std::string Translate(std::string_view key) const { return Translate(key, std::vector<FormatArg>{}); }
};

}  // namespace landrix
