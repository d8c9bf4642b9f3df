#pragma once

// Wrapping a text in the text renderer's rich-text tags. Tags nest from the inside out: the case
// tag, then b, i, u and strikethrough in ascending flag order, then color=#RRGGBBAA, then
// link="...", then material="...". Example: Terms in bold, upper case, opaque red, linked to
// terms gives <link="terms"><color=#FF0000FF><b><uppercase>Terms</uppercase></b></color></link>.
// The quoted values are escaped (& " < > as &amp; &quot; &lt; &gt;), so a link id or material
// name can never end its tag early; the text itself goes in as it is.

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace landrix {

enum class RichTextCase { Normal = 0, LowerCase = 1, UpperCase = 2, SmallCaps = 3 };

// A set of text styles; RichTextProps{} is none.
enum class RichTextProps { Bold = 2, Italic = 4, Underline = 8, Strikethrough = 16 };

constexpr RichTextProps operator|(RichTextProps a, RichTextProps b) {
    return static_cast<RichTextProps>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RichTextProps operator&(RichTextProps a, RichTextProps b) {
    return static_cast<RichTextProps>(static_cast<int>(a) & static_cast<int>(b));
}

namespace RichTextBuilder {

// `link` empty adds no link tag; `material` is the text material's name, none for no tag.
std::string Build(std::string_view original, RichTextProps props, RichTextCase neededCase,
                  std::optional<Color> color = std::nullopt, std::string_view link = {},
                  std::optional<std::string_view> material = std::nullopt);

// True when the two sets share a flag.
constexpr bool HasFlagFast(RichTextProps value, RichTextProps flag) {
    return (value & flag) != RichTextProps{};
}

}  // namespace RichTextBuilder
}  // namespace landrix
