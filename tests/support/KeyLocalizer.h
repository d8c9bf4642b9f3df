#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/Localization/ILocalizer.h"

namespace landrix::testing {

// A localizer whose texts are their keys, with the arguments after them: "key" or "key(3, 4)";
// durations read as their whole seconds and form: "61s short", "61s long".
class KeyLocalizer final : public ILocalizer {
public:
    bool HasTranslate(std::string_view) const override { return true; }

    std::string Translate(std::string_view key, const std::vector<FormatArg>& args) const override {
        std::string text(key);
        if (args.empty()) return text;
        text += "(";
        for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + FormatPattern("{0}", {args[i]});
        return text + ")";
    }
    std::string Translate(TimeSpan time, bool isShort) const override {
        return std::to_string(static_cast<long long>(time.TotalSeconds())) + (isShort ? "s short" : "s long");
    }
    std::string Translate(float seconds, bool isShort) const override {
        return Translate(TimeSpan::FromSeconds(seconds), isShort);
    }
    Task<std::string> TranslateAsync(std::string key, std::vector<FormatArg> args) const override {
        return Tasks::FromResult(Translate(key, args));
    }
    bool TryTranslate(std::string_view key, std::string& result, const std::vector<FormatArg>& args) const override {
        result = Translate(key, args);
        return true;
    }
};

}  // namespace landrix::testing
