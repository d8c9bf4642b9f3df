/*
 * Turns the GUI calls of a pass into a list of elements and feeds scripted input back through
 * their return values. Script calls queue actions; BeginPass moves them into the running set and
 * opens a root group, a control is recorded, placed and, if it takes input, matched against that
 * set, and EndPass reports what was left over. Layout runs on a stack of groups: a control
 * advances its group's cursor, and a closing group advances its parent's. Groups refer to their
 * elements by index, since adding an element may move the others in memory.
 */
#include "engine/gui/RecordingGui.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/app/Log.h"

namespace landrix {
namespace {

// These words appear in Dump and in error messages, so text compared against either depends on
// them.
const char* KindName(GuiElementKind kind) {
    switch (kind) {
        case GuiElementKind::Vertical:
            return "vertical";
        case GuiElementKind::Horizontal:
            return "horizontal";
        case GuiElementKind::ScrollView:
            return "scrollview";
        case GuiElementKind::Space:
            return "space";
        case GuiElementKind::Label:
            return "label";
        case GuiElementKind::Button:
            return "button";
        case GuiElementKind::Toggle:
            return "toggle";
        case GuiElementKind::TextField:
            return "textfield";
        case GuiElementKind::TextArea:
            return "textarea";
        case GuiElementKind::Slider:
            return "slider";
        case GuiElementKind::SelectionGrid:
            return "grid";
        case GuiElementKind::Box:
            return "box";
    }
    return "?";
}

// A control is named by its caption when it has one, else by its row label.
bool IsNamed(const GuiElement& element, const std::string& name) {
    return element.Text.empty() ? element.RowLabel == name : element.Text == name;
}

// Tells Dump whether to print a value. A kind not listed here counts as having one, so a new kind
// without a value needs its own case.
bool HasValue(GuiElementKind kind) {
    switch (kind) {
        case GuiElementKind::Vertical:
        case GuiElementKind::Horizontal:
        case GuiElementKind::Label:
        case GuiElementKind::Button:
        case GuiElementKind::Box:
            return false;
        default:
            return true;
    }
}

std::string Number(float value) {
    return fmt::format("{}", value);
}

// The layout's size wins, even when it is 0; a style's fixed size counts if it is above 0. With no
// layout width, a FixedWidth of 80 gives 80 and a FixedWidth of 0 gives the fallback. The member
// pointer lets one function serve both width and height.
float SizeOf(const std::optional<float>& given, const GuiStyle* style, float GuiStyle::*fixed,
             float fallback) {
    if (given) return *given;
    if (style && style->*fixed > 0.0f) return style->*fixed;
    return fallback;
}

}  // namespace

// Gives texts such as `Press "OK" #1` for the second OK; occurrence 0 is left out, and so is the
// name of a ScrollTo, which has none.
std::string RecordingGui::Describe(const Action& action) {
    // Indexed by ActionKind, so the order must match that enum.
    static const char* const names[] = {"Press", "SetToggle", "EditText", "MoveSlider", "Select", "ScrollTo"};
    std::string text = names[static_cast<int>(action.Kind)];
    if (!action.Name.empty()) text += " \"" + action.Name + "\"";
    if (action.Occurrence > 0) text += fmt::format(" #{}", action.Occurrence);
    return text;
}

void RecordingGui::Press(std::string name, int occurrence) {
    _script.push_back(Action(ActionKind::Press, std::move(name), occurrence));
}

void RecordingGui::SetToggle(std::string name, bool on, int occurrence) {
    Action action(ActionKind::SetToggle, std::move(name), occurrence);
    action.On = on;
    _script.push_back(std::move(action));
}

void RecordingGui::EditText(std::string rowLabel, std::string text, int occurrence) {
    Action action(ActionKind::EditText, std::move(rowLabel), occurrence);
    action.Text = std::move(text);
    _script.push_back(std::move(action));
}

void RecordingGui::MoveSlider(std::string rowLabel, float value, int occurrence) {
    Action action(ActionKind::MoveSlider, std::move(rowLabel), occurrence);
    action.Number = value;
    _script.push_back(std::move(action));
}

void RecordingGui::Select(std::string rowLabel, int index, int occurrence) {
    Action action(ActionKind::Select, std::move(rowLabel), occurrence);
    // The index shares the float field with slider values and DoSelectionGrid casts it back; whole
    // numbers up to 16777216 survive that exactly.
    action.Number = static_cast<float>(index);
    _script.push_back(std::move(action));
}

void RecordingGui::ScrollTo(Vec2 position, int occurrence) {
    Action action(ActionKind::ScrollTo, std::string(), occurrence);
    action.Position = position;
    _script.push_back(std::move(action));
}

// Resets the state a pass starts with and makes this GUI the current one. Records of earlier
// passes are kept, and adding the new one may invalidate references that LastPass gave out before.
void RecordingGui::BeginPass(GuiEvent event) {
    if (_inPass) throw std::logic_error("End the running GUI pass before beginning another.");
    _inPass = true;
    _enabled = true;
    _changed = false;
    _tint = Color::white;
    _scale = 1.0f;
    _event = event;
    _lastRect = Rect();
    // Actions scripted while this pass runs land in the emptied script and so wait for the next
    // pass.
    _running = std::move(_script);
    _script.clear();
    _unanswered.clear();
    // The record holds its own copy of the event, so calling Use() on the current event does not
    // alter what was recorded.
    _passes.push_back(GuiPassRecord{event, {}, 1.0f, false});
    // The root group has no element of its own; its index 0 is a filler that DoEndGroup never
    // reaches, because it refuses to close the last group on the stack.
    _groups.assign(1, Group{GuiElementKind::Vertical, 0, Vec2(), Vec2(), Vec2(), std::string()});
    SetCurrent(this);
}

void RecordingGui::EndPass() {
    CheckInPass();
    // RunPass also comes here while handling an exception from the drawing code. Logging and
    // closing the groups, rather than throwing, lets that exception go on unreplaced.
    if (_groups.size() > 1) {
        Log::Error(fmt::format("A GUI pass ended with {} group(s) still open; they were closed.",
                               _groups.size() - 1));
        while (_groups.size() > 1) DoEndGroup(_groups.back().Kind);
    }
    // Refused actions are already marked done and listed by Take, so they are not reported twice.
    // They come first in the list, followed by the unmatched ones in script order.
    for (const auto& action : _running) {
        if (!action.Done) _unanswered.push_back(Describe(action) + ": no such control");
    }
    _running.clear();
    Pass().Scale = _scale;
    Pass().Changed = _changed;
    _inPass = false;
    // Leaves the pointer alone if another GUI has become current in the meantime.
    if (Current() == this) SetCurrent(nullptr);
}

// While a pass is running this is the record of that pass, still being filled.
const GuiPassRecord& RecordingGui::LastPass() const {
    if (_passes.empty()) throw std::logic_error("No GUI pass has run yet.");
    return _passes.back();
}

GuiPassRecord& RecordingGui::Pass() {
    return _passes.back();
}

void RecordingGui::CheckInPass() const {
    if (!_inPass) throw std::logic_error("Draw the GUI inside a pass (BeginPass ... EndPass).");
}

// Stamps the element with the state in force now, so later SetEnabled or SetTint calls do not
// change it. It does not move the cursor: callers do that through Place, at once for controls and
// spaces, at the end for groups.
std::size_t RecordingGui::Add(GuiElement element, float width, float height) {
    CheckInPass();
    Group& group = _groups.back();
    // The root group is not counted, so an element outside any begun group has depth 0.
    element.Depth = static_cast<int>(_groups.size()) - 1;
    element.Enabled = _enabled;
    element.Tint = _tint;
    element.RowLabel = group.LastLabel;
    element.Area = Rect(group.Cursor, Vec2(width, height));
    auto& elements = Pass().Elements;
    elements.push_back(std::move(element));
    return elements.size() - 1;
}

// Advances along the group's direction and keeps the largest size across it. Two default controls
// of 100 x 20 give an extent of 200 x 20 in a horizontal group and 100 x 40 in a vertical one or a
// scroll view.
void RecordingGui::Place(Rect area) {
    Group& group = _groups.back();
    if (group.Kind == GuiElementKind::Horizontal) {
        group.Cursor.x += area.width;
        group.Extent.x += area.width;
        group.Extent.y = std::max(group.Extent.y, area.height);
    } else {
        group.Cursor.y += area.height;
        group.Extent.y += area.height;
        group.Extent.x = std::max(group.Extent.x, area.width);
    }
}

// Each open action counts the controls that fit its kind and name, and is found when the count
// reaches its occurrence. Presses ask for buttons and toggles alike, so with a button "A" before a
// toggle "A", a press with occurrence 1 goes to the toggle, while SetToggle counts toggles alone.
RecordingGui::Action* RecordingGui::Match(const GuiElement& element,
                                          std::initializer_list<ActionKind> kinds) {
    Action* found = nullptr;
    for (auto& action : _running) {
        if (action.Done || std::find(kinds.begin(), kinds.end(), action.Kind) == kinds.end()) continue;
        if (action.Kind != ActionKind::ScrollTo && !IsNamed(element, action.Name)) continue;
        // The count goes up even when an earlier action has already been found. Two presses of
        // "OK" with occurrence 0 therefore do not spread over two buttons: the first is answered,
        // the second ends up as "no such control".
        if (action.Seen++ == action.Occurrence && !found) found = &action;
    }
    return found;
}

// Settles the action either way: a refused one is also done, so no later control can take it.
bool RecordingGui::Take(Action& action, const GuiElement& element) {
    action.Done = true;
    if (element.Enabled) return true;
    _unanswered.push_back(Describe(action) + ": refused by a disabled " + KindName(element.Kind));
    return false;
}

void RecordingGui::DoBeginGroup(GuiElementKind kind, const GuiStyle* style, GuiLayout layout) {
    GuiElement element;
    element.Kind = kind;
    if (style) element.Style = *style;
    element.Layout = layout;
    // The stack is empty before the first pass; Add then throws the error about drawing outside a
    // pass.
    const Vec2 origin = _groups.empty() ? Vec2() : _groups.back().Cursor;
    // The size is unknown until the contents are drawn, so the area starts empty and DoEndGroup
    // fills it in.
    const std::size_t index = Add(std::move(element), 0.0f, 0.0f);
    // The new group starts with no last label, so a label drawn before the group does not name
    // controls inside it.
    _groups.push_back(Group{kind, index, origin, origin, Vec2(), std::string()});
}

Vec2 RecordingGui::DoBeginScrollView(Vec2 position, bool, bool, GuiLayout layout) {
    DoBeginGroup(GuiElementKind::ScrollView, nullptr, layout);
    GuiElement& element = Pass().Elements[_groups.back().Element];
    // Scroll views are matched by order alone, counted over the whole pass. The position is
    // recorded and returned but does not shift the areas of the contents.
    Action* action = Match(element, {ActionKind::ScrollTo});
    // Take comes before the comparison so that scrolling to the present position still counts as
    // answered, without setting the changed flag.
    if (action && Take(*action, element) && !(action->Position == position)) {
        position = action->Position;
        _changed = true;
    }
    element.Value = fmt::format("{},{}", position.x, position.y);
    return position;
}

void RecordingGui::DoEndGroup(GuiElementKind kind) {
    CheckInPass();
    if (_groups.size() <= 1)
        throw std::logic_error(fmt::format("End{} has no group to end.", KindName(kind)));
    if (_groups.back().Kind != kind) {
        throw std::logic_error(fmt::format("GUI groups ended out of order: a {} group is open, not a {} one.",
                                           KindName(_groups.back().Kind), KindName(kind)));
    }
    // Copied, then popped, so that Place below advances the parent's cursor and not that of the
    // group being closed.
    const Group group = _groups.back();
    _groups.pop_back();
    GuiElement& element = Pass().Elements[group.Element];
    const GuiStyle* style = element.Style ? &*element.Style : nullptr;
    // Without a given or fixed size the group is as large as its contents.
    const Rect area(group.Origin,
                    Vec2(SizeOf(element.Layout.Width, style, &GuiStyle::FixedWidth, group.Extent.x),
                         SizeOf(element.Layout.Height, style, &GuiStyle::FixedHeight, group.Extent.y)));
    element.Area = area;
    Place(area);
    _lastRect = area;
}

void RecordingGui::DoSpace(float units) {
    GuiElement element;
    element.Kind = GuiElementKind::Space;
    element.Value = Number(units);
    const bool across = _groups.back().Kind == GuiElementKind::Horizontal;
    const std::size_t index = Add(std::move(element), across ? units : 0.0f, across ? 0.0f : units);
    // The last rect is left as it was, so LastRect still gives the control or group before the
    // space.
    Place(Pass().Elements[index].Area);
}

// The returned reference holds until the next element is added; callers finish with it before
// that.
GuiElement& RecordingGui::AddControl(GuiElementKind kind, std::string_view text, const GuiStyle* style,
                                     GuiLayout layout) {
    GuiElement element;
    element.Kind = kind;
    element.Text = text;
    if (style) element.Style = *style;
    element.Layout = layout;
    const std::size_t index =
        Add(std::move(element), SizeOf(layout.Width, style, &GuiStyle::FixedWidth, DefaultWidth),
            SizeOf(layout.Height, style, &GuiStyle::FixedHeight, LineHeight));
    GuiElement& added = Pass().Elements[index];
    Place(added.Area);
    _lastRect = added.Area;
    return added;
}

void RecordingGui::DoLabel(std::string_view text, const GuiStyle* style, GuiLayout layout) {
    AddControl(GuiElementKind::Label, text, style, layout);
    // Set after the label is recorded, so a label's own RowLabel is the label before it. Ending an
    // inner group brings the outer group's last label back into use.
    _groups.back().LastLabel = text;
}

bool RecordingGui::DoButton(std::string_view text, const GuiStyle* style, GuiLayout layout) {
    GuiElement& element = AddControl(GuiElementKind::Button, text, style, layout);
    Action* action = Match(element, {ActionKind::Press});
    if (!action || !Take(*action, element)) return false;
    _changed = true;
    return true;
}

bool RecordingGui::DoToggle(bool value, std::string_view text, const GuiStyle* style, GuiLayout layout) {
    GuiElement& element = AddControl(GuiElementKind::Toggle, text, style, layout);
    Action* action = Match(element, {ActionKind::Press, ActionKind::SetToggle});
    if (action && Take(*action, element)) {
        // A press flips the value passed in; SetToggle states the result, so setting a toggle that
        // is already on leaves the changed flag alone.
        const bool result = action->Kind == ActionKind::Press ? !value : action->On;
        if (result != value) _changed = true;
        value = result;
    }
    element.Value = value ? "on" : "off";
    return value;
}

std::string RecordingGui::DoText(std::string_view text, bool multiline, GuiLayout layout) {
    // Passed without a caption, so IsNamed falls back to the row label; the same holds for sliders
    // and grids.
    GuiElement& element = AddControl(multiline ? GuiElementKind::TextArea : GuiElementKind::TextField,
                                     std::string_view(), nullptr, layout);
    std::string result(text);
    Action* action = Match(element, {ActionKind::EditText});
    if (action && Take(*action, element)) {
        if (action->Text != result) _changed = true;
        result = action->Text;
    }
    element.Value = result;
    return result;
}

float RecordingGui::DoSlider(float value, float min, float max, GuiLayout layout) {
    GuiElement& element = AddControl(GuiElementKind::Slider, std::string_view(), nullptr, layout);
    Action* action = Match(element, {ActionKind::MoveSlider});
    if (action && Take(*action, element)) {
        // std::clamp needs its bounds in order, and a slider may run backwards: from 10 to 0, a
        // move to 12 gives 10. A value that no action moves is returned unclamped.
        const float result = std::clamp(action->Number, std::min(min, max), std::max(min, max));
        if (result != value) _changed = true;
        value = result;
    }
    element.Value = Number(value);
    return value;
}

int RecordingGui::DoSelectionGrid(int selected, const std::vector<std::string>& captions, int columns,
                                  GuiLayout layout) {
    GuiElement& element = AddControl(GuiElementKind::SelectionGrid, std::string_view(), nullptr, layout);
    element.Captions = captions;
    element.Value = fmt::format("{} of {} in {} column(s)", selected, captions.size(), columns);
    Action* action = Match(element, {ActionKind::Select});
    if (action && Take(*action, element)) {
        const int index = static_cast<int>(action->Number);
        // The action is already done here, so a bad index is reported once, as "no cell 3" for a
        // grid of three, and the selection stays.
        if (index < 0 || index >= static_cast<int>(captions.size())) {
            _unanswered.push_back(Describe(*action) + fmt::format(": no cell {}", index));
        } else {
            if (index != selected) _changed = true;
            selected = index;
        }
    }
    element.Value = std::to_string(selected);
    return selected;
}

void RecordingGui::DoBox(std::string_view text, const GuiStyle& style, GuiLayout layout) {
    AddControl(GuiElementKind::Box, text, &style, layout);
}

// Counts within one kind, unlike a press, whose occurrence runs over buttons and toggles together.
const GuiElement* RecordingGui::Find(GuiElementKind kind, const std::string& name, int occurrence) const {
    int seen = 0;
    for (const auto& element : LastPass().Elements) {
        if (element.Kind == kind && IsNamed(element, name) && seen++ == occurrence) return &element;
    }
    return nullptr;
}

std::vector<std::string> RecordingGui::Labels() const {
    std::vector<std::string> labels;
    for (const auto& element : LastPass().Elements) {
        if (element.Kind == GuiElementKind::Label) labels.push_back(element.Text);
    }
    return labels;
}

// Prints a line such as `toggle "Fog" = on disabled`, indented by two spaces per group. Default
// state is left out, and row labels, grid captions and areas are not shown.
std::string RecordingGui::Dump() const {
    std::string out;
    for (const auto& element : LastPass().Elements) {
        out.append(static_cast<std::size_t>(element.Depth) * 2, ' ');
        out += KindName(element.Kind);
        // A label prints its quotes even when empty, so a blank label stays visible.
        if (!element.Text.empty() || element.Kind == GuiElementKind::Label)
            out += " \"" + element.Text + "\"";
        if (HasValue(element.Kind)) out += " = " + element.Value;
        if (element.Layout.Width) out += " w=" + Number(*element.Layout.Width);
        if (element.Layout.Height) out += " h=" + Number(*element.Layout.Height);
        if (element.Style) {
            const GuiStyle& style = *element.Style;
            out += " style=" + style.Name;
            if (style.FontSize > 0) out += fmt::format(" size={}", style.FontSize);
            if (style.Bold) out += " bold";
            if (style.Margin) {
                const GuiMargins& m = *style.Margin;
                out += fmt::format(" margin=({},{},{},{})", m.Left, m.Right, m.Top, m.Bottom);
            }
            if (style.FixedWidth > 0.0f) out += " fixedW=" + Number(style.FixedWidth);
            if (style.FixedHeight > 0.0f) out += " fixedH=" + Number(style.FixedHeight);
        }
        if (!element.Enabled) out += " disabled";
        if (!(element.Tint == Color::white)) {
            out += fmt::format(" tint=({},{},{},{})", element.Tint.r, element.Tint.g, element.Tint.b,
                               element.Tint.a);
        }
        out += '\n';
    }
    return out;
}

}  // namespace landrix
