/*
 * Turns the parsed text into positioned glyphs in two stages: Lines places characters along x and
 * breaks lines, then Layout moves them into the rectangle by the alignment and gives them their
 * vertical extent. The setters here parse at once, so layout, link lookup and preferred sizes just
 * read _parsed. No layout is cached: each query builds it anew and so follows the current
 * rectangle, font size and glyph source.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

#include "engine/scene/RectTransform.h"
#include "engine/ui/IGlyphSource.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Utf8.h"

namespace landrix {
namespace {

// Measured from box edge to box edge, so kerning inside the line counts.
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
    // With tags off the whole text becomes one unstyled run, because Lines looks up a run for each
    // character it places. Empty text needs none.
    _parsed = RichText();
    _parsed.PlainText = _text;
    if (_text.empty()) return;
    RichTextRun run;
    run.Length = _text.size();
    _parsed.Runs.push_back(run);
}

std::vector<Text::Line> Text::Lines(float wrapWidth) const {
    const IGlyphSource& font = IGlyphSource::Current();
    std::vector<Line> lines(1);
    const std::string& plain = _parsed.PlainText;
    float x = 0.0f;
    std::size_t run = 0;
    for (std::size_t byte = 0; byte < plain.size();) {
        const std::size_t start = byte;
        const char32_t codepoint = Utf8::Decode(plain, byte);
        // Bytes only move forward, so the run index does too. With runs of 3 and 2 bytes, byte 3
        // is past 0 + 3 and selects run 1; the first test keeps the index on the last run.
        while (run + 1 < _parsed.Runs.size() && start >= _parsed.Runs[run].Start + _parsed.Runs[run].Length)
            ++run;
        if (codepoint == U'\n') {
            lines.emplace_back();
            x = 0.0f;
            continue;
        }
        const auto& style = _parsed.Runs[run];
        const float size = style.Size ? style.Size->Resolve(_fontSize) : _fontSize;
        const float width = font.Advance(codepoint, size, style.Bold);
        auto* line = &lines.back().Glyphs;
        if (!line->empty() && line->back().Size == size && line->back().Bold == style.Bold)
            x += font.Kerning(line->back().Codepoint, codepoint, size, style.Bold);
        // A space never triggers a wrap, and a line's first character is placed even when it is
        // too wide, so a zero width gives one character a line instead of looping.
        if (_wordWrapping && codepoint != U' ' && !line->empty() && x + width > wrapWidth) {
            // Move the word being written to a new line, or break inside a word longer than a line.
            auto space = std::find_if(line->rbegin(), line->rend(), [](const Glyph& g) { return g.Codepoint == U' '; });
            std::vector<Glyph> carried;
            if (space != line->rend()) {
                // base() points just past the space found, so the word after it is carried and the
                // space itself is erased. If "e" overflows after "ab cd", "ab" stays and "cd"
                // moves down ahead of it.
                carried.assign(space.base(), line->end());
                line->erase(space.base() - 1, line->end());
                // Spaces at the end of a wrapped line take no room.
                while (!line->empty() && line->back().Codepoint == U' ') line->pop_back();
            }
            lines.emplace_back().Glyphs = std::move(carried);
            // Adding a line can reallocate the vector, so the pointer is taken again.
            line = &lines.back().Glyphs;
            // Carried glyphs at x 30 and 40, each 10 wide, move to 0 and 10, and writing goes on
            // at 20.
            const float shift = line->empty() ? 0.0f : line->front().Box.x;
            for (auto& glyph : *line) glyph.Box.x -= shift;
            x = line->empty() ? 0.0f : line->back().Box.xMax();
        }
        line->push_back(Glyph{start, static_cast<int>(run), Rect(x, 0.0f, width, 0.0f), 0.0f, codepoint, size,
                              style.Bold});
        x += width;
    }
    for (auto& line : lines) {
        const FontMetrics base = font.Metrics(_fontSize, false);
        // An empty line takes the base font's height; others start at zero, so a line of small
        // runs can be lower than that.
        line.Height = line.Glyphs.empty() ? base.LineHeight : 0.0f;
        line.Ascent = line.Glyphs.empty() ? base.Ascent : 0.0f;
        for (const auto& glyph : line.Glyphs) {
            const FontMetrics metrics = font.Metrics(glyph.Size, glyph.Bold);
            line.Height = std::max(line.Height, metrics.LineHeight);
            line.Ascent = std::max(line.Ascent, metrics.Ascent);
        }
    }
    return lines;
}

std::vector<Text::Glyph> Text::Layout() const {
    const RectTransform* rect = GetRectTransform();
    const Rect area = rect ? rect->GetRect() : Rect();
    const auto lines = Lines(area.width);
    float height = 0.0f;
    for (const auto& line : lines) height += line.Height;
    // y grows upwards, so lines go down from the top edge. With height 100, lines of 40 and a
    // middle row, the top drops by 30; text that is too tall overhangs both edges equally.
    float top = area.yMax() - (area.height - height) * AnchorRow(_alignment);
    std::vector<Glyph> glyphs;
    for (const auto& line : lines) {
        const float left = area.x + (area.width - LineWidth(line.Glyphs)) * AnchorColumn(_alignment);
        const float bottom = top - line.Height;
        for (Glyph glyph : line.Glyphs) {
            glyph.Box.x += left;
            glyph.Box.y = bottom;
            glyph.Box.height = line.Height;
            glyph.Baseline = top - line.Ascent;
            glyphs.push_back(glyph);
        }
        top = bottom;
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
    // An infinite width rules out wrapping, but line breaks in the text still split it, and the
    // widest line counts.
    for (const auto& line : Lines(std::numeric_limits<float>::infinity()))
        width = std::max(width, LineWidth(line.Glyphs));
    return width;
}

float Text::PreferredHeight() const {
    const RectTransform* rect = GetRectTransform();
    const float wrap = rect ? rect->GetRect().width : std::numeric_limits<float>::infinity();
    float height = 0.0f;
    for (const auto& line : Lines(wrap)) height += line.Height;
    return height;
}

}  // namespace landrix
