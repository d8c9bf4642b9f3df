/*
 * Drives the GUITools widgets against a RecordingGui, so that no window is needed. A test first
 * scripts input on `gui` (edited text, a slider position or a press), then runs a pass in which
 * the widget draws and returns its value, and last checks that value and the elements recorded for
 * the pass. Scripted input is addressed by label, so the label given to the script call has to
 * match the one drawn. Numbers are covered for both edited and untouched fields, because the two
 * take different routes: an edit is parsed, rounded or clamped, while an untouched value comes
 * back as it went in.
 */
#include "core/Utilities/Engine/GUI/GUITools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Utilities/Engine/Prefs.h"
#include "engine/app/PreferenceStore.h"
#include "engine/gui/RecordingGui.h"
#include "engine/ui/Screen.h"

namespace landrix {
namespace {

class GUIToolsWidgetsTest : public ::testing::Test {
protected:
    // One pass drawing `draw`, with the scripted input already set on `gui`.
    template <class F>
    auto Pass(F&& draw) {
        // The value is carried out of the callback through this variable, so the type returned by
        // `draw` must be default constructible and assignable. Drawing that returns nothing has to
        // call gui.RunPass directly.
        decltype(draw()) result{};
        // The widgets take no gui argument, so they are called while the pass is running.
        gui.RunPass([&](IGui&) { result = draw(); });
        return result;
    }

    RecordingGui gui;
};

// --- numbers ---------------------------------------------------------------------------------------

TEST_F(GUIToolsWidgetsTest, IntegerFieldsParseClampToTheirTypeAndKeepTheValueOnBadText) {
    struct Case {
        const char* text;
        std::int64_t expected;
    };
    // Surrounding blanks and a plus sign are accepted, but the whole text must be an integer:
    // 12abc and 1.5 leave the 7. 99999999999 does not fit 32 bits and here counts as bad text, so
    // it also leaves the 7 instead of clamping.
    for (auto [text, expected] : {Case{" -12 ", -12}, Case{"+5", 5}, Case{"12abc", 7}, Case{"99999999999", 7},
                                  Case{"", 7}, Case{"-", 7}, Case{"1.5", 7}}) {
        gui.EditText("Count", text);
        EXPECT_EQ(Pass([] { return GUITools::DrawField<std::int32_t>("Count", 7); }), expected) << text;
    }
    // For types narrower than 32 bits the number is read first and then limited: 200 is a good
    // number past the top of int8 and gives 127, not the old 1 and not a wrapped -56.
    gui.EditText("Small", "200");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<std::int8_t>("Small", 1); }), 127);
    gui.EditText("Small", "-300");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<std::int8_t>("Small", 1); }), -128);
    gui.EditText("Port", "70000");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<std::uint16_t>("Port", 1); }), 65535);
    // The lower bound of an unsigned type is 0, so -1 gives 0 rather than 255 or the old 9.
    gui.EditText("Byte", "-1");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<std::uint8_t>("Byte", 9); }), 0);
    // The lowest int64 has no positive counterpart, so a parser that read the digits first and
    // negated them afterwards would overflow here.
    gui.EditText("Long", "-9223372036854775808");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<std::int64_t>("Long", 0); }),
              std::numeric_limits<std::int64_t>::lowest());
}

// Guards against a detour through a signed type of the same width, in which 4000000000 would show
// as -294967296.
TEST_F(GUIToolsWidgetsTest, UnsignedValuesBeyondTheSignedRangeShowAndKeepTheirValue) {
    // Static storage lets the lambdas below use the constant without a capture, even where it is
    // bound to a reference.
    static constexpr std::uint32_t big32 = 4000000000u;
    EXPECT_EQ(Pass([] { return GUITools::DrawField<std::uint32_t>("Big", big32); }), big32);
    EXPECT_EQ(gui.Find(GuiElementKind::TextArea, "Big")->Value, "4000000000");
    gui.EditText("Big", "4294967295");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<std::uint32_t>("Big", 1); }), 4294967295u);
    // One more than the largest uint32. It is clamped, unlike the oversized int32 text in the test
    // above, which is refused.
    gui.EditText("Big", "4294967296");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<std::uint32_t>("Big", 1); }), 4294967295u)
        << "past the type's range it clamps like the other integer fields";
    static constexpr std::uint64_t big64 = 18000000000000000000ull;
    EXPECT_EQ(Pass([] { return GUITools::DrawField<std::uint64_t>("Huge", big64); }), big64);
    // 2^64 - 1 needs all 64 bits. A detour through double would round it to 2^64, and one through
    // int64 could not hold it.
    gui.EditText("Huge", "18446744073709551615");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<std::uint64_t>("Huge", 1); }),
              std::numeric_limits<std::uint64_t>::max());
}

