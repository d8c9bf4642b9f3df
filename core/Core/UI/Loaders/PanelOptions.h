#pragma once

#include <cstdint>

namespace landrix {

// How a loader treats its panel.
enum class PanelOptions : std::int32_t {
    None = 0,
    PreloadAtStart = 1,  // load the template when the loader initializes (ignored with ShowAtStart)
    ShowAtStart = 2,     // load and show the panel when the loader initializes
    KeepInMemory = 4,    // keep the template loaded after the panel hid
    AsyncLoad = 8,       // LoadPanel loads the template on a later frame instead of within the call
};

constexpr PanelOptions operator|(PanelOptions a, PanelOptions b) {
    return static_cast<PanelOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

namespace PanelOptionsExtensions {
constexpr bool HasFlagFast(PanelOptions value, PanelOptions flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}
}  // namespace PanelOptionsExtensions

enum class PanelLoaderState : std::int32_t { Unloaded = 0, Loading = 1, Loaded = 2, Showing = 3 };

// The UI root a panel is placed under.
enum class PanelParentType : std::int32_t { Game = 0, System = 1, Overlay = 2 };

}  // namespace landrix
