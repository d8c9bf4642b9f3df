#pragma once

#include <optional>

namespace landrix {

// Size options of one control or group, in GUI units; what is left unset the layout decides.
struct GuiLayout {
    std::optional<float> Width = std::nullopt;
    std::optional<float> Height = std::nullopt;
    std::optional<float> MinHeight = std::nullopt;
    std::optional<float> MaxHeight = std::nullopt;
    // Takes the whole width its group offers.
    bool ExpandWidth = false;
};

}  // namespace landrix
