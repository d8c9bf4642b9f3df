#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace landrix {

// Every text the player reads goes through the localizer.
class ILocalizer {
public:
    virtual ~ILocalizer() = default;

    // The key's text in the selected locale, with the arguments put in for {0}, {1}...
    virtual std::string Translate(std::string_view key, const std::vector<std::string>& args) const = 0;
};

}  // namespace landrix
