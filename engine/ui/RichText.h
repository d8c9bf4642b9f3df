#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace landrix {

enum class RichTextCaseMode { Normal, LowerCase, UpperCase, SmallCaps };

// A <size=...> value: points, a percentage of the text's size, or points added to it.
struct RichTextSize {
    enum class Unit { Points, Percent, Offset };
    Unit Kind = Unit::Points;
    float Value = 0.0f;

    float Resolve(float baseSize) const;
    friend bool operator==(const RichTextSize&, const RichTextSize&) = default;
};

// A stretch of the plain text drawn in one style. Offsets are bytes of the plain text.
struct RichTextRun {
    std::size_t Start = 0;
    std::size_t Length = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    RichTextCaseMode Case = RichTextCaseMode::Normal;
    std::optional<Color> TextColor;
    std::optional<RichTextSize> Size;
    std::string Material;
    int Link = -1;  // index into RichText::Links, -1 outside links
};

struct RichTextLink {
    std::string Id;
    std::size_t Start = 0;
    std::size_t Length = 0;
};

// A text with rich-text tags taken apart: the text without its tags, its runs of style and its
// links. Tags: b, i, u, s and strikethrough, lowercase, uppercase, smallcaps, color=#RGB[A] /
// #RRGGBB[AA] / a colour name, size=N / N% / +N / -N, link=id, material=name; values may be
// quoted, with &amp; &quot; &lt; &gt; in them. Names are case-insensitive. A tag that is unknown,
// malformed or closes nothing stays in the text as it was written; unclosed tags run to the end.
struct RichText {
    std::string PlainText;
    std::vector<RichTextRun> Runs;
    std::vector<RichTextLink> Links;

    static RichText Parse(std::string_view text);
    // Parses the colour forms the color tag accepts.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace landrix
