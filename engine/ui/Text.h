#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace landrix {

// A graphic that shows a UTF-8 text, with rich-text tags (RichText) unless they are switched off.
// It lays itself out with the current glyph source (IGlyphSource; a fixed-width font headless):
// each character its advance wide plus kerning, each line as high as its tallest run, words
// wrapped at spaces within the rectangle's width, the block aligned in it. The renderer draws
// this layout, so links found under a pointer are the ones drawn there.
class Text final : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    bool SupportRichText() const { return _supportRichText; }
    void SetSupportRichText(bool support);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool WordWrapping() const { return _wordWrapping; }
    void SetWordWrapping(bool wrap) { _wordWrapping = wrap; }

    // The text taken apart: without its tags, its runs of style, its links.
    const RichText& Parsed() const { return _parsed; }
    const std::vector<RichTextLink>& Links() const { return _parsed.Links; }
    // The index in Links of the link whose characters lie under the screen point, or -1.
    // `camera` is the one the text's canvas is seen through, null for an overlay.
    int FindIntersectingLink(Vec2 screenPoint, const Camera* camera) const;

    // One line, unwrapped.
    float PreferredWidth() const override;
    // The lines wrapped to the current width.
    float PreferredHeight() const override;

    // A laid-out character: its byte in the plain text, its run, its box in the rectangle's space
    // (its advance wide, its line high), its baseline's y there, and how it is drawn.
    struct Glyph {
        std::size_t Byte;
        int Run;
        Rect Box;
        float Baseline;
        char32_t Codepoint;
        float Size;
        bool Bold;
    };
    std::vector<Glyph> Layout() const;

private:
    struct Line {
        std::vector<Glyph> Glyphs;
        float Height = 0.0f;
        float Ascent = 0.0f;
    };
    std::vector<Line> Lines(float wrapWidth) const;
    void Parse();

    std::string _text;
    RichText _parsed;
    bool _supportRichText = true;
    float _fontSize = 36.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wordWrapping = true;
};

}  // namespace landrix
