#pragma once

#include <string_view>

namespace landrix {

class CommonAudioCategories {
public:
    // The framework category's name.
    static constexpr std::string_view CommonSounds = "CommonSounds";
};

}  // namespace landrix