TEST_F(GUIToolsWidgetsTest, FloatFieldsReadCommasAndExponentsAndRefuseNonFiniteText) {
    struct Case {
        const char* text;
        float expected;
    };
    // A comma counts as the decimal point, so 1,5 is 1.5, while 1,000.5 would have two points and
    // is refused. 1e39 is well formed but above the largest float, about 3.4e38, and is refused
    // like inf instead of being clamped.
    for (auto [text, expected] : {Case{"1,5", 1.5f}, Case{"1e3", 1000.0f}, Case{" -2.25 ", -2.25f},
                                  Case{"1,000.5", 4.0f}, Case{"NaN", 4.0f}, Case{"inf", 4.0f}, Case{"1e39", 4.0f},
                                  Case{"abc", 4.0f}}) {
        gui.EditText("Speed", text);
        EXPECT_EQ(Pass([] { return GUITools::DrawField<float>("Speed", 4.0f); }), expected) << text;
    }
}

// An untouched field must hand back its argument and not re-read the text it shows, since that
// text may carry fewer digits.
TEST_F(GUIToolsWidgetsTest, DrawingWithoutAnEditReturnsEveryNumberExactly) {
    // Exact comparison is intended: a trip through float would turn 0.1 into about 0.1000000015,
    // and -1e300 into minus infinity.
    EXPECT_EQ(Pass([] { return GUITools::DrawField<double>("D", 0.1); }), 0.1);
    EXPECT_EQ(Pass([] { return GUITools::DrawField<double>("D", -1e300); }), -1e300);
    // Infinity is refused as typed text, yet a value that is already infinite passes through
    // unchanged.
    EXPECT_TRUE(std::isinf(Pass([] { return GUITools::DrawField<float>("F", std::numeric_limits<float>::infinity()); })));
    // These 19 significant digits are more than a double can hold, so a conversion on the way
    // would show.
    const Decimal precise = Decimal::Parse("1234567890.123456789");
    EXPECT_TRUE(GUITools::SameValue(Pass([&] { return GUITools::DrawField<Decimal>("M", precise); }), precise));
    EXPECT_EQ(Pass([] { return GUITools::DrawField<float>("Ratio", 0.125f, 0.0f, 1.0f); }), 0.125f)
        << "an untouched slider does not round what it shows";
}

TEST_F(GUIToolsWidgetsTest, EditedDoublesAndDecimalsGoThroughSinglePrecisionAndSaturateAtTheDecimalRange) {
    // The expected value is the float nearest to 0.1 widened to double. Comparing with the double
    // 0.1 would fail.
    gui.EditText("D", "0.1");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<double>("D", 2.0); }), static_cast<double>(0.1f));
    // 1e30 is a finite float, so the text is accepted, but it lies outside the Decimal range and
    // ends at the nearest limit instead of keeping the old 1.
    gui.EditText("M", "1e30");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<Decimal>("M", Decimal(1)); }), Decimal::MaxValue);
    gui.EditText("M", "-1e30");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<Decimal>("M", Decimal(1)); }), Decimal::MinValue);
    // 2.5 is exact in binary, so single precision does not change it.
    gui.EditText("M", "2.5");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<Decimal>("M", Decimal(1)); }), Decimal::Parse("2.5"));
}

