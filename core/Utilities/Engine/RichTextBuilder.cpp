/*
 * Builds tagged text by putting one pair of tags after another around a shared buffer. Because
 * each Wrap call encloses all that is there already, the order of the calls in Build is the
 * nesting order, the first being innermost. A mutex covers the whole build, as calls share the
 * buffer.
 */
#include "core/Utilities/Engine/RichTextBuilder.h"

#include <array>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "engine/math/Color32.h"

namespace landrix::RichTextBuilder {
namespace {

// The flags in ascending value order, with their tags.
constexpr std::array<std::pair<RichTextProps, std::string_view>, 4> Props = {{
    {RichTextProps::Bold, "b"},
    {RichTextProps::Italic, "i"},
    {RichTextProps::Underline, "u"},
    {RichTextProps::Strikethrough, "strikethrough"},
}};

// Normal, like a number outside the enum, gives an empty view, which Build takes as no tag.
std::string_view CaseTag(RichTextCase textCase) {
    switch (textCase) {
        case RichTextCase::LowerCase:
            return "lowercase";
        case RichTextCase::UpperCase:
            return "uppercase";
        case RichTextCase::SmallCaps:
            return "smallcaps";
        case RichTextCase::Normal:
            break;
    }
    return {};
}

// Works character by character into a new string, so the & of an inserted entity is not escaped
// again: a"b becomes "a&quot;b", outer quotes included.
std::string Quoted(std::string_view value) {
    std::string out = "\"";
    for (const char c : value) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    out += '"';
    return out;
}

// Puts the buffer inside one more tag.
void Wrap(std::string& buffer, std::string_view name, std::string_view value = {}) {
    std::string opening = "<";
    opening += name;
    // A quoted empty value still holds two quote characters, so it does get its equals sign.
    if (!value.empty()) {
        opening += '=';
        opening += value;
    }
    opening += '>';
    buffer.insert(0, opening);
    buffer += "</";
    buffer += name;
    buffer += '>';
}

std::mutex s_builderMutex;
std::string s_builder;  // the one buffer every call reuses

}  // namespace

std::string Build(std::string_view original, RichTextProps props, RichTextCase neededCase,
                  std::optional<Color> color, std::string_view link,
                  std::optional<std::string_view> material) {
    std::lock_guard lock(s_builderMutex);
    s_builder.assign(original);
    if (const auto tag = CaseTag(neededCase); !tag.empty()) Wrap(s_builder, tag);
    // Bold with Underline is 2 | 8 = 10: b goes on first, then u around it, giving
    // <u><b>...</b></u>.
    for (const auto& [flag, tag] : Props) {
        if (HasFlagFast(props, flag)) Wrap(s_builder, tag);
    }
    if (color) {
        // Two digits per channel with a leading zero, so 10 is written 0A and the code keeps its
        // eight digits.
        const Color32 c(*color);
        Wrap(s_builder, "color", fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a));
    }
    if (!link.empty()) Wrap(s_builder, "link", Quoted(link));
    if (material) Wrap(s_builder, "material", Quoted(*material));
    // The copy is made before the lock is released, so a later call can't change the returned
    // text.
    return s_builder;
}

}  // namespace landrix::RichTextBuilder
