/*
 * Splits tagged text into plain text, style runs and links in one pass from left to right. Parse
 * offers the text between < and > to ApplyTag, which changes the current Style through Open or
 * Close; what is refused goes into the plain text byte by byte through Append. Append takes a
 * snapshot of the Style and lengthens the last run or starts a new one, so tags with no text
 * between them leave no run. Link ranges are kept apart from the runs and are completed by the
 * closing tag or at the end of the text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace landrix {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, which bytes above 127 would be
    // where char is signed; hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Replaces entities in a single pass without scanning the result again, so &amp;lt; turns into
// &lt; and goes no further. An & that begins none of the four entities is kept as it is.
std::string Unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '&') {
            static const std::pair<std::string_view, char> entities[] = {
                {"&amp;", '&'}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}};
            bool replaced = false;
            for (const auto& [entity, c] : entities) {
                if (value.substr(i, entity.size()) == entity) {
                    out += c;
                    // One short of the entity's length, since the loop's ++i takes the last step.
                    i += entity.size() - 1;
                    replaced = true;
                    break;
                }
            }
            if (replaced) continue;
        }
        out += value[i];
    }
    return out;
}

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end check is what
    // rejects a value such as 12px.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<RichTextSize> ParseSize(std::string_view value) {
    if (value.empty()) return std::nullopt;
    RichTextSize size;
    if (value.back() == '%') {
        size.Kind = RichTextSize::Unit::Percent;
        value.remove_suffix(1);
    } else if (value.front() == '+' || value.front() == '-') {
        size.Kind = RichTextSize::Unit::Offset;
        // from_chars reads a leading minus but not a plus, so only the plus is cut off and -4
        // keeps its sign. The percent test comes first, which makes -50% a percentage and not an
        // offset.
        if (value.front() == '+') value.remove_prefix(1);
    }
    auto number = ParseFloat(value);
    if (!number) return std::nullopt;
    size.Value = *number;
    return size;
}

// The state the tags have set, with the values they replaced, so that closing a tag restores them.
struct Style {
    // Counters rather than flags, so that closing the inner of two nested b tags leaves the text
    // bold.
    int bold = 0, italic = 0, underline = 0, strikethrough = 0;
    std::vector<RichTextCaseMode> cases;
    std::vector<Color> colors;
    std::vector<RichTextSize> sizes;
    std::vector<std::string> materials;
    // Indices into the result's Links, the innermost open link last.
    std::vector<int> links;

    RichTextRun Run() const {
        RichTextRun run;
        run.Bold = bold > 0;
        run.Italic = italic > 0;
        run.Underline = underline > 0;
        run.Strikethrough = strikethrough > 0;
        if (!cases.empty()) run.Case = cases.back();
        if (!colors.empty()) run.TextColor = colors.back();
        if (!sizes.empty()) run.Size = sizes.back();
        if (!materials.empty()) run.Material = materials.back();
        if (!links.empty()) run.Link = links.back();
        return run;
    }
};

// Start and Length are left out because a fresh snapshot has no position yet. Link is compared, so
// two adjacent links that look alike still get separate runs.
bool SameStyle(const RichTextRun& a, const RichTextRun& b) {
    return a.Bold == b.Bold && a.Italic == b.Italic && a.Underline == b.Underline &&
           a.Strikethrough == b.Strikethrough && a.Case == b.Case && a.TextColor == b.TextColor &&
           a.Size == b.Size && a.Material == b.Material && a.Link == b.Link;
}

// Serves one Parse call: the result is moved out at the end and the state is not reset.
class Parser {
public:
    RichText Parse(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const std::size_t close = text.find('>', i + 1);
                // On refusal only the < is taken as text and the scan goes on right behind it. In
                // "1 < 2 <b>3</b>" the first try sees " 2 <b", which is no tag, yet the real b tag
                // is still found afterwards.
                if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(text[i]);
            ++i;
        }
        // Links still open take in everything up to the end of the plain text.
        for (std::size_t l = 0; l < _result.Links.size(); ++l) {
            if (_openLinks[l]) _result.Links[l].Length = _result.PlainText.size() - _result.Links[l].Start;
        }
        return std::move(_result);
    }

private:
    void Append(char c) {
        RichTextRun style = _style.Run();
        if (_result.Runs.empty() || !SameStyle(_result.Runs.back(), style) ||
            _result.Runs.back().Start + _result.Runs.back().Length != _result.PlainText.size()) {
            style.Start = _result.PlainText.size();
            _result.Runs.push_back(style);
        }
        _result.PlainText += c;
        _result.Runs.back().Length += 1;
    }

    // Applies one tag (the text between < and >); false when it is no tag this parser knows.
    bool ApplyTag(std::string_view tag) {
        if (tag.empty()) return false;
        const bool closing = tag.front() == '/';
        if (closing) tag.remove_prefix(1);
        const std::size_t equals = tag.find('=');
        const std::string name = Lower(tag.substr(0, equals));
        std::string value;
        if (equals != std::string_view::npos) {
            std::string_view raw = tag.substr(equals + 1);
            // Quotes are stripped before unescaping, so a quote written as an entity remains part
            // of the value. The size check keeps a lone quote from counting as both ends.
            if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"')
                raw = raw.substr(1, raw.size() - 2);
            value = Unescape(raw);
        }
        // A closing tag that carries a value is refused.
        if (closing) return equals == std::string_view::npos && Close(name);
        return Open(name, value, equals != std::string_view::npos);
    }

    bool Open(const std::string& name, const std::string& value, bool hasValue) {
        if (name == "b" || name == "i" || name == "u" || name == "s" || name == "strikethrough") {
            if (hasValue) return false;
            ++Counter(name);
            return true;
        }
        if (name == "lowercase" || name == "uppercase" || name == "smallcaps") {
            if (hasValue) return false;
            _style.cases.push_back(name == "lowercase"   ? RichTextCaseMode::LowerCase
                                   : name == "uppercase" ? RichTextCaseMode::UpperCase
                                                         : RichTextCaseMode::SmallCaps);
            return true;
        }
        if (name == "color") {
            // A missing value arrives here as an empty string, which ParseColor refuses; ParseSize
            // does the same for size below.
            auto color = RichText::ParseColor(value);
            if (!color) return false;
            _style.colors.push_back(*color);
            return true;
        }
        if (name == "size") {
            auto size = ParseSize(value);
            if (!size) return false;
            _style.sizes.push_back(*size);
            return true;
        }
        if (name == "material") {
            if (value.empty()) return false;
            _style.materials.push_back(value);
            return true;
        }
        if (name == "link") {
            if (!hasValue) return false;
            // Taken before the push, so it is the index of the link about to be added. _openLinks
            // has to grow together with Links, because both are read with the same index.
            _style.links.push_back(static_cast<int>(_result.Links.size()));
            _result.Links.push_back(RichTextLink{value, _result.PlainText.size(), 0});
            _openLinks.push_back(true);
            return true;
        }
        return false;
    }

    bool Close(const std::string& name) {
        if (name == "b" || name == "i" || name == "u" || name == "s" || name == "strikethrough") {
            int& counter = Counter(name);
            if (counter == 0) return false;
            --counter;
            return true;
        }
        if (name == "lowercase" || name == "uppercase" || name == "smallcaps") return Pop(_style.cases);
        if (name == "color") return Pop(_style.colors);
        if (name == "size") return Pop(_style.sizes);
        if (name == "material") return Pop(_style.materials);
        if (name == "link") {
            if (_style.links.empty()) return false;
            const auto index = static_cast<std::size_t>(_style.links.back());
            _style.links.pop_back();
            // The start was recorded as the plain text's size at the opening tag, so the
            // difference is the number of bytes added since.
            _result.Links[index].Length = _result.PlainText.size() - _result.Links[index].Start;
            _openLinks[index] = false;
            return true;
        }
        return false;
    }

    // Expects one of the five names its callers have checked: s, strikethrough and anything else
    // end at the last counter.
    int& Counter(const std::string& name) {
        if (name == "b") return _style.bold;
        if (name == "i") return _style.italic;
        if (name == "u") return _style.underline;
        return _style.strikethrough;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    RichText _result;
    Style _style;
    std::vector<bool> _openLinks;
};

}  // namespace

// For a base size of 40, 50% gives 20, +4 gives 44 and -4 gives 36, while plain points ignore the
// base.
float RichTextSize::Resolve(float baseSize) const {
    switch (Kind) {
        case Unit::Points:
            return Value;
        case Unit::Percent:
            return baseSize * Value / 100.0f;
        case Unit::Offset:
            return baseSize + Value;
    }
    return baseSize;
}

RichText RichText::Parse(std::string_view text) {
    return Parser().Parse(text);
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
    static const std::pair<std::string_view, Color> names[] = {
        {"black", Color(0, 0, 0, 1)},
        {"blue", Color(0, 0, 1, 1)},
        {"green", Color(0, 1, 0, 1)},
        {"orange", Color(1, 0.5f, 0, 1)},
        {"purple", Color(0.63f, 0.13f, 0.94f, 1)},
        {"red", Color(1, 0, 0, 1)},
        {"white", Color(1, 1, 1, 1)},
        {"yellow", Color(1, 1, 0, 1)},
    };
    const std::string lower = Lower(value);
    for (const auto& [name, color] : names) {
        if (lower == name) return color;
    }
    if (value.empty() || value.front() != '#') return std::nullopt;
    std::string_view hex = value.substr(1);
    // Only these lengths divide into three or four whole channels, which also keeps the index into
    // channels below 4.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    const bool shortForm = hex.size() <= 4;
    const std::size_t digits = shortForm ? 1 : 2;
    // Alpha stays 1 when the value has no digits for it.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t c = 0; c * digits < hex.size(); ++c) {
        unsigned byte = 0;
        const auto part = hex.substr(c * digits, digits);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), byte, 16);
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        // Times 17 repeats the hex digit: F goes from 15 to 255 and 8 to 136, so #F80 equals
        // #FF8800.
        if (shortForm) byte *= 17;
        channels[c] = static_cast<float>(byte) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace landrix