TEST_F(GUIToolsWidgetsTest, SlidersKeepTwoDecimalsAndIntegersTruncateTowardZero) {
    struct FloatCase {
        float position;
        float expected;
    };
    // These positions are exact in binary and lie halfway between two hundredths, and the tie goes
    // to the even digit: 12.5 hundredths become 12, 37.5 become 38 and -12.5 become -12.
    for (auto [position, expected] : {FloatCase{0.125f, 0.12f}, FloatCase{0.375f, 0.38f}, FloatCase{-0.125f, -0.12f}}) {
        gui.MoveSlider("Ratio", position);
        EXPECT_EQ(Pass([] { return GUITools::DrawField<float>("Ratio", 0.5f, -1.0f, 1.0f); }), expected) << position;
    }
    // The last label of the pass is the slider's readout. It shows the rounded value and not the
    // raw -0.125 of the final case.
    EXPECT_EQ(gui.Labels().back(), "[-0.12]");
    struct IntCase {
        float position;
        int expected;
    };
    // Rounding to two decimals comes before truncation: 59.994 becomes 59.99 and then 59, but
    // 59.996 becomes 60.00 and then 60. Truncation goes toward zero, so -0.75 gives 0 and not -1.
    for (auto [position, expected] : {IntCase{59.994f, 59}, IntCase{59.996f, 60}, IntCase{-0.75f, 0}}) {
        gui.MoveSlider("Level", position);
        EXPECT_EQ(Pass([] { return GUITools::DrawField<int>("Level", 10, -1.0f, 90.0f); }), expected) << position;
    }
    // A float has 24 significant bits, so 2^24 + 1 is already 16777216 in this literal, and the
    // later steps must leave it there.
    gui.MoveSlider("Level", 16777217.0f);
    EXPECT_EQ(Pass([] { return GUITools::DrawField<int>("Level", 0, 0.0f, 33554432.0f); }), 16777216)
        << "an integer slid there passes through single precision";
}

// Equal bounds mean that no range was given. NaN never equals itself under ==, so a pair of NaNs
// needs its own handling to count as equal, while a single NaN beside a number is an unequal pair
// and gives a slider.
TEST_F(GUIToolsWidgetsTest, EqualBoundsIncludingTwoNaNsSelectTheTypedField) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float min, max;
        GuiElementKind widget;
    };
    for (auto [min, max, widget] : {Case{0, 0, GuiElementKind::TextArea}, Case{5, 5, GuiElementKind::TextArea},
                                    Case{nan, nan, GuiElementKind::TextArea}, Case{nan, 1, GuiElementKind::Slider},
                                    Case{0, 1, GuiElementKind::Slider}}) {
        gui.RunPass([&](IGui&) { GUITools::DrawField<int>("Count", 7, min, max); });
        EXPECT_NE(gui.Find(widget, "Count"), nullptr) << min << ".." << max;
    }
    // Equal bounds are not a limit either: 100 is kept and not pulled to 5.
    gui.EditText("Count", "100");
    EXPECT_EQ(Pass([] { return GUITools::DrawField<int>("Count", 7, 5.0f, 5.0f); }), 100);
}

// --- colours, references, texts ------------------------------------------------------------------

TEST_F(GUIToolsWidgetsTest, ColoursShowEightHexDigitsAndOnlyEditedTextIsParsed) {
    // The digits run red, green, blue, alpha, so opaque red is FF0000FF. The trailing 100 has no
    // effect on the label, which stays 210 wide.
    Pass([] { return GUITools::DrawField<Color>("Tint", Color(1, 0, 0, 1), 0, 0, 100); });
    const auto* field = gui.Find(GuiElementKind::TextArea, "Tint");
    EXPECT_EQ(field->Value, "FF0000FF");
    EXPECT_EQ(gui.Find(GuiElementKind::Label, "Tint")->Layout.Width, 210.0f) << "colours always take the long label";

    // None of these channels is a whole number of 255ths (0.3 * 255 is 76.5), so a trip through
    // the hex text would alter the colour.
    const Color odd(0.3f, 0.61f, 0.92f, 0.5f);
    EXPECT_TRUE(GUITools::SameValue(Pass([&] { return GUITools::DrawField<Color>("Tint", odd); }), odd))
        << "drawing does not round a colour to 8 bits";
    // The alpha digits 80 are 128 in decimal, hence 128/255 and not exactly 0.5.
    gui.EditText("Tint", "00FF0080");
    const Color edited = Pass([] { return GUITools::DrawField<Color>("Tint", Color(1, 1, 1, 1)); });
    EXPECT_TRUE(GUITools::SameValue(edited, Color(0, 1, 0, 128 / 255.0f)));
    // Unreadable text gives back the colour passed in, still unrounded.
    gui.EditText("Tint", "#zz");
    EXPECT_TRUE(GUITools::SameValue(Pass([&] { return GUITools::DrawField<Color>("Tint", odd); }), odd));
}

