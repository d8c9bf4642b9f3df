/*
 * Checks the inspector's walk over a record's described members, from choosing the rows to writing
 * an edit back. One large sample record covers the member kinds with an editor, and a second one
 * covers kinds that have none. The tests queue input on the recording GUI, walk the record in one
 * pass, and then compare either the drawn elements or the record's JSON before and after. The
 * walker depends on type descriptions, so these are registered before the first test runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/CoreTypes.h"
#include "core/Utilities/Engine/GUI/GUITools.h"
#include "engine/gui/RecordingGui.h"
#include "engine/json/EngineTypes.h"
#include "engine/json/Json.h"
#include "engine/math/DateTime.h"
#include "engine/meta/Attributes.h"
#include "engine/meta/Describe.h"
#include "engine/meta/FieldAttributes.h"

namespace landrix {
namespace {

// The first enum is one byte wide with consecutive values. The second has gaps, 0, 5 and 10, so a
// position in its list cannot pass for a value.
enum class WalkTiny : std::uint8_t { A = 0, B = 1, C = 2 };
enum class WalkMode : std::int32_t { Off = 0, Low = 5, High = 10 };

// Serves as a member, as a list element and as a record handed to the typed field on its own.
struct WalkNested {
    int X = 1;
};

// The virtual destructor makes the type polymorphic, which is what allows the run-time type to be
// found through a reference to this base.
struct WalkBase {
    virtual ~WalkBase() = default;
    int Inherited = 4;
};

// Every kind the inspector tells apart, with values a careless draw would change.
struct WalkSample : WalkBase {
    bool Flag = true;
    std::string Name = "box";
    std::int8_t I8 = -8;
    // The unsigned samples lie above the signed maximum of their width: 200 over 127, 60000 over
    // 32767, and likewise for 32 and 64 bits. Going through a signed type of the same size would
    // turn them negative.
    std::uint8_t U8 = 200;
    std::int16_t I16 = -1600;
    std::uint16_t U16 = 60000;
    std::int32_t I32 = 7;
    std::uint32_t U32 = 4000000000u;
    std::int64_t I64 = -9000000000000000000;
    std::uint64_t U64 = 18000000000000000000ull;
    // 0.1 has no exact binary form, so a field that wrote back its shortened text could alter the
    // value. The decimal below has 19 significant digits, more than a double can be relied on to
    // keep.
    float F = 0.1f;
    double D = 0.1;
    Decimal M = Decimal::Parse("1234567890.123456789");
    WalkTiny Small = WalkTiny::B;
    WalkMode Level = WalkMode::Low;
    CatalogRef Icon{"guid", "sub"};
    // These channels are not whole steps of 1/255: 0.3 * 255 is 76.5. Writing the colour back
    // after a trip through two hex digits per channel would therefore change it, even without an
    // edit.
    Color Tint{0.3f, 0.61f, 0.92f, 0.5f};
    Vec2 V2{0.1f, 0.2f};
    Vec2Int V2I{3, 4};
    Vec3 V3{0.3f, 0.1f, -0.7f};
    Vec3Int V3I{5, 6, 7};
    std::vector<std::int32_t> Counts{1, 2, 3};
    std::vector<std::string> Names{"a"};
    std::vector<Vec3> Points{Vec3(0.1f, 0.2f, 0.3f)};
    std::vector<CatalogRef> Refs{CatalogRef("r")};
    // Described with a range, as Ratio is, so that the range is tried on a list as well as on a
    // single number.
    std::vector<double> Weights{0.1};
    float Ratio = 0.333f;
    // Nested records and lists of records get a row but no editor, so the expected labels hold an
    // empty string for each of these two.
    WalkNested Inner;
    std::vector<WalkNested> Records{WalkNested{}};
    int Hidden = 9;
    int Secret = 11;

    int Guarded() const { return _guarded; }
    int ReadOnly() const { return 13; }
    int Counted() const { return _counted; }
    // Counts its calls, so that writing back an unchanged value shows up even though the value
    // stays the same.
    void SetCounted(int value) {
        _counted = value;
        ++SetterCalls;
    }
    int SetterCalls = 0;

    static void DescribeType() {
        static std::once_flag once;
        std::call_once(once, [] {
            Describe<WalkTiny>("WalkTiny").Value(WalkTiny::A, "A").Value(WalkTiny::B, "B").Value(WalkTiny::C, "C");
            Describe<WalkMode>("WalkMode").Value(WalkMode::Off, "Off").Value(WalkMode::Low, "Low").Value(WalkMode::High, "High");
            Describe<WalkNested>("WalkNested").Field("X", &WalkNested::X);
            Describe<WalkBase>("WalkBase").Field("Inherited", &WalkBase::Inherited);
            // The order of this chain is the order of the rows, and the first test spells that
            // order out; a member added here needs its entry there. The attributes decide the
            // exceptions: Hidden, Secret and the computed ReadOnly get no row, while Guarded gets
            // one despite its non-public setter.
            Describe<WalkSample>("WalkSample")
                .Base<WalkBase>()
                .Field("Flag", &WalkSample::Flag)
                .Field("Name", &WalkSample::Name)
                .Field("I8", &WalkSample::I8)
                .Field("U8", &WalkSample::U8)
                .Field("I16", &WalkSample::I16)
                .Field("U16", &WalkSample::U16)
                .Field("I32", &WalkSample::I32)
                .Field("U32", &WalkSample::U32)
                .Field("I64", &WalkSample::I64)
                .Field("U64", &WalkSample::U64)
                .Field("F", &WalkSample::F)
                .Field("D", &WalkSample::D)
                .Field("M", &WalkSample::M)
                .Field("Small", &WalkSample::Small)
                .Field("Level", &WalkSample::Level)
                .Field("Icon", &WalkSample::Icon)
                .Field("Tint", &WalkSample::Tint)
                .Field("V2", &WalkSample::V2)
                .Field("V2I", &WalkSample::V2I)
                .Field("V3", &WalkSample::V3)
                .Field("V3I", &WalkSample::V3I)
                .Field("Counts", &WalkSample::Counts)
                .Field("Names", &WalkSample::Names, MembersNameAttribute("Name"))
                .Field("Points", &WalkSample::Points)
                .Field("Refs", &WalkSample::Refs)
                .Field("Weights", &WalkSample::Weights, ValueRangeAttribute(0, 1))
                .Field("Ratio", &WalkSample::Ratio, ValueRangeAttribute(0, 1))
                .Field("Inner", &WalkSample::Inner)
                .Field("Records", &WalkSample::Records)
                .Field("Hidden", &WalkSample::Hidden, HideInInspectorAttribute())
                .Field("Secret", &WalkSample::Secret, NonPublic())
                .Property("Guarded", &WalkSample::Guarded, &WalkSample::SetGuarded, NonPublicSetter())
                .Property("Counted", &WalkSample::Counted, &WalkSample::SetCounted, NonSerialized())
                .Computed("ReadOnly", &WalkSample::ReadOnly);
        });
    }

private:
    // Private, so its address can be taken only inside the class, which DescribeType does.
    void SetGuarded(int value) { _guarded = value; }
    int _guarded = 12;
    int _counted = 1;
};

// A record whose rows do not fit a widget: they are opened, spaced and closed, and stay empty.
struct WalkOdd {
    char Letter = 'c';
    DateTime When;
    std::vector<bool> Bools{true};
    // An ordinary field at the end shows that the walk goes on after the rows it cannot fill.
    int Last = 2;

    static void DescribeType() {
        static std::once_flag once;
        std::call_once(once, [] {
            Describe<WalkOdd>("WalkOdd")
                .Field("Letter", &WalkOdd::Letter)
                .Field("When", &WalkOdd::When)
                .Field("Bools", &WalkOdd::Bools)
                .Field("Last", &WalkOdd::Last);
        });
    }
};

class GUIToolsPropertyWalkerTest : public ::testing::Test {
protected:
    // Runs once before the first test. The engine and core types come first, since the sample
    // records have members of such types.
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
        WalkSample::DescribeType();
        WalkOdd::DescribeType();
    }

    template <class T>
    void Walk(T& record, float offset = 0.0f, std::vector<std::string> exclude = {}) {
        gui.RunPass([&](IGui&) { GUITools::DrawSimpleFields(record, offset, exclude); });
    }

    // The first label of each row of the last pass, "" for an empty row.
    std::vector<std::string> RowLabels() const {
        std::vector<std::string> labels;
        // The depth of the first element marks the level of the rows. A horizontal group at that
        // depth opens a row, and the elements after it belong to the row as long as they lie
        // deeper. The first label among them names it, so a list contributes its title and not the
        // labels of its elements.
        const auto& elements = gui.LastPass().Elements;
        const int rowDepth = elements.empty() ? 0 : elements.front().Depth;
        for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
            if (elements[i].Depth != rowDepth || elements[i].Kind != GuiElementKind::Horizontal) continue;
            std::string label;
            for (std::size_t j = i + 1; j < elements.size() && elements[j].Depth > rowDepth; ++j) {
                if (elements[j].Kind == GuiElementKind::Label) {
                    label = elements[j].Text;
                    break;
                }
            }
            labels.push_back(label);
        }
        return labels;
    }

    RecordingGui gui;
};

TEST_F(GUIToolsPropertyWalkerTest, RowsFollowDeclarationOrderWithInheritedMembersLastAndSkipWhatCannotBeEdited) {
    WalkSample sample;
    Walk(sample);
    // Enum and vector rows carry a colon in their label while the others do not. The two empty
    // strings are Inner and Records, and the inherited member follows the record's own, although
    // the base is named first in the description.
    const std::vector<std::string> expected{
        "Flag",    "Name",   "I8",    "U8",     "I16",     "U16",   "I32",    "U32",     "I64",
        "U64",     "F",      "D",     "M",      "Small:",  "Level:", "Icon",   "Tint",    "V2:",
        "V2I:",    "V3:",    "V3I:",  "Counts", "Names",   "Points", "Refs",   "Weights", "Ratio",
        "",        "",       "Guarded", "Counted", "Inherited"};
    EXPECT_EQ(RowLabels(), expected) << gui.Dump();
    EXPECT_EQ(gui.Find(GuiElementKind::Label, "Hidden"), nullptr);
    EXPECT_EQ(gui.Find(GuiElementKind::Label, "Secret"), nullptr);
    EXPECT_EQ(gui.Find(GuiElementKind::Label, "ReadOnly"), nullptr);
}

TEST_F(GUIToolsPropertyWalkerTest, DrawingWithoutInputLeavesTheRecordByteIdenticalAndCallsNoSetter) {
    WalkSample sample;
    // The comparison uses the serialized text, so a change in a member's last digits counts as a
    // difference.
    const std::string before = Json::ToText(sample);
    // Repeated passes also catch a change that appears only once the record has been drawn before.
    for (int pass = 0; pass < 3; ++pass) Walk(sample);
    EXPECT_EQ(Json::ToText(sample), before);
    // Counted is left out of serialization, so the JSON could not show a needless write; the call
    // count does.
    EXPECT_EQ(sample.SetterCalls, 0);

    auto config = std::make_shared<CommonConfig>();
    const std::string configBefore = Json::ToText(*config);
    Walk(*config);
    Walk(*config);
    EXPECT_EQ(Json::ToText(*config), configBefore);
}

TEST_F(GUIToolsPropertyWalkerTest, OneEditChangesExactlyOneMember) {
    // The edit also receives the walk, for input that needs a pass of its own before the real
    // edit. A null expected value means that only the name of the changed member is checked, not
    // its new value.
    struct Case {
        const char* member;
        std::function<void(RecordingGui&, const std::function<void()>& walk)> edit;
        nlohmann::json expected;
    };
    // Some inputs test limits: 300 becomes 255 in the 8-bit field, 70000 becomes 65535 in the
    // 16-bit one, and "2,5" is read with a decimal comma. Others depend on drawing order: V3I
    // edits the second "z" because V3 draws the first, and Counts takes the first "+" because it
    // is the first list. Moving members around in the sample shifts these numbers.
    const std::vector<Case> cases{
        {"Flag", [](RecordingGui& g, const std::function<void()>&) { g.Press("Flag"); }, false},
        {"Name", [](RecordingGui& g, const std::function<void()>&) { g.EditText("Name", "crate"); }, "crate"},
        {"I8", [](RecordingGui& g, const std::function<void()>&) { g.EditText("I8", "-128"); }, -128},
        {"U8", [](RecordingGui& g, const std::function<void()>&) { g.EditText("U8", "300"); }, 255},
        {"I16", [](RecordingGui& g, const std::function<void()>&) { g.EditText("I16", "5"); }, 5},
        {"U16", [](RecordingGui& g, const std::function<void()>&) { g.EditText("U16", "70000"); }, 65535},
        {"I32", [](RecordingGui& g, const std::function<void()>&) { g.EditText("I32", "12"); }, 12},
        {"U32", [](RecordingGui& g, const std::function<void()>&) { g.EditText("U32", "4294967295"); }, 4294967295u},
        {"I64", [](RecordingGui& g, const std::function<void()>&) { g.EditText("I64", "42"); }, 42},
        {"U64", [](RecordingGui& g, const std::function<void()>&) { g.EditText("U64", "18446744073709551615"); }, 18446744073709551615ull},
        {"F", [](RecordingGui& g, const std::function<void()>&) { g.EditText("F", "2,5"); }, 2.5},
        {"D", [](RecordingGui& g, const std::function<void()>&) { g.EditText("D", "0.5"); }, 0.5},
        {"Small",
         [](RecordingGui& g, const std::function<void()>& walk) {
             // The list has to be opened and drawn before "C" can be pressed. Small is the first
             // enum row, hence the first "..." toggle.
             g.Press("...", 0);
             walk();
             g.Press("C");
         },
         2},
        {"Icon", [](RecordingGui& g, const std::function<void()>&) { g.EditText("Icon", "other"); }, "other"},
        {"Tint", [](RecordingGui& g, const std::function<void()>&) { g.EditText("Tint", "000000FF"); }, nullptr},
        {"V3I", [](RecordingGui& g, const std::function<void()>&) { g.EditText("z", "70", 1); }, nullptr},
        {"Counts", [](RecordingGui& g, const std::function<void()>&) { g.Press("+", 0); }, nullptr},
        {"Ratio", [](RecordingGui& g, const std::function<void()>&) { g.MoveSlider("Ratio", 0.75f); }, 0.75},
        {"Inherited", [](RecordingGui& g, const std::function<void()>&) { g.EditText("Inherited", "40"); }, 40},
    };
    for (const auto& c : cases) {
        // A fresh record for each case keeps one edit from showing up as a change in the next.
        WalkSample sample;
        // Taken before the first walk, so a change caused by drawing alone would be reported along
        // with the edited member.
        const auto before = nlohmann::json::parse(Json::ToText(sample));
        Walk(sample);
        // The edit normally only queues its input; the walk after it is what applies it.
        c.edit(gui, [&] { Walk(sample); });
        Walk(sample);
        const auto after = nlohmann::json::parse(Json::ToText(sample));
        std::vector<std::string> changed;
        // Compares member by member and collects the names that differ, so a failure tells which
        // other members were touched.
        for (auto it = before.begin(); it != before.end(); ++it)
            if (after.at(it.key()) != it.value()) changed.push_back(it.key());
        EXPECT_EQ(changed, std::vector<std::string>{c.member}) << c.member;
        if (!c.expected.is_null()) {
            EXPECT_EQ(after.at(c.member), c.expected) << c.member;
        }
        // Input left over here found no widget to act on, and it would otherwise reach the next
        // case, since the GUI is shared by the whole loop.
        EXPECT_TRUE(gui.Unanswered().empty()) << c.member;
    }
}

TEST_F(GUIToolsPropertyWalkerTest, ANonPublicSetterIsEditedAndACountingSetterRunsOncePerEdit) {
    WalkSample sample;
    // Both edits are queued first and a single pass answers them.
    gui.EditText("Guarded", "99");
    gui.EditText("Counted", "5");
    Walk(sample);
    EXPECT_EQ(sample.Guarded(), 99);
    EXPECT_EQ(sample.Counted(), 5);
    EXPECT_EQ(sample.SetterCalls, 1);
    // A walk with no new input must not call the setter again, so the count stays at 1.
    Walk(sample);
    EXPECT_EQ(sample.SetterCalls, 1);
}

TEST_F(GUIToolsPropertyWalkerTest, ExclusionsMatchWholeNamesExactly) {
    WalkSample sample;
    // "flag" differs from a member only in case and "Na" is only the start of one, so neither
    // excludes anything. Only "Name" does, which moves I8 up to the second row.
    Walk(sample, 0.0f, {"flag", "Name", "Na"});
    const auto rows = RowLabels();
    EXPECT_EQ(rows.at(0), "Flag");
    EXPECT_EQ(rows.at(1), "I8");
}

TEST_F(GUIToolsPropertyWalkerTest, EveryRowStartsWithTheOffsetAndOddKindsGetEmptyRows) {
    WalkOdd odd;
    Walk(odd, 12.0f);
    const auto& elements = gui.LastPass().Elements;
    int rows = 0;
    // Each group at depth 0 is a row, and the element right after it must be the space that
    // carries the offset. The assertion on its kind stops the test before a different element's
    // value is compared.
    for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
        if (elements[i].Kind == GuiElementKind::Horizontal && elements[i].Depth == 0) {
            ++rows;
            ASSERT_EQ(elements[i + 1].Kind, GuiElementKind::Space);
            EXPECT_EQ(elements[i + 1].Value, "12");
        }
    }
    EXPECT_EQ(rows, 4) << "char, date-time and a list of bools still open a row";
    EXPECT_EQ(gui.Labels(), std::vector<std::string>{"Last"});

    // With no offset given the space is still drawn, with width 0, as the second element after the
    // opening of the first row.
    gui.RunPass([&](IGui&) { GUITools::DrawSimpleFields(odd); });
    EXPECT_EQ(gui.LastPass().Elements[1].Value, "0");
}

TEST_F(GUIToolsPropertyWalkerTest, ListsGetTheListEditorWithTheirMarkers) {
    WalkSample sample;
    Walk(sample);
    // Counts: header, element rows with "-", "1:", the field, "▲", "▼", and "+".
    EXPECT_NE(gui.Find(GuiElementKind::Label, "Counts"), nullptr);
    // The first "-" belongs to Counts, the first list in the record.
    EXPECT_EQ(gui.Find(GuiElementKind::Button, "-", 0)->Layout.Width, 23.0f);
    // Occurrence 1 skips the label of the Name field itself, which is drawn earlier.
    const auto* element = gui.Find(GuiElementKind::Label, "Name", 1);  // the Names marker
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Layout.Width, 75.0f);
    EXPECT_NE(gui.Find(GuiElementKind::Slider, "", 0), nullptr) << "a ranged list of doubles gets sliders";
}

TEST_F(GUIToolsPropertyWalkerTest, ARecordHandedToTheTypedFieldIsWalkedAndReturnedAsEdited) {
    WalkNested nested;
    gui.EditText("X", "5");
    // Starts with X at 1, so the 5 can only come from the returned record. The original keeps its
    // 1, because a record passed by value is edited as a copy.
    WalkNested edited;
    gui.RunPass([&](IGui&) { edited = GUITools::DrawField("Nested", nested); });
    EXPECT_EQ(edited.X, 5);
    EXPECT_EQ(nested.X, 1);
    auto shared = std::make_shared<WalkNested>();
    gui.EditText("X", "8");
    // The same pointer comes back, so the caller's object takes the edit and no copy is made.
    gui.RunPass([&](IGui&) { EXPECT_EQ(GUITools::DrawField("Nested", shared), shared); });
    EXPECT_EQ(shared->X, 8) << "a record held by reference is edited in place";
}

TEST_F(GUIToolsPropertyWalkerTest, TheRunTimeTypeIsWalkedThroughABaseReference) {
    WalkSample sample;
    WalkBase& base = sample;
    // I32 is described only for the derived type. Had the walk used the static type of the
    // reference, it would have drawn just Inherited and the edit would have found no field.
    gui.EditText("I32", "70");
    gui.RunPass([&](IGui&) { GUITools::DrawSimpleFields(base); });
    EXPECT_EQ(sample.I32, 70);
}

}  // namespace
}  // namespace landrix
