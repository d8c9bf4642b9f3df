#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace landrix {
namespace {

// Bytes in the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

float LineWidth(const std::vector<Text::Glyph>& line) {
    return line.empty() ? 0.0f : line.back().Box.xMax() - line.front().Box.x;
}

}  // namespace

void Text::SetText(std::string text) {
    _text = std::move(text);
    Parse();
}

void Text::SetSupportRichText(bool support) {
    _supportRichText = support;
    Parse();
}

void Text::Parse() {
    if (_supportRichText) {
        _parsed = RichText::Parse(_text);
        return;
    }
    _parsed = RichText();
    _parsed.PlainText = _text;
    if (_text.empty()) return;
    RichTextRun run;
    run.Length = _text.size();
    _parsed.Runs.push_back(run);
}

std::vector<std::vector<Text::Glyph>> Text::Lines(float wrapWidth) const {
    std::vector<std::vector<Glyph>> lines(1);
    const std::string& plain = _parsed.PlainText;
    float x = 0.0f;
    std::size_t run = 0;
    for (std::size_t byte = 0; byte < plain.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(plain[byte]));
        while (run + 1 < _parsed.Runs.size() && byte >= _parsed.Runs[run].Start + _parsed.Runs[run].Length)
            ++run;
        const char c = plain[byte];
        if (c == '\n') {
            lines.emplace_back();
            x = 0.0f;
            byte += length;
            continue;
        }
        const auto& style = _parsed.Runs[run];
        const float width = CharacterWidth * (style.Size ? style.Size->Resolve(_fontSize) : _fontSize);
        auto& line = lines.back();
        if (_wordWrapping && c != ' ' && !line.empty() && x + width > wrapWidth) {
            // Move the word being written to a new line, or break inside a word longer than a line.
            auto space = std::find_if(line.rbegin(), line.rend(),
                                      [&](const Glyph& g) { return plain[g.Byte] == ' '; });
            std::vector<Glyph> carried;
            if (space != line.rend()) {
                carried.assign(space.base(), line.end());
                line.erase(space.base() - 1, line.end());
                // Spaces at the end of a wrapped line take no room.
                while (!line.empty() && plain[line.back().Byte] == ' ') line.pop_back();
            }
            lines.push_back(std::move(carried));
            x = 0.0f;
            for (auto& glyph : lines.back()) {
                glyph.Box.x = x;
                x += glyph.Box.width;
            }
        }
        lines.back().push_back(Glyph{byte, static_cast<int>(run), Rect(x, 0.0f, width, _fontSize)});
        x += width;
        byte += length;
    }
    return lines;
}

std::vector<Text::Glyph> Text::Layout() const {
    const RectTransform* rect = GetRectTransform();
    const Rect area = rect ? rect->GetRect() : Rect();
    const auto lines = Lines(area.width);
    const float height = static_cast<float>(lines.size()) * _fontSize;
    const float top = area.yMax() - (area.height - height) * AnchorRow(_alignment);
    std::vector<Glyph> glyphs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float left = area.x + (area.width - LineWidth(lines[i])) * AnchorColumn(_alignment);
        const float bottom = top - static_cast<float>(i + 1) * _fontSize;
        for (Glyph glyph : lines[i]) {
            glyph.Box.x += left;
            glyph.Box.y = bottom;
            glyphs.push_back(glyph);
        }
    }
    return glyphs;
}

int Text::FindIntersectingLink(Vec2 screenPoint, const Camera* camera) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect || _parsed.Links.empty()) return -1;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera);
    if (!local) return -1;
    for (const auto& glyph : Layout()) {
        const int link = _parsed.Runs[static_cast<std::size_t>(glyph.Run)].Link;
        if (link >= 0 && glyph.Box.Contains(*local)) return link;
    }
    return -1;
}

float Text::PreferredWidth() const {
    float width = 0.0f;
    for (const auto& line : Lines(std::numeric_limits<float>::infinity()))
        width = std::max(width, LineWidth(line));
    return width;
}

float Text::PreferredHeight() const {
    const RectTransform* rect = GetRectTransform();
    const float wrap = rect ? rect->GetRect().width : std::numeric_limits<float>::infinity();
    return static_cast<float>(Lines(wrap).size()) * _fontSize;
}

}  // namespace landrix