TEST_F(GUIToolsWidgetsTest, ReferencesShowGuidAndSubObjectAndReadEditedText) {
    Pass([] { return GUITools::DrawField<CatalogRef>("Icon", CatalogRef("g", "s")); });
    EXPECT_EQ(gui.Find(GuiElementKind::TextArea, "Icon")->Value, "g:s");
    struct Case {
        const char* text;
        CatalogRef expected;
    };
    // The text is split at colons: parts after the second are dropped, and without a colon the
    // whole text is the guid. Empty text is a valid edit that clears the reference, whereas number
    // fields keep their value on it.
    for (const auto& [text, expected] : {Case{"a:b:c", CatalogRef("a", "b")}, Case{":", CatalogRef()},
                                         Case{"", CatalogRef()}, Case{"x", CatalogRef("x")}}) {
        gui.EditText("Icon", text);
        EXPECT_EQ(Pass([] { return GUITools::DrawField<CatalogRef>("Icon", CatalogRef("g", "s")); }), expected) << text;
    }
}

TEST_F(GUIToolsWidgetsTest, AnEmptyLabelDrawsNoLabelCell) {
    // Only a truly empty label is left out. A single blank is a label like others and takes the
    // default width of 210.
    gui.RunPass([](IGui&) {
        GUITools::DrawTextField("", "free");
        GUITools::DrawTextField(" ", "spaced");
    });
    EXPECT_EQ(gui.Labels(), std::vector<std::string>{" "});
    EXPECT_EQ(gui.Find(GuiElementKind::Label, " ")->Layout.Width, 210.0f);
    // The first number is the width of the text area, the second that of its label.
    gui.RunPass([](IGui&) { GUITools::DrawTextField("Notes", "x", 300, 90); });
    EXPECT_EQ(gui.Find(GuiElementKind::TextArea, "Notes")->Layout.Width, 300.0f);
    EXPECT_EQ(gui.Find(GuiElementKind::Label, "Notes")->Layout.Width, 90.0f);
}

// --- vectors ---------------------------------------------------------------------------------------

TEST_F(GUIToolsWidgetsTest, VectorsAreEditedComponentByComponent) {
    // Each component is a field under its own label, so this edit reaches y alone. The bounds 3
    // and 9 are ignored: x stays 1 and z stays -3, both outside them.
    gui.EditText("y", "4,5");
    const Vec3 offset = Pass([] { return GUITools::DrawField<Vec3>("Offset", Vec3(1, 2.5f, -3), 3, 9, 50); });
    EXPECT_TRUE(GUITools::SameValue(offset, Vec3(1, 4.5f, -3)));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(gui.Labels(), (std::vector<std::string>{"Offset:", "x", "y", "z"}));
    EXPECT_EQ(gui.Find(GuiElementKind::Label, "Offset:")->Layout.Width, 210.0f);
    EXPECT_EQ(gui.Find(GuiElementKind::Label, "x")->Layout.Width, 20.0f);

    // Components of an integer vector follow the integer rules, so 7.5 is refused and y stays 3.
    gui.EditText("y", "7.5");
    EXPECT_EQ(Pass([] { return GUITools::DrawVectorField("Cell", Vec2Int(2, 3)); }), Vec2Int(2, 3));
    // An empty name removes the heading but not the component labels.
    gui.RunPass([](IGui&) { GUITools::DrawVectorField("", Vec3Int(1, 2, 3)); });
    EXPECT_EQ(gui.Labels(), (std::vector<std::string>{"x", "y", "z"}));
    // A value that is not a vector gets the heading alone and is returned as it came.
    gui.RunPass([](IGui&) { EXPECT_EQ(GUITools::DrawVectorField("Other", 5), 5); });
    EXPECT_EQ(gui.Labels(), std::vector<std::string>{"Other:"});
}

TEST_F(GUIToolsWidgetsTest, FreshElementsAreEmptyOrZero) {
    EXPECT_EQ(GUITools::CreateInstance<std::string>(), "");
    EXPECT_EQ(GUITools::CreateInstance<std::uint64_t>(), 0u);
    EXPECT_EQ(GUITools::CreateInstance<double>(), 0.0);
    EXPECT_EQ(GUITools::CreateInstance<Vec3Int>(), Vec3Int());
    EXPECT_TRUE(GUITools::SameValue(GUITools::CreateInstance<Vec2>(), Vec2(0, 0)));
    EXPECT_EQ(GUITools::CreateInstance<CatalogRef>(), CatalogRef());
    // A shared pointer comes back pointing to a fresh object, not null, so a new element can be
    // dereferenced at once.
    EXPECT_NE(GUITools::CreateInstance<std::shared_ptr<std::string>>(), nullptr);
}

