/*
 * Checks the text that RichTextBuilder produces from style flags, a letter case and an optional
 * color, link and material. A table compares exact strings to pin down the nesting and the color
 * digits, and a separate test covers escaping inside quoted values. Another test feeds the built
 * text to RichText::Parse, so builder and parser have to agree on tags and escapes. The flag
 * helper is tested on its own.
 */
#include "core/Utilities/Engine/RichTextBuilder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace landrix {
namespace {

// Material is outermost, then link, then color. The flags nest as strikethrough, underline,
// italic, bold whatever order they were combined in, and the case tag sits directly around the
// text.
TEST(RichTextBuilderTest, TagsNestFromCaseOutToMaterial) {
    struct Case {
        std::string original;
        RichTextProps props;
        RichTextCase textCase;
        std::optional<Color> color;
        std::string link;
        // Optional, because an empty material name still writes a tag, while no material writes
        // none. An empty link, by contrast, means no link tag.
        std::optional<std::string> material;
        std::string expected;
    };
    const auto bold = RichTextProps::Bold;
    const auto italic = RichTextProps::Italic;
    // Color channels are clamped to 0..1, scaled to 255 and rounded: 0.2 gives 51, written 33; 0.5
    // gives 127.5, written 80; 2 becomes FF and -1 becomes 00. Alpha is written even when it is 0.
    const std::vector<Case> cases = {
        {"plain", {}, RichTextCase::Normal, {}, "", {}, "plain"},
        {"Terms",
         bold,
         RichTextCase::UpperCase,
         Color(1, 0, 0, 1),
         "terms",
         {},
         "<link=\"terms\"><color=#FF0000FF><b><uppercase>Terms</uppercase></b></color></link>"},
        {"x", italic | bold, RichTextCase::Normal, {}, "", {}, "<i><b>x</b></i>"},
        {"x", bold | italic, RichTextCase::Normal, {}, "", {}, "<i><b>x</b></i>"},
        {"x",
         RichTextProps::Strikethrough | RichTextProps::Underline | bold | italic,
         RichTextCase::LowerCase,
         {},
         "",
         {},
         "<strikethrough><u><i><b><lowercase>x</lowercase></b></i></u></strikethrough>"},
        {"x",
         {},
         RichTextCase::SmallCaps,
         Color(0.2f, 0.4f, 0.6f, 0),
         "",
         {},
         "<color=#33669900><smallcaps>x</smallcaps></color>"},
        {"x", {}, RichTextCase::Normal, Color(2, -1, 0.5f, 1), "", {}, "<color=#FF0080FF>x</color>"},
        {"x", {}, RichTextCase::Normal, {}, "", "Outline", "<material=\"Outline\">x</material>"},
        {"x", {}, RichTextCase::Normal, {}, "", "", "<material=\"\">x</material>"},
        {"x",
         bold,
         RichTextCase::Normal,
         {},
         "privacy",
         "Glow",
         "<material=\"Glow\"><link=\"privacy\"><b>x</b></link></material>"},
        {"", {}, RichTextCase::UpperCase, {}, "", {}, "<uppercase></uppercase>"},
    };
    for (const auto& c : cases) {
        // The view points into the case's own string, which outlives the call to Build.
        std::optional<std::string_view> material;
        if (c.material) material = *c.material;
        EXPECT_EQ(RichTextBuilder::Build(c.original, c.props, c.textCase, c.color, c.link, material),
                  c.expected)
            << c.expected;
    }
}

TEST(RichTextBuilderTest, QuotedValuesAreEscapedSoTheyCannotEndTheirTag) {
    EXPECT_EQ(RichTextBuilder::Build("x", {}, RichTextCase::Normal, {}, "a\"><b>&c<", "m\"x"),
              "<material=\"m&quot;x\"><link=\"a&quot;&gt;&lt;b&gt;&amp;c&lt;\">x</link></material>");
}

TEST(RichTextBuilderTest, TheTextRendererReadsBackTheLinkAndStyles) {
    // Holds an ampersand, quotes and both angle brackets, so the comparison of the parsed id fails
    // if any of them is not restored.
    const std::string id = "https://example.org/terms?a=1&b=\"2\"<>";
    const RichText parsed =
        RichText::Parse(RichTextBuilder::Build("Terms", RichTextProps::Bold | RichTextProps::Underline,
                                               RichTextCase::UpperCase, Color(1, 0, 0, 1), id, "Glow"));
    // The letters keep their spelling: upper case travels as a property of the run, not as changed
    // text.
    EXPECT_EQ(parsed.PlainText, "Terms");
    ASSERT_EQ(parsed.Links.size(), 1u);
    EXPECT_EQ(parsed.Links[0].Id, id);
    // Every tag encloses the whole text, so there is no style change to split it into several
    // runs.
    ASSERT_EQ(parsed.Runs.size(), 1u);
    const RichTextRun& run = parsed.Runs[0];
    EXPECT_TRUE(run.Bold);
    EXPECT_TRUE(run.Underline);
    EXPECT_FALSE(run.Italic);
    EXPECT_EQ(run.Case, RichTextCaseMode::UpperCase);
    EXPECT_EQ(run.TextColor, Color(1, 0, 0, 1));
    EXPECT_EQ(run.Material, "Glow");
    // Matches the position of the only entry in Links.
    EXPECT_EQ(run.Link, 0);
}

TEST(RichTextBuilderTest, HasFlagFastIsTrueWhenTheSetsShareAFlag) {
    const auto boldItalic = RichTextProps::Bold | RichTextProps::Italic;
    EXPECT_TRUE(RichTextBuilder::HasFlagFast(boldItalic, RichTextProps::Italic));
    // One common flag is enough: Italic is shared, though Underline is missing from the first set.
    EXPECT_TRUE(RichTextBuilder::HasFlagFast(boldItalic, RichTextProps::Italic | RichTextProps::Underline));
    EXPECT_FALSE(RichTextBuilder::HasFlagFast(boldItalic, RichTextProps::Underline));
    // Two empty sets have no flag in common, so even equal arguments give false here.
    EXPECT_FALSE(RichTextBuilder::HasFlagFast(RichTextProps{}, RichTextProps{}));
}

}  // namespace
}  // namespace landrix
