/*
 * Checks the enum editor of the inspector: a value label with a "..." toggle that opens a box with
 * one toggle for each value offered. Each test queues input on a recording GUI, draws one pass and
 * reads back the elements of that pass. The editor returns the chosen value instead of storing it,
 * so the palettes keep their initial values unless a test sets them. Whether a list is open is
 * remembered between passes, outside the record and the fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "core/Utilities/Engine/GUI/GUITools.h"
#include "engine/gui/RecordingGui.h"
#include "engine/meta/Describe.h"
#include "engine/meta/FieldAttributes.h"

namespace landrix {
namespace {

// Dark is declared before Mid but has the higher number, so a list in declaration order would
// differ from the ascending one the tests expect.
enum class Shade : std::int32_t { Light = 0, Dark = 2, Mid = 1 };
enum class Perms : std::uint8_t { None = 0, Read = 1, Write = 2 };

// The predicate that raises this counter is registered once and outlives each test, so a test that
// counts calls resets it first.
int predicateCalls = 0;

void DescribeEnums() {
    // Each Palette instantiation calls this function, but the two enums are shared by them and
    // must be described only once.
    static std::once_flag once;
    std::call_once(once, [] {
        Describe<Shade>("Shade").Value(Shade::Light, "Light").Value(Shade::Dark, "Dark").Value(Shade::Mid, "Mid");
        Describe<Perms>("Perms").Flags().Value(Perms::None, "None").Value(Perms::Read, "Read").Value(Perms::Write, "Write");
    });
}

// Each test uses its own record type: the open state of a list belongs to the member for the run.
template <int N>
struct Palette {
    Shade Main = Shade::Mid;
    Shade Accent = Shade::Light;
    Perms Access = Perms::Read;

    static const TypeDescription& Description() {
        // A static local in a template exists once for each N, so each palette type registers its
        // own description, before TypeOf looks it up.
        static std::once_flag once;
        std::call_once(once, [] {
            DescribeEnums();
            Describe<Palette>("Palette" + std::to_string(N))
                .Field("Main", &Palette::Main)
                .Field("Accent", &Palette::Accent, EnumConditionAttribute("NotDark"))
                .Field("Access", &Palette::Access)
                .template Predicate<Shade>("NotDark", [](Shade s) {
                    ++predicateCalls;
                    return s != Shade::Dark;
                });
        });
        return TypeOf<Palette>();
    }
    // The name must be one of the three described members, because the result of the lookup is
    // dereferenced directly.
    static const MemberDescription& Member(std::string_view name) { return *Description().FindMember(name); }
};

class GUIToolsEnumFieldTest : public ::testing::Test {
protected:
    // Draws one pass and returns what the editor returned; the palette is const and keeps its
    // value. A name other than "Access" or "Main" reads Accent.
    template <class P>
    std::int64_t Draw(const P& palette, std::string_view member) {
        std::int64_t result = 0;
        const auto& property = P::Member(member);
        std::int64_t value = 0;
        if (member == "Access")
            value = static_cast<std::int64_t>(palette.Access);
        else
            value = static_cast<std::int64_t>(member == "Main" ? palette.Main : palette.Accent);
        gui.RunPass([&](IGui&) { result = GUITools::DrawEnumField(member, value, property, P::Description()); });
        return result;
    }
    // Leaves out the "..." opener, so an empty result means that the list is closed.
    std::vector<std::string> BoxToggles() const {
        std::vector<std::string> names;
        for (const auto& e : gui.LastPass().Elements)
            if (e.Kind == GuiElementKind::Toggle && e.Text != "...") names.push_back(e.Text);
        return names;
    }

    RecordingGui gui;
};

TEST_F(GUIToolsEnumFieldTest, ClosedShowsTheNameBesideTheToggleAndOpenListsValuesAscending) {
    Palette<1> palette;
    EXPECT_EQ(Draw(palette, "Main"), static_cast<std::int64_t>(Shade::Mid));
    EXPECT_EQ(gui.Labels(), (std::vector<std::string>{"Main:", "Mid"}));
    EXPECT_TRUE(BoxToggles().empty());
    const auto* toggle = gui.Find(GuiElementKind::Toggle, "...");
    EXPECT_EQ(toggle->Layout.Width, 23.0f);
    EXPECT_EQ(*toggle->Style, GUITools::ButtonStyle());

    // A press is queued and answered by the next pass drawn, so it comes before Draw.
    gui.Press("...");
    Draw(palette, "Main");
    EXPECT_EQ(BoxToggles(), (std::vector<std::string>{"Light", "Mid", "Dark"}));
    EXPECT_EQ(gui.Find(GuiElementKind::Toggle, "Mid")->Value, "on");
}

TEST_F(GUIToolsEnumFieldTest, APickReturnsAtOnceAndClosesFromTheNextPass) {
    Palette<2> palette;
    gui.Press("...");
    Draw(palette, "Main");
    // Light is returned by the very pass that takes the press. The palette itself still holds Mid,
    // so the draw after it starts from Mid again, this time with the list closed.
    gui.Press("Light");
    EXPECT_EQ(Draw(palette, "Main"), static_cast<std::int64_t>(Shade::Light));
    EXPECT_EQ(BoxToggles().size(), 3u) << "the rest of the box is still drawn in the picking pass";
    EXPECT_EQ(gui.Find(GuiElementKind::Toggle, "Mid")->Value, "off") << "toggles after the pick compare with it";
    Draw(palette, "Main");
    EXPECT_TRUE(BoxToggles().empty());

    gui.Press("...");
    Draw(palette, "Main");
    gui.Press("Mid");  // the current value: nothing changes, the list stays open
    EXPECT_EQ(Draw(palette, "Main"), static_cast<std::int64_t>(Shade::Mid));
    Draw(palette, "Main");
    EXPECT_EQ(BoxToggles().size(), 3u);
}

TEST_F(GUIToolsEnumFieldTest, ThePropertysPredicateNarrowsTheListAndIsNeverAskedWhileClosed) {
    Palette<3> palette;
    predicateCalls = 0;
    Draw(palette, "Accent");
    EXPECT_EQ(predicateCalls, 0);
    gui.Press("...");
    Draw(palette, "Accent");
    EXPECT_EQ(BoxToggles(), (std::vector<std::string>{"Light", "Mid"}));
    // The open pass asks once for each of the three values, including Dark, which is then left
    // out.
    EXPECT_EQ(predicateCalls, 3);
}

TEST_F(GUIToolsEnumFieldTest, RecordsOfOneTypeShareTheOpenStateOfAMember) {
    Palette<4> first;
    Palette<4> second;
    // Only one press is queued and the first draw uses it up; the second record finds the list
    // already open.
    gui.Press("...");
    Draw(first, "Main");
    Draw(second, "Main");
    EXPECT_EQ(BoxToggles().size(), 3u);
}

TEST_F(GUIToolsEnumFieldTest, FlagValuesShowTheirNameOrNumberAndAPickReplacesTheWholeValue) {
    Palette<5> palette;
    // 3 is Read and Write together and has no name of its own, so the number is shown and no
    // toggle is on. Picking Write then gives 2: the pick is not combined with the old bits, which
    // would leave 3.
    palette.Access = static_cast<Perms>(3);
    gui.Press("...");
    Draw(palette, "Access");
    EXPECT_EQ(gui.Labels(), (std::vector<std::string>{"Access:", "3"}));
    for (const auto& name : BoxToggles()) EXPECT_EQ(gui.Find(GuiElementKind::Toggle, name)->Value, "off") << name;
    gui.Press("Write");
    EXPECT_EQ(Draw(palette, "Access"), 2);
}

TEST_F(GUIToolsEnumFieldTest, TheTypedFormTakesItsOwnPredicateAndWidths) {
    Palette<6> palette;
    const auto& property = Palette<6>::Member("Main");
    // Starts at a value the predicate rejects, so the Mid found below must have come from the
    // editor.
    Shade picked = Shade::Light;
    gui.Press("...");
    gui.RunPass([&](IGui&) {
        picked = GUITools::DrawEnumField<Shade>("", palette.Main, property, [](Shade s) { return s != Shade::Light; }, 40, 100);
    });
    EXPECT_EQ(picked, Shade::Mid);
    EXPECT_EQ(gui.Labels(), std::vector<std::string>{"Mid"}) << "an empty label draws no label cell";
    EXPECT_EQ(gui.Find(GuiElementKind::Label, "Mid")->Layout.Width, 40.0f);
    EXPECT_EQ(BoxToggles(), (std::vector<std::string>{"Mid", "Dark"}));
}

}  // namespace
}  // namespace landrix