// --- layout ----------------------------------------------------------------------------------------

TEST_F(GUIToolsWidgetsTest, FoldoutsRememberTheirStateOnlyWhenItChanges) {
    PreferenceStore store;
    Prefs prefs("DebugMenu", nullptr, store);
    // Despite the name, true is the state drawn with ▼ and false the one drawn with ▶. With
    // nothing stored the answer is false.
    EXPECT_FALSE(Pass([&] { return GUITools::IsFolded("Configs", prefs); }));
    EXPECT_EQ(gui.Labels().front(), "▶");
    EXPECT_FALSE(store.HasKey("DebugMenu.Configs_fold-state.b")) << "an untouched foldout writes nothing";

    // A press counts for one pass: the pass that receives it already returns the new state, and
    // the next one, without a press, repeats it from the preferences.
    gui.Press("Configs");
    EXPECT_TRUE(Pass([&] { return GUITools::IsFolded("Configs", prefs); }));
    EXPECT_EQ(store.GetInt("DebugMenu.Configs_fold-state.b", -1), 1);
    EXPECT_TRUE(Pass([&] { return GUITools::IsFolded("Configs", prefs); }));
    EXPECT_EQ(gui.Labels().front(), "▼");
    gui.Press("Configs");
    EXPECT_FALSE(Pass([&] { return GUITools::IsFolded("Configs", prefs); }));
    // Folding back writes 0 and does not delete the entry. The default of -1 tells a stored 0 from
    // a missing key.
    EXPECT_EQ(store.GetInt("DebugMenu.Configs_fold-state.b", -1), 0);
}

TEST_F(GUIToolsWidgetsTest, ResizeScalesTheGuiToTheSafeAreaWidth) {
    // The scale is 1080 / 380, about 2.8421. The safe area leaves 2400 - 2280 = 120 pixels free at
    // the top, because screen coordinates start at the bottom and GUI coordinates at the top, so y
    // is 120 / 2.8421 = 42.22 and the height is 2280 / 2.8421 = 802.22.
    Screen::SetResolution(1080, 2400);
    Screen::SetSafeArea(Rect(0, 0, 1080, 2280));
    const Rect area = Pass([] { return GUITools::ResizeGUI(380); });
    // Screen settings are global, so they are put back as soon as the pass is done.
    Screen::Reset();
    EXPECT_NEAR(gui.LastPass().Scale, 2.8421f, 1e-4f);
    EXPECT_FLOAT_EQ(area.x, 0.0f);
    EXPECT_NEAR(area.y, 42.22f, 0.01f);
    EXPECT_FLOAT_EQ(area.width, 380.0f);
    EXPECT_NEAR(area.height, 802.22f, 0.01f);
}

TEST_F(GUIToolsWidgetsTest, InertHelpers) {
    EXPECT_EQ(GUITools::GetNumericEnum(3), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_TRUE(GUITools::GetNumericEnum(0).empty());
    // The call gives back "A" and records no element.
    gui.RunPass([](IGui&) { EXPECT_EQ(GUITools::DrawDropdownList("A", {"A", "B"}), "A"); });
    EXPECT_TRUE(gui.LastPass().Elements.empty());
    bool called = false;
    // The callback must not run here.
    GUITools::EndChangeCheck([&] { called = true; });
    EXPECT_FALSE(called);
}

// The colour has to be restored after the line is drawn, or the label that follows would be red
// too.
TEST_F(GUIToolsWidgetsTest, SeparationTintsOnlyItsLine) {
    gui.RunPass([](IGui& g) {
        GUITools::Separation(Color(1, 0, 0, 1));
        g.Label("after");
    });
    const auto& elements = gui.LastPass().Elements;
    // Stops the test on a wrong count, since the lines below index both elements.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].Kind, GuiElementKind::Box);
    EXPECT_EQ(elements[0].Style->FixedHeight, 1.0f);
    EXPECT_EQ(elements[0].Tint, Color(1, 0, 0, 1));
    EXPECT_EQ(elements[1].Tint, Color::white);
}

}  // namespace
}  // namespace landrix
