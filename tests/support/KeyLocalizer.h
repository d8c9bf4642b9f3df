#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/Localization/ILocalizer.h"

namespace landrix::testing {

// A localizer whose texts are their keys, with the arguments after them: "key" or "key(3, 4)".
class KeyLocalizer final : public ILocalizer {
public:
    std::string Translate(std::string_view key, const std::vector<std::string>& args) const override {
        std::string text(key);
        if (args.empty()) return text;
        text += "(";
        for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i];
        return text + ")";
    }
};

}  // namespace landrix::testing
