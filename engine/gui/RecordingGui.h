#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/IGui.h"

namespace landrix {

// One thing drawn in a pass.
struct GuiElement {
    GuiElementKind Kind = GuiElementKind::Label;
    std::string Text;      // the caption of a label, button, toggle or box
    std::string RowLabel;  // the last label drawn before it in the same group
    std::string Value;     // what a control shows: "on" / "off", the text, the slider value, the index
    std::vector<std::string> Captions;  // a selection grid's cells
    std::optional<GuiStyle> Style;
    GuiLayout Layout;
    int Depth = 0;  // groups it sits in
    bool Enabled = true;
    Color Tint = Color::white;
    Rect Area;  // where the simple layout of the recording put it
};

struct GuiPassRecord {
    GuiEvent Event;
    std::vector<GuiElement> Elements;
    float Scale = 1.0f;
    bool Changed = false;  // the changed flag at the end of the pass
};

// A GUI backend for tests. It records what each pass draws and answers the input a test scripts:
// each scripted action applies to the next pass only, to the control it names. Captioned controls
// (buttons, toggles with text) are named by their caption; the others (text fields, sliders,
// grids, toggles without text) by their row label, the label drawn last before them in the same
// group. `occurrence` picks among controls with the same name, 0 for the first. A disabled
// control takes no input: the action is refused. Controls are laid out simply (default size
// 100 x 20 units) so that rectangles and pointer tests mean something.
class RecordingGui final : public IGui {
public:
    static constexpr float DefaultWidth = 100.0f;
    static constexpr float LineHeight = 20.0f;

    // Script of the next pass.
    void Press(std::string name, int occurrence = 0);  // a button, or flips a toggle
    void SetToggle(std::string name, bool on, int occurrence = 0);
    void EditText(std::string rowLabel, std::string text, int occurrence = 0);
    void MoveSlider(std::string rowLabel, float value, int occurrence = 0);
    void Select(std::string rowLabel, int index, int occurrence = 0);
    void ScrollTo(Vec2 position, int occurrence = 0);

    void BeginPass(GuiEvent event = {});
    // Ends the pass; groups left open are closed and logged as an error.
    void EndPass();
    // A pass around `draw`, ended also when it throws (the exception goes on).
    template <class Draw>
    void RunPass(Draw&& draw, GuiEvent event = {}) {
        BeginPass(event);
        try {
            draw(static_cast<IGui&>(*this));
        } catch (...) {
            EndPass();
            throw;
        }
        EndPass();
    }

    const std::vector<GuiPassRecord>& Passes() const { return _passes; }
    const GuiPassRecord& LastPass() const;
    // The elements of the last pass of a kind with a caption (or, for captionless kinds, a row
    // label), or null.
    const GuiElement* Find(GuiElementKind kind, const std::string& name, int occurrence = 0) const;
    // Texts of the labels of the last pass, in drawing order.
    std::vector<std::string> Labels() const;
    // The actions of the last pass that no control took, or that a disabled one refused.
    const std::vector<std::string>& Unanswered() const { return _unanswered; }
    // The last pass as indented lines: kind, "caption", then value, size, style and state.
    std::string Dump() const;

    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    bool Changed() const override { return _changed; }
    void SetChanged(bool changed) override { _changed = changed; }
    Color Tint() const override { return _tint; }
    void SetTint(Color tint) override { _tint = tint; }
    float Scale() const override { return _scale; }
    void SetScale(float scale) override { _scale = scale; }
    GuiEvent& CurrentEvent() override { return _event; }
    Rect LastRect() const override { return _lastRect; }

protected:
    void DoBeginGroup(GuiElementKind kind, const GuiStyle* style, GuiLayout layout) override;
    Vec2 DoBeginScrollView(Vec2 position, bool alwaysShowHorizontal, bool alwaysShowVertical,
                           GuiLayout layout) override;
    void DoEndGroup(GuiElementKind kind) override;
    void DoSpace(float units) override;
    void DoLabel(std::string_view text, const GuiStyle* style, GuiLayout layout) override;
    bool DoButton(std::string_view text, const GuiStyle* style, GuiLayout layout) override;
    bool DoToggle(bool value, std::string_view text, const GuiStyle* style, GuiLayout layout) override;
    std::string DoText(std::string_view text, bool multiline, GuiLayout layout) override;
    float DoSlider(float value, float min, float max, GuiLayout layout) override;
    int DoSelectionGrid(int selected, const std::vector<std::string>& captions, int columns,
                        GuiLayout layout) override;
    void DoBox(std::string_view text, const GuiStyle& style, GuiLayout layout) override;

private:
    enum class ActionKind { Press, SetToggle, EditText, MoveSlider, Select, ScrollTo };
    struct Action {
        Action(ActionKind kind, std::string name, int occurrence)
            : Kind(kind), Name(std::move(name)), Occurrence(occurrence) {}
        ActionKind Kind;
        std::string Name;
        int Occurrence;
        bool On = false;
        std::string Text;
        float Number = 0.0f;
        Vec2 Position;
        int Seen = 0;
        bool Done = false;
    };
    struct Group {
        GuiElementKind Kind;
        std::size_t Element;  // index of the group's own element in the pass
        Vec2 Origin;
        Vec2 Cursor;
        Vec2 Extent;  // size of the content so far
        std::string LastLabel;
    };

    static std::string Describe(const Action& action);
    GuiPassRecord& Pass();
    void CheckInPass() const;
    // Records an element at the layout's next place; returns its index in the pass.
    std::size_t Add(GuiElement element, float width, float height);
    // Records and places a control sized by its layout, then its style, then the defaults.
    GuiElement& AddControl(GuiElementKind kind, std::string_view text, const GuiStyle* style,
                           GuiLayout layout);
    // The scripted action this control answers, or null.
    Action* Match(const GuiElement& element, std::initializer_list<ActionKind> kinds);
    bool Take(Action& action, const GuiElement& element);
    void Place(Rect area);

    std::vector<Action> _script;
    std::vector<Action> _running;
    std::vector<std::string> _unanswered;
    std::vector<GuiPassRecord> _passes;
    std::vector<Group> _groups;
    bool _inPass = false;
    bool _enabled = true;
    bool _changed = false;
    Color _tint = Color::white;
    float _scale = 1.0f;
    GuiEvent _event;
    Rect _lastRect;
};

}  // namespace landrix
