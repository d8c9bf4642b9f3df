/*
 * Checks how marked-up text is split into plain text, runs of one style each, and links. A helper
 * turns the runs into short strings, so that a whole parse can be compared with a list. The cases
 * cover nesting, tags left open and input that is no valid tag; further tests cover link spans and
 * the forms of colours and sizes.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace landrix {
namespace {

// A run as "text[flags]": b i u s, case L U C, c for a colour, z for a size, m for a material,
// @n for link n.
std::vector<std::string> Runs(const RichText& text) {
    std::vector<std::string> out;
    for (const auto& run : text.Runs) {
        std::string flags;
        if (run.Bold) flags += 'b';
        if (run.Italic) flags += 'i';
        if (run.Underline) flags += 'u';
        if (run.Strikethrough) flags += 's';
        if (run.Case == RichTextCaseMode::LowerCase) flags += 'L';
        if (run.Case == RichTextCaseMode::UpperCase) flags += 'U';
        if (run.Case == RichTextCaseMode::SmallCaps) flags += 'C';
        // Colour, size and material are only marked as present; their values are not compared
        // here.
        if (run.TextColor) flags += 'c';
        if (run.Size) flags += 'z';
        if (!run.Material.empty()) flags += 'm';
        // A link number below zero means the run is in no link; 0 is the first link.
        if (run.Link >= 0) flags += "@" + std::to_string(run.Link);
        // Start and length count in the plain text, where the tags are already gone, not in the
        // input.
        out.push_back(text.PlainText.substr(run.Start, run.Length) + "[" + flags + "]");
    }
    return out;
}

struct ParseCase {
    const char* input;
    const char* plain;
    std::vector<std::string> runs;
};

class RichTextParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParseTest, TagsBecomeRunsOfStyleAroundThePlainText) {
    const auto parsed = RichText::Parse(GetParam().input);
    EXPECT_EQ(parsed.PlainText, GetParam().plain);
    EXPECT_EQ(Runs(parsed), GetParam().runs);
}

// Tag names match in any case, and the inner of two case modes wins until it closes. Unknown tags,
// a closing tag with no partner and a colour that cannot be read stay in the text as they are. A
// tag left open lasts to the end, and empty input gives no runs at all.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RichTextParseTest,
    ::testing::Values(
        ParseCase{"plain", "plain", {"plain[]"}},
        ParseCase{"a<b>b<i>c</b>d</i>e", "abcde", {"a[]", "b[b]", "c[bi]", "d[i]", "e[]"}},
        ParseCase{"<B>x</b><U><S>y</s></U><strikethrough>z", "xyz", {"x[b]", "y[us]", "z[s]"}},
        ParseCase{"<uppercase>a<lowercase>b</lowercase>c</uppercase><smallcaps>d",
                  "abcd",
                  {"a[U]", "b[L]", "c[U]", "d[C]"}},
        ParseCase{
            "<color=#FF000080>r</color><color=red>R</color><size=40>s</size><material=\"Glow\">m</material>",
            "rRsm",
            {"r[c]", "R[c]", "s[z]", "m[m]"}},
        ParseCase{"1 < 2 <unknown>x</unknown> </b> <color=#XYZ>y",
                  "1 < 2 <unknown>x</unknown> </b> <color=#XYZ>y",
                  {"1 < 2 <unknown>x</unknown> </b> <color=#XYZ>y[]"}},
        ParseCase{"<b>unclosed", "unclosed", {"unclosed[b]"}}, ParseCase{"", "", {}}));

TEST(RichTextTest, LinksKeepTheirIdsAndSpansAndNestWithOtherTags) {
    const auto parsed = RichText::Parse(
        "Read <link=\"terms\"><color=#FF0000FF><b><uppercase>Terms</uppercase></b></color></link> and "
        "<link=privacy>Privacy</link>, <link=\"a&quot;b&lt;\">odd</link><link=open>end");
    EXPECT_EQ(parsed.PlainText, "Read Terms and Privacy, oddend");
    // The link left open counts too and spans the rest of the text.
    ASSERT_EQ(parsed.Links.size(), 4u);
    EXPECT_EQ(parsed.Links[0].Id, "terms");
    EXPECT_EQ(parsed.PlainText.substr(parsed.Links[0].Start, parsed.Links[0].Length), "Terms");
    EXPECT_EQ(parsed.Links[1].Id, "privacy");
    EXPECT_EQ(parsed.PlainText.substr(parsed.Links[1].Start, parsed.Links[1].Length), "Privacy");
    EXPECT_EQ(parsed.Links[2].Id, "a\"b<") << "quoted values are unescaped";
    EXPECT_EQ(parsed.PlainText.substr(parsed.Links[3].Start, parsed.Links[3].Length), "end");
    // Run 0 is the text before the link. Upper case is only a mark on the run; the plain text
    // keeps its letters as written.
    EXPECT_EQ(Runs(parsed)[1], "Terms[bUc@0]");
}

TEST(RichTextTest, ColoursAndSizesReadEveryForm) {
    EXPECT_EQ(RichText::ParseColor("#FF000080"), Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(RichText::ParseColor("#00FF00"), Color(0, 1, 0, 1));
    // In the short form each digit is doubled, so 8 becomes 88 in hexadecimal, which is 136.
    EXPECT_EQ(RichText::ParseColor("#F0F8"), Color(1, 0, 1, 136 / 255.0f));
    EXPECT_EQ(RichText::ParseColor("White"), Color(1, 1, 1, 1));
    // Five digits fit none of the forms, and a colour without # must be a known name.
    EXPECT_FALSE(RichText::ParseColor("#12345"));
    EXPECT_FALSE(RichText::ParseColor("FF0000"));
    // The length is right for six digits, but a number reader that accepts signs would take each
    // -1 for a value.
    EXPECT_FALSE(RichText::ParseColor("#-1-1-1"));

    const auto parsed = RichText::Parse("<size=150%>a</size><size=+4>b</size><size=-2>c</size><size=12.5>d");
    ASSERT_EQ(parsed.Runs.size(), 4u);
    // Resolve gets the surrounding size, here 20: a percentage scales it, a signed number is added
    // to it, and a plain number replaces it.
    EXPECT_FLOAT_EQ(parsed.Runs[0].Size->Resolve(20), 30);
    EXPECT_FLOAT_EQ(parsed.Runs[1].Size->Resolve(20), 24);
    EXPECT_FLOAT_EQ(parsed.Runs[2].Size->Resolve(20), 18);
    EXPECT_FLOAT_EQ(parsed.Runs[3].Size->Resolve(20), 12.5f);
}

}  // namespace
}  // namespace landrix
