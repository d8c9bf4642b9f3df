/*
 * Checks how a text component breaks its string into lines, aligns them, sizes itself and finds
 * links under a point. The fixture sets one wrapped string with a link, and Lines() turns the
 * glyphs of Layout() into short strings such as "35:now", so a test compares line breaks and left
 * edges at once. Setters are called between checks on the same text, which also shows that a
 * change of alignment, wrapping or rich text is taken up by the next query.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiTestSupport.h"

namespace landrix {
namespace {

// A 100 x 100 text at (100, 1000) of the overlay canvas, 20 units a line, 10 a character.
class TextTest : public testing::UiFixture {
protected:
    // The canvas belongs to the base class, so it is built before this initializer uses it. No
    // image is added, as the tests ask the text directly and send it no pointer events.
    Text& text = MakeRect("Text", canvas.GetTransform(), Rect(100, 1000, 100, 100))
                     .GetGameObject()
                     .AddComponent<Text>();

    void SetUp() override {
        text.SetFontSize(20);
        text.SetText("Read <link=\"terms\"><b>terms</b></link> now");
    }
    // The laid-out lines as text, with the left edge of each.
    std::vector<std::string> Lines() const {
        // A glyph whose box has another y opens a new line, so the glyphs of one line must share
        // exactly the same y. The huge starting value makes the first glyph open a line too.
        std::vector<std::string> lines;
        float y = 1e9f;
        for (const auto& glyph : text.Layout()) {
            if (glyph.Box.y != y) {
                lines.push_back(std::to_string(static_cast<int>(glyph.Box.x)) + ":");
                y = glyph.Box.y;
            }
            // Glyph.Byte is an index into the plain text, after the tags are taken out. One byte
            // is copied per glyph, so this helper suits ASCII strings only.
            lines.back() += text.Parsed().PlainText[glyph.Byte];
        }
        return lines;
    }
};

TEST_F(TextTest, WordsWrapAtSpacesWithinTheWidthAndLinesAlign) {
    // "Read terms" is 10 characters, exactly the 100 units of width, so it still fits. The space
    // at the break leaves no glyph behind.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0:Read terms", "0:now"}));
    text.SetAlignment(TextAnchor::UpperCenter);
    // "now" is 30 wide, so centring puts it at (100 - 30) / 2 = 35.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0:Read terms", "35:now"}));
    text.SetText("a\nbb  averyveryverylongword");
    text.SetAlignment(TextAnchor::UpperRight);
    // The last word has 21 letters and no space to break at, so it is cut into 10, 10 and 1. The
    // two spaces before it are dropped at the break, so "bb" still ends at the right edge.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"90:a", "80:bb", "0:averyveryv", "0:erylongwor", "90:d"}));
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 100);
    text.SetWordWrapping(false);
    EXPECT_EQ(Lines().size(), 2u);
    // Unwrapped, the second line keeps its spaces: 2 + 2 + 21 = 25 characters of 10 units.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 250);
}

TEST_F(TextTest, ALinkIsFoundUnderThePointerOnlyOverItsOwnCharacters) {
    ASSERT_EQ(text.Links().size(), 1u);
    EXPECT_EQ(text.Links()[0].Id, "terms");
    // The link covers characters 5 to 9 of the first line, x 150 to 200 on the canvas. The text's
    // top is at 1100, so that line spans y 1080 to 1100.
    EXPECT_EQ(text.FindIntersectingLink(Vec2(160, 1090), nullptr), 0) << "over 'terms' on the first line";
    EXPECT_EQ(text.FindIntersectingLink(Vec2(120, 1090), nullptr), -1) << "over 'Read'";
    EXPECT_EQ(text.FindIntersectingLink(Vec2(160, 1070), nullptr), -1) << "the second line holds 'now' only";
    text.SetAlignment(TextAnchor::LowerLeft);
    // Two lines are 40 high, so bottom alignment puts the first one at y 1020 to 1040.
    EXPECT_EQ(text.FindIntersectingLink(Vec2(160, 1030), nullptr), 0) << "the block now sits at the bottom";
}

TEST_F(TextTest, WithoutRichTextTheTagsAreShownAsTheyStand) {
    text.SetSupportRichText(false);
    EXPECT_EQ(text.Parsed().PlainText, text.GetText());
    EXPECT_TRUE(text.Links().empty());
    EXPECT_EQ(text.FindIntersectingLink(Vec2(160, 1090), nullptr), -1);
    // The tags are parsed again from the stored string, so switching rich text off loses nothing.
    text.SetSupportRichText(true);
    EXPECT_EQ(text.Parsed().PlainText, "Read terms now");
}

}  // namespace
}  // namespace landrix
