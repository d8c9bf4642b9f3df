#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace landrix {

// Space around a control, in GUI units.
struct GuiMargins {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    friend bool operator==(const GuiMargins&, const GuiMargins&) = default;
};

// A copy of one of the skin's styles, optionally with another font size, bold text, margins or a
// fixed size. Unset values keep the skin's.
struct GuiStyle {
    std::string Name;  // the skin style copied: "box", "button", "label", "toggle", ...
    int FontSize = 0;  // 0: the skin's size
    bool Bold = false;
    std::optional<GuiMargins> Margin;
    float FixedWidth = 0.0f;  // 0: not fixed
    float FixedHeight = 0.0f;

    static GuiStyle Skin(std::string_view name) {
        GuiStyle style;
        style.Name = name;
        return style;
    }
    static GuiStyle Box() { return Skin("box"); }
    static GuiStyle Button() { return Skin("button"); }
    static GuiStyle Label() { return Skin("label"); }
    static GuiStyle Toggle() { return Skin("toggle"); }

    friend bool operator==(const GuiStyle&, const GuiStyle&) = default;
};

}  // namespace landrix
