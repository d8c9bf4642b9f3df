#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GuiEvent.h"
#include "engine/gui/GuiLayout.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace landrix {

// What a GUI backend records or draws.
enum class GuiElementKind {
    Vertical,
    Horizontal,
    ScrollView,
    Space,
    Label,
    Button,
    Toggle,
    TextField,
    TextArea,
    Slider,
    SelectionGrid,
    Box,
};

// The immediate-mode GUI of the debug tools. Drawing code calls it once per GUI pass; every
// control takes the value to show and returns the value after this pass's input, which the caller
// stores. Groups lay their contents out top to bottom (vertical) or left to right (horizontal) and
// must be ended in the pass that began them. A pass starts enabled, unchanged, with a white tint
// and a scale of 1.
class IGui {
public:
    virtual ~IGui() = default;

    void BeginVertical(GuiLayout layout = {}) { DoBeginGroup(GuiElementKind::Vertical, nullptr, layout); }
    void BeginVertical(const GuiStyle& style, GuiLayout layout = {}) {
        DoBeginGroup(GuiElementKind::Vertical, &style, layout);
    }
    void EndVertical() { DoEndGroup(GuiElementKind::Vertical); }
    void BeginHorizontal(GuiLayout layout = {}) { DoBeginGroup(GuiElementKind::Horizontal, nullptr, layout); }
    void BeginHorizontal(const GuiStyle& style, GuiLayout layout = {}) {
        DoBeginGroup(GuiElementKind::Horizontal, &style, layout);
    }
    void EndHorizontal() { DoEndGroup(GuiElementKind::Horizontal); }
    // A vertical group that shows `position` of its content; returns the position after input.
    Vec2 BeginScrollView(Vec2 position, bool alwaysShowHorizontal, bool alwaysShowVertical,
                         GuiLayout layout = {}) {
        return DoBeginScrollView(position, alwaysShowHorizontal, alwaysShowVertical, layout);
    }
    void EndScrollView() { DoEndGroup(GuiElementKind::ScrollView); }
    void Space(float units) { DoSpace(units); }

    void Label(std::string_view text, GuiLayout layout = {}) { DoLabel(text, nullptr, layout); }
    void Label(std::string_view text, const GuiStyle& style, GuiLayout layout = {}) {
        DoLabel(text, &style, layout);
    }
    // True in the pass in which it was pressed.
    bool Button(std::string_view text, GuiLayout layout = {}) { return DoButton(text, nullptr, layout); }
    bool Button(std::string_view text, const GuiStyle& style, GuiLayout layout = {}) {
        return DoButton(text, &style, layout);
    }
    bool Toggle(bool value, std::string_view text, GuiLayout layout = {}) {
        return DoToggle(value, text, nullptr, layout);
    }
    bool Toggle(bool value, std::string_view text, const GuiStyle& style, GuiLayout layout = {}) {
        return DoToggle(value, text, &style, layout);
    }
    // One line of editable text.
    std::string TextField(std::string_view text, GuiLayout layout = {}) {
        return DoText(text, false, layout);
    }
    // Editable text of any number of lines.
    std::string TextArea(std::string_view text, GuiLayout layout = {}) { return DoText(text, true, layout); }
    float HorizontalSlider(float value, float min, float max, GuiLayout layout = {}) {
        return DoSlider(value, min, max, layout);
    }
    // Cells with the captions, `columns` to a row; returns the selected index.
    int SelectionGrid(int selected, const std::vector<std::string>& captions, int columns,
                      GuiLayout layout = {}) {
        return DoSelectionGrid(selected, captions, columns, layout);
    }
    void Box(std::string_view text, const GuiStyle& style, GuiLayout layout = {}) {
        DoBox(text, style, layout);
    }

    // Controls drawn while the GUI is disabled show greyed and take no input.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Set by any control whose value input changed in this pass (a press counts); callers may
    // clear or set it themselves.
    virtual bool Changed() const = 0;
    virtual void SetChanged(bool changed) = 0;
    // The colour everything drawn after it is multiplied by.
    virtual Color Tint() const = 0;
    virtual void SetTint(Color tint) = 0;
    // The GUI transform: screen pixels per GUI unit.
    virtual float Scale() const = 0;
    virtual void SetScale(float scale) = 0;
    // The event this pass runs for.
    virtual GuiEvent& CurrentEvent() = 0;
    // Where the last control or group laid out in this pass went, in GUI units.
    virtual Rect LastRect() const = 0;

    // The GUI whose pass is running, or null outside a pass.
    static IGui* Current();

protected:
    // Backends call these when a pass begins and ends.
    static void SetCurrent(IGui* gui);

    virtual void DoBeginGroup(GuiElementKind kind, const GuiStyle* style, GuiLayout layout) = 0;
    virtual Vec2 DoBeginScrollView(Vec2 position, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                   GuiLayout layout) = 0;
    virtual void DoEndGroup(GuiElementKind kind) = 0;
    virtual void DoSpace(float units) = 0;
    virtual void DoLabel(std::string_view text, const GuiStyle* style, GuiLayout layout) = 0;
    virtual bool DoButton(std::string_view text, const GuiStyle* style, GuiLayout layout) = 0;
    virtual bool DoToggle(bool value, std::string_view text, const GuiStyle* style, GuiLayout layout) = 0;
    virtual std::string DoText(std::string_view text, bool multiline, GuiLayout layout) = 0;
    virtual float DoSlider(float value, float min, float max, GuiLayout layout) = 0;
    virtual int DoSelectionGrid(int selected, const std::vector<std::string>& captions, int columns,
                                GuiLayout layout) = 0;
    virtual void DoBox(std::string_view text, const GuiStyle& style, GuiLayout layout) = 0;
};

}  // namespace landrix
