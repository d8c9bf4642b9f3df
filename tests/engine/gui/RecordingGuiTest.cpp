/*
 * Runs small pieces of drawing code against a GUI that records instead of painting, and checks
 * both what the controls answer and what was recorded. A test scripts actions such as a press, an
 * edit or a scroll, then hands a drawing lambda to RunPass, where the matching controls return the
 * scripted results. Afterwards it looks at the pass through LastPass, Find, Unanswered or Dump.
 * Scripting has to come before the pass it is meant for, because a pass drops whatever no control
 * has taken. Passes within one test share the same recorder, while GoogleTest builds a new
 * fixture, and so a new recorder, for each test.
 */
#include "engine/gui/RecordingGui.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/app/Log.h"

namespace landrix {
namespace {

// A row as the inspector draws one: a label, then the editor.
std::string TextRow(IGui& gui, const std::string& label, const std::string& value) {
    // Label and editor must sit in one group: a text area has no caption, so it is addressed by
    // the label of its row, as in EditText("Name", ...).
    gui.BeginHorizontal();
    gui.Label(label, GuiLayout{.Width = 210});
    auto result = gui.TextArea(value);
    gui.EndHorizontal();
    return result;
}

class RecordingGuiTest : public ::testing::Test {
protected:
    RecordingGui gui;
};

TEST_F(RecordingGuiTest, AScriptedPressIsAnsweredInTheNextPassOnly) {
    gui.Press("Close");
    bool open = false, close = false, flipped = false;
    gui.RunPass([&](IGui& g) {
        open = g.Button("Open");
        close = g.Button("Close");
        flipped = g.Toggle(true, "Close");  // the press went to the first control of that name
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(close);
    // True is the value that was passed in, so the toggle kept its state although it shares the
    // caption of the pressed button.
    EXPECT_TRUE(flipped);
    EXPECT_TRUE(gui.LastPass().Changed);

    // Nothing new is scripted for this pass, so a true answer here would mean that the first pass
    // had not used up the press.
    gui.RunPass([&](IGui& g) {
        close = g.Button("Close");
        EXPECT_FALSE(g.Changed());
    });
    EXPECT_FALSE(close);
    EXPECT_TRUE(gui.Unanswered().empty());
}

TEST_F(RecordingGuiTest, ControlsWithoutCaptionsAreNamedByTheirRowLabelAndOccurrencePicksAmongThem) {
    // Occurrences count from zero: 1 is the second row labelled Name, and the first one keeps its
    // "a".
    gui.EditText("Name", "second", 1);
    gui.MoveSlider("Volume", 7.0f);
    gui.Select("Mode", 2);
    gui.SetToggle("Enabled", true);
    std::string first, second;
    float volume = 0.0f;
    int mode = 0;
    bool enabled = false;
    gui.RunPass([&](IGui& g) {
        first = TextRow(g, "Name", "a");
        second = TextRow(g, "Name", "b");
        g.BeginHorizontal();
        g.Label("Volume");
        volume = g.HorizontalSlider(0.5f, 0.0f, 1.0f);
        // The readout follows the slider, so the nearest label before the slider is still Volume
        // and MoveSlider finds it.
        g.Label("[0.5]");
        g.EndHorizontal();
        g.BeginVertical();
        g.Label("Mode");
        mode = g.SelectionGrid(0, {"FULL", "TEXT", "BASIC"}, 1);
        g.EndVertical();
        g.BeginHorizontal();
        g.Label("Enabled");
        // With an empty caption the toggle takes its name from the row label, Enabled.
        enabled = g.Toggle(false, "");
        g.EndHorizontal();
    });
    EXPECT_EQ(first, "a");
    EXPECT_EQ(second, "second");
    EXPECT_EQ(volume, 1.0f) << "a slider keeps to its range";
    EXPECT_EQ(mode, 2);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(gui.Find(GuiElementKind::TextArea, "Name", 1)->Value, "second");
    EXPECT_EQ(gui.Find(GuiElementKind::SelectionGrid, "Mode")->Captions.size(), 3u);
    EXPECT_TRUE(gui.Unanswered().empty());
}

TEST_F(RecordingGuiTest, ActionsNoEnabledControlTakesAreReportedAndDropped) {
    gui.Press("Missing");
    gui.Press("Locked");
    // The grid drawn below has the cells 0 and 1, so 5 reaches the control but fits no cell.
    gui.Select("Grid", 5);
    bool locked = true;
    gui.RunPass([&](IGui& g) {
        g.SetEnabled(false);
        locked = g.Button("Locked");
        g.SetEnabled(true);
        g.Label("Grid");
        g.SelectionGrid(0, {"a", "b"}, 2);
    });
    EXPECT_FALSE(locked);
    EXPECT_FALSE(gui.LastPass().Changed);
    // The refusals come in drawing order, Locked before Grid. Missing comes last although it was
    // scripted first, as it takes the whole pass to know that no control has that name.
    EXPECT_EQ(gui.Unanswered(),
              (std::vector<std::string>{"Press \"Locked\": refused by a disabled button",
                                        "Select \"Grid\": no cell 5", "Press \"Missing\": no such control"}));
    EXPECT_FALSE(gui.Find(GuiElementKind::Button, "Locked")->Enabled);

    gui.RunPass([&](IGui& g) { EXPECT_FALSE(g.Button("Missing")) << "actions never carry over"; });
}

TEST_F(RecordingGuiTest, TheDumpShowsNestingValuesSizesStylesAndState) {
    gui.RunPass([](IGui& g) {
        g.BeginVertical(GuiStyle::Box());
        auto title = GuiStyle::Label();
        title.FontSize = 21;
        title.Bold = true;
        g.Label("General", title);
        g.BeginHorizontal(GuiLayout{.Width = 372});
        g.Button("Close", GuiLayout{.Height = 25});
        // Disabling lasts until SetEnabled(true), so in the dump the toggle is marked disabled and
        // the box drawn later is not.
        g.SetEnabled(false);
        g.Toggle(true, "Wights", GuiStyle::Button(), GuiLayout{.Width = 65});
        g.SetEnabled(true);
        g.EndHorizontal();
        g.Space(10);
        // Set after the other controls were drawn, so the last box is the one dumped with a tint.
        g.SetTint(Color(1, 0, 0, 1));
        auto line = GuiStyle::Box();
        line.Margin = GuiMargins{0, 0, 4, 4};
        line.FixedHeight = 1;
        g.Box("", line);
        g.EndVertical();
    });
    // Each nesting level indents by two spaces. A size is dumped where the layout gave one: Close
    // shows h=25 and no width.
    EXPECT_EQ(gui.Dump(),
              "vertical style=box\n"
              "  label \"General\" style=label size=21 bold\n"
              "  horizontal w=372\n"
              "    button \"Close\" h=25\n"
              "    toggle \"Wights\" = on w=65 style=button disabled\n"
              "  space = 10\n"
              "  box style=box margin=(0,0,4,4) fixedH=1 tint=(1,0,0,1)\n");
}

TEST_F(RecordingGuiTest, TheLastRectIsWhereTheSimpleLayoutPutTheLastControlOrGroup) {
    Rect scrollArea, buttonArea;
    gui.ScrollTo(Vec2(0, 40));
    Vec2 scrolled;
    gui.RunPass([&](IGui& g) {
        // The space moves what follows down by 30. The scroll area therefore starts at y 30, and
        // with its height of 200 the buttons start at y 230.
        g.Space(30);
        // The position passed in is zero, so the (0,40) that comes back can only stem from
        // ScrollTo.
        scrolled = g.BeginScrollView(Vec2(), false, true, GuiLayout{.Width = 380, .Height = 200});
        TextRow(g, "a", "b");
        g.EndScrollView();
        scrollArea = g.LastRect();
        g.BeginHorizontal();
        g.Button("x");
        g.Button("y", GuiLayout{.Width = 40});
        g.EndHorizontal();
        // Read directly after EndHorizontal, so it covers the whole group: x without a set width
        // takes 100 and y takes 40, which makes 140.
        buttonArea = g.LastRect();
    });
    EXPECT_EQ(scrolled, Vec2(0, 40));
    EXPECT_EQ(scrollArea, Rect(0, 30, 380, 200));
    EXPECT_EQ(buttonArea, Rect(0, 230, 140, 20));
    EXPECT_EQ(gui.Find(GuiElementKind::Button, "y")->Area, Rect(100, 230, 40, 20));
}

TEST_F(RecordingGuiTest, APassKnowsItsEventAndIsTheCurrentGuiWhileItRuns) {
    GuiEvent drag;
    drag.Type = GuiEventType::MouseDrag;
    drag.Delta = Vec2(0, 5);
    EXPECT_EQ(IGui::Current(), nullptr);
    gui.RunPass(
        [&](IGui& g) {
            EXPECT_EQ(IGui::Current(), &g);
            EXPECT_EQ(g.CurrentEvent().Type, GuiEventType::MouseDrag);
            g.CurrentEvent().Use();
            g.SetScale(2.5f);
        },
        drag);
    EXPECT_EQ(IGui::Current(), nullptr);
    // Still a MouseDrag although the drawing code used the event, so the record keeps the type the
    // pass was started with.
    EXPECT_EQ(gui.LastPass().Event.Type, GuiEventType::MouseDrag);
    EXPECT_EQ(gui.LastPass().Scale, 2.5f);
    // The pass before set a scale of 2.5, which must not leak into this one.
    gui.RunPass([](IGui& g) {
        EXPECT_EQ(g.Scale(), 1.0f) << "a pass starts at scale 1";
        EXPECT_TRUE(g.Enabled());
    });
}

TEST_F(RecordingGuiTest, UnbalancedGroupsAreClosedAndLoggedAndMisuseThrows) {
    LogCapture log;
    gui.RunPass([](IGui& g) {
        g.BeginVertical();
        g.BeginHorizontal();
        g.Label("left open");
    });
    EXPECT_TRUE(log.Contains(LogType::Error, "2 group(s) still open"));

    // Closing a group of the wrong kind throws, whereas groups merely left open are closed and
    // logged when the pass ends.
    EXPECT_THROW(gui.RunPass([](IGui& g) {
        g.BeginHorizontal();
        g.EndVertical();
    }),
                 std::logic_error);
    EXPECT_EQ(IGui::Current(), nullptr) << "the pass ended although drawing threw";
    // This also shows that the horizontal group left open by the pass that threw is gone;
    // otherwise this end would have matched it.
    EXPECT_THROW(gui.RunPass([](IGui& g) { g.EndHorizontal(); }), std::logic_error);
    EXPECT_THROW(static_cast<IGui&>(gui).Label("outside a pass"), std::logic_error);
}

}  // namespace
}  // namespace landrix
