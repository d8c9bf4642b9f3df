/*
 * Checks the two list editors, which differ in how they treat a button press. The plain one goes
 * on drawing the remaining rows from the changed list in the same pass, while the managed one
 * stops its rows and leaves the rest to the next pass. Both edit the caller's vector directly, so
 * the tests queue input, draw one pass and then look at the vector and the recorded elements. The
 * fixture also keeps the enabled flag as the editor left it, to show whether the caller's setting
 * survives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Utilities/Engine/GUI/GUITools.h"
#include "engine/gui/RecordingGui.h"
#include "engine/meta/Describe.h"

namespace landrix {
namespace {

// Its single field draws one "Weight" label, so counting those labels tells how many elements had
// their contents drawn.
struct ListItem {
    int Weight = 0;
    static void DescribeType() {
        static std::once_flag once;
        std::call_once(once, [] { Describe<ListItem>("ListItem").Field("Weight", &ListItem::Weight); });
    }
};

class GUIToolsListEditorsTest : public ::testing::Test {
protected:
    // The description has to exist before a managed list walks an item's fields.
    static void SetUpTestSuite() { ListItem::DescribeType(); }

    template <class T>
    void DrawList(std::vector<T>& list, bool enabled = true) {
        gui.RunPass([&](IGui& g) {
            g.SetEnabled(enabled);
            GUITools::DrawListField<T>("Items", "", list);
            // Read inside the pass, right after the editor, to catch a flag that the move buttons
            // changed and did not put back.
            enabledAfter = g.Enabled();
        });
    }
    template <class T>
    void DrawManaged(std::vector<T>* list, bool enabled = true) {
        gui.RunPass([&](IGui& g) {
            g.SetEnabled(enabled);
            GUITools::DrawListFieldManaged<T>("Items", "Add item", list);
            enabledAfter = g.Enabled();
        });
    }
    // Looks only at the last pass; the comparison adds 1 for each match.
    int Count(GuiElementKind kind, const std::string& text) const {
        int n = 0;
        for (const auto& e : gui.LastPass().Elements) n += e.Kind == kind && e.Text == text;
        return n;
    }
    // Occurrences count from zero in drawing order, so for the move buttons the number is the row
    // index. The button must exist, as the pointer is dereferenced.
    const GuiElement& Nth(const std::string& button, int occurrence) const {
        return *gui.Find(GuiElementKind::Button, button, occurrence);
    }

    RecordingGui gui;
    bool enabledAfter = true;
};

TEST_F(GUIToolsListEditorsTest, RowsNumberFromOneAndMoveButtonsAreEnabledOnlyWhereANeighbourExists) {
    std::vector<int> empty;
    DrawList(empty);
    EXPECT_EQ(gui.Labels(), std::vector<std::string>{"Items"});
    EXPECT_EQ(Count(GuiElementKind::Button, "+"), 1);

    // A single element is first and last at once, so both of its move buttons are off.
    std::vector<std::string> one{"a"};
    DrawList(one);
    EXPECT_FALSE(Nth("▲", 0).Enabled);
    EXPECT_FALSE(Nth("▼", 0).Enabled);

    std::vector<int> three{1, 2, 3};
    DrawList(three);
    EXPECT_EQ(gui.Labels(), (std::vector<std::string>{"Items", "1:", "2:", "3:"}));
    EXPECT_FALSE(Nth("▲", 0).Enabled);
    EXPECT_TRUE(Nth("▼", 0).Enabled);
    EXPECT_TRUE(Nth("▲", 2).Enabled);
    EXPECT_FALSE(Nth("▼", 2).Enabled);

    // The neighbour rule narrows the caller's flag but cannot override it: the middle row has
    // neighbours on both sides and is still disabled.
    DrawList(three, false);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Nth("▲", i).Enabled || Nth("▼", i).Enabled) << i;
    EXPECT_FALSE(enabledAfter) << "the caller's disabled flag is left as it was";
}

TEST_F(GUIToolsListEditorsTest, RemovingDrawsTheNextElementInTheSameRowAndMovingDownDrawsItAgain) {
    std::vector<int> list{10, 20, 30};
    // After 10 is removed, 20 moves to index 0 and is drawn there in the same pass. That is why
    // the numbering shows two rows and the first field holds 20.
    gui.Press("-", 0);
    DrawList(list);
    EXPECT_EQ(list, (std::vector<int>{20, 30}));
    EXPECT_EQ(gui.Labels(), (std::vector<std::string>{"Items", "1:", "2:"}));
    EXPECT_EQ(gui.Find(GuiElementKind::TextArea, "", 0)->Value, "20");

    list = {10, 20, 30};
    // The first row swaps 10 with 20, and the second row then reads index 1, where 10 now stands.
    gui.Press("▼", 0);
    DrawList(list);
    EXPECT_EQ(list, (std::vector<int>{20, 10, 30}));
    EXPECT_EQ(gui.Find(GuiElementKind::TextArea, "", 1)->Value, "10") << "the moved element is drawn once more";

    gui.Press("▲", 2);
    DrawList(list);
    EXPECT_EQ(list, (std::vector<int>{20, 30, 10}));
}

TEST_F(GUIToolsListEditorsTest, AddingAppendsAFreshElementAndEditsWriteBack) {
    std::vector<std::string> texts{"a"};
    gui.Press("+");
    DrawList(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"a", ""}));
    std::vector<Vec3> points{Vec3(1, 2, 3)};
    // Both inputs act in one pass. The edit goes to the first "x" field, which belongs to the
    // point already in the list, so the appended one stays at zero.
    gui.Press("+");
    gui.EditText("x", "7");
    DrawList(points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(GUITools::SameValue(points[0], Vec3(7, 2, 3)));
    EXPECT_TRUE(GUITools::SameValue(points[1], Vec3(0, 0, 0)));
}

TEST_F(GUIToolsListEditorsTest, ACustomRowDrawerGetsTheCallersArguments) {
    std::vector<int> list{1, 2};
    std::vector<std::string> seen;
    gui.RunPass([&](IGui&) {
        // The values after the list are handed on to the row drawer unchanged, as min, max and
        // size. The label arrives with its number from one already added, and the returned value
        // is written back, so 1 becomes 10.
        GUITools::DrawListField<int>("Items", "Weight", list, 1, 5, 40,
                                     [&](std::string_view label, const int& value, float min, float max, int size) {
                                         seen.push_back(fmt::format("{} {} {} {} {}", label, value, min, max, size));
                                         return value * 10;
                                     });
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Weight 1 1 5 40", "Weight 2 1 5 40"}));
    EXPECT_EQ(list, (std::vector<int>{10, 20}));
}

TEST_F(GUIToolsListEditorsTest, ManagedRowsStopAfterAButtonActsAndSeparatorsStandOnlyBetweenElements) {
    std::vector<std::shared_ptr<ListItem>> items;
    for (int w : {1, 2, 3}) items.push_back(std::make_shared<ListItem>(ListItem{w}));
    DrawManaged(&items);
    // Three elements have two gaps between them, so no separator follows the last one.
    EXPECT_EQ(Count(GuiElementKind::Box, ""), 2);
    EXPECT_EQ(gui.Labels(), (std::vector<std::string>{"Items", "1:", "Weight", "2:", "Weight", "3:", "Weight", "Add item"}));
    EXPECT_EQ(Nth("x", 0).Layout.Width, 19.0f);

    // Removing the second item leaves weights 1 and 3. Only the first row got to draw its field in
    // this pass, yet the "+" row is still drawn after the rows stop.
    gui.Press("x", 1);
    DrawManaged(&items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->Weight, 3);
    EXPECT_EQ(Count(GuiElementKind::Label, "Weight"), 1) << "rows after the acting one wait for the next pass";
    EXPECT_EQ(Count(GuiElementKind::Button, "+"), 1);

    // Moving the first item down turns 1, 3 into 3, 1, so the edit below, aimed at the second
    // "Weight" field, replaces the 1.
    gui.Press("▼", 0);
    DrawManaged(&items);
    EXPECT_EQ(items[0]->Weight, 3);

    gui.EditText("Weight", "42", 1);
    DrawManaged(&items);
    EXPECT_EQ(items[1]->Weight, 42) << "the walker edits each element in place";

    gui.Press("+");
    DrawManaged(&items);
    ASSERT_EQ(items.size(), 3u);
    // No factory was given, so the editor must create the item itself instead of appending a null
    // pointer.
    EXPECT_NE(items[2], nullptr);
}

TEST_F(GUIToolsListEditorsTest, ManagedButtonsIgnoreTheCallersFlagButTheFlagIsRestored) {
    std::vector<std::shared_ptr<ListItem>> items{std::make_shared<ListItem>(), std::make_shared<ListItem>()};
    DrawManaged(&items, false);
    EXPECT_TRUE(Nth("▼", 0).Enabled);
    EXPECT_TRUE(Nth("x", 0).Enabled);
    EXPECT_FALSE(enabledAfter);

    // The element type is spelled out because it cannot be deduced from nullptr. A null list draws
    // no rows but keeps its title and add row, and a press on "+" is still consumed, with nothing
    // to append to.
    DrawManaged<std::shared_ptr<ListItem>>(nullptr);
    EXPECT_EQ(gui.Labels(), (std::vector<std::string>{"Items", "Add item"}));
    gui.Press("+");
    DrawManaged<std::shared_ptr<ListItem>>(nullptr);
    EXPECT_TRUE(gui.Unanswered().empty());
}

TEST_F(GUIToolsListEditorsTest, ManagedTitlesAndContentsGetZeroBasedIndexes) {
    std::vector<int> list{5, 6};
    std::vector<int> titles;
    std::vector<int> contents;
    gui.RunPass([&](IGui&) {
        // The callbacks after the list are the factory, the title drawer and the content drawer.
        // The content drawer's result decides whether a separator is wanted, and both drawers get
        // indexes from zero although the default labels count from one.
        GUITools::DrawListFieldManaged<int>(
            "Items", "Add", &list, [] { return 9; }, [&](int i) { titles.push_back(i); },
            [&](int i) {
                contents.push_back(i);
                return false;
            });
    });
    EXPECT_EQ(titles, (std::vector<int>{0, 1}));
    EXPECT_EQ(contents, (std::vector<int>{0, 1}));
    EXPECT_EQ(Count(GuiElementKind::Box, ""), 0) << "no separator when the content asks for none";
    gui.Press("+");
    gui.RunPass([&](IGui&) { GUITools::DrawListFieldManaged<int>("Items", "Add", &list, [] { return 9; }); });
    EXPECT_EQ(list.back(), 9);
}

}  // namespace
}  // namespace landrix
