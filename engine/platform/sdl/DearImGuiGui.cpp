/*
 * Draws an immediate-mode GUI with Dear ImGui, one window per pass. RunPass resets the pass state,
 * opens the window and runs the caller's callback, during which the Do methods submit controls. A
 * stack of groups, whose bottom entry stands for the window, decides how items flow and which
 * label names an uncaptioned control. BeforeItem places an item, PushLook and PopLook bracket its
 * drawing, and AfterItem then reads its rectangle, so their order matters. Layout sizes arrive in
 * unscaled units and are multiplied by _scale on the way to ImGui.
 */
#include "engine/platform/sdl/DearImGuiGui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/Log.h"

namespace landrix {
namespace {

constexpr float DefaultScrollHeight = 200.0f;

ImVec2 ToIm(Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

void DearImGuiGui::RunPass(const std::function<void(IGui&)>& draw, const char* title) {
    _enabled = true;
    _changed = false;
    _tint = Color::white;
    _scale = 1.0f;
    _lastRect = Rect();
    _ids.BeginPass();
    // The bottom group keeps _groups.back() valid while controls run, and DoEndGroup refuses to
    // pop it.
    _groups.assign(1, Group{GuiElementKind::Vertical, Vec2(), false, std::string()});
    ImGui::SetNextWindowPos(ImVec2(16.0f, 16.0f), ImGuiCond_FirstUseEver);
    ImGui::Begin(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    _event = GuiEvent{GuiEventType::Repaint, Vec2(mouse.x - origin.x, mouse.y - origin.y), Vec2(), 0};
    SetCurrent(this);
    try {
        draw(*this);
    } catch (...) {
        // ImGui needs its groups, children and window closed in balance even when the callback
        // throws, so this path unwinds them before passing the exception on.
        CloseGroups();
        ImGui::End();
        SetCurrent(nullptr);
        throw;
    }
    CloseGroups();
    // Read before End, while this window is still the current one; unlike _lastRect, the area
    // stays in screen pixels.
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    _windowArea = Rect(position.x, position.y, size.x, size.y);
    ImGui::End();
    SetCurrent(nullptr);
}

// Groups are closed from the innermost out, each with its own kind, so neither check in DoEndGroup
// can throw here.
void DearImGuiGui::CloseGroups() {
    if (_groups.size() <= 1) return;
    Log::Error(fmt::format("A GUI pass ended with {} group(s) still open; they were closed.", _groups.size() - 1));
    while (_groups.size() > 1) DoEndGroup(_groups.back().Kind);
}

void DearImGuiGui::BeforeItem() {
    Group& group = _groups.back();
    // The first item skips SameLine, which would otherwise pull it up beside whatever came before
    // the group.
    if (group.Kind == GuiElementKind::Horizontal && group.HasItems) ImGui::SameLine();
    group.HasItems = true;
}

// A control without a caption is named after the latest label in its own group, so a text field
// after the label "Name" asks for an id under "Name"; labels in other groups have no effect.
std::string DearImGuiGui::NextId(GuiElementKind kind, std::string_view caption) {
    return _ids.Next(kind, caption.empty() ? std::string_view(_groups.back().LastLabel) : caption);
}

std::string DearImGuiGui::Label(GuiElementKind kind, std::string_view caption) {
    const std::string id = NextId(kind, caption);
    // ImGui shows the text before ### and takes the identity from ### on, so an uncaptioned field
    // shows no text yet keeps an id.
    return fmt::format("{}###{}", caption, id);
}

// A size in the layout wins, even 0; otherwise the style's fixed size counts if positive. A result
// of 0 leaves the size to the caller's fallback or to ImGui. At scale 1.5, 100 units give 150
// pixels.
float DearImGuiGui::Pixels(const std::optional<float>& units, const GuiStyle* style, float GuiStyle::*fixed) const {
    if (units) return *units * _scale;
    if (style && style->*fixed > 0.0f) return style->*fixed * _scale;
    return 0.0f;
}

// Sets the disabled state, tint and font for one control. PopLook must follow with the same style
// before another PushLook, because _pushedColours remembers just one level.
void DearImGuiGui::PushLook(const GuiStyle* style) {
    if (!_enabled) ImGui::BeginDisabled();
    _pushedColours = 0;
    if (!(_tint == Color::white)) {
        const ImGuiStyle& look = ImGui::GetStyle();
        for (int i = 0; i < ImGuiCol_COUNT; ++i) {
            const ImVec4 c = look.Colors[i];
            ImGui::PushStyleColor(i, ImVec4(c.x * _tint.r, c.y * _tint.g, c.z * _tint.b, c.w * _tint.a));
        }
        _pushedColours = ImGuiCol_COUNT;
    }
    if (style && style->Bold && _bold) ImGui::PushFont(_bold);
    const float fontSize = style && style->FontSize > 0 ? static_cast<float>(style->FontSize) : 0.0f;
    // Read after the bold font is pushed, so the ratio fits the font in use: size 26 over a base
    // of 13 at scale 1.5 gives a window scale of 3.
    const float base = ImGui::GetFont()->FontSize;
    ImGui::SetWindowFontScale((fontSize > 0.0f ? fontSize / base : 1.0f) * _scale);
}

void DearImGuiGui::PopLook(const GuiStyle* style) {
    ImGui::SetWindowFontScale(_scale);
    if (style && style->Bold && _bold) ImGui::PopFont();
    if (_pushedColours > 0) ImGui::PopStyleColor(_pushedColours);
    _pushedColours = 0;
    if (!_enabled) ImGui::EndDisabled();
}

// Turns the last item's pixels into unscaled units from the current window's corner: at scale 2,
// an item 30 pixels in and 60 wide gets x 15 and width 30. _changed is set here but not cleared,
// so one changed control marks the whole pass.
void DearImGuiGui::AfterItem(bool changed) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    const ImVec2 window = ImGui::GetWindowPos();
    _lastRect = Rect((min.x - window.x) / _scale, (min.y - window.y) / _scale, (max.x - min.x) / _scale,
                     (max.y - min.y) / _scale);
    if (changed) _changed = true;
}

void DearImGuiGui::DoBeginGroup(GuiElementKind kind, const GuiStyle* style, GuiLayout layout) {
    // Runs on the parent, before the push, so the new group is placed as a single item of its
    // parent's flow.
    BeforeItem();
    ImGui::BeginGroup();
    _groups.push_back(Group{kind,
                            Vec2(Pixels(layout.Width, style, &GuiStyle::FixedWidth),
                                 Pixels(layout.Height, style, &GuiStyle::FixedHeight)),
                            false, std::string()});
}

Vec2 DearImGuiGui::DoBeginScrollView(Vec2 position, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                     GuiLayout layout) {
    BeforeItem();
    const std::string id = NextId(GuiElementKind::ScrollView, std::string_view());
    const float height = Pixels(layout.Height, nullptr, &GuiStyle::FixedHeight);
    const ImVec2 size(Pixels(layout.Width, nullptr, &GuiStyle::FixedWidth),
                      height > 0.0f ? height : DefaultScrollHeight * _scale);
    ImGuiWindowFlags flags = ImGuiWindowFlags_HorizontalScrollbar;
    if (alwaysShowHorizontal) flags |= ImGuiWindowFlags_AlwaysHorizontalScrollbar;
    if (alwaysShowVertical) flags |= ImGuiWindowFlags_AlwaysVerticalScrollbar;
    ImGui::BeginChild(id.c_str(), size, false, flags);
    _groups.push_back(Group{GuiElementKind::ScrollView, Vec2(), false, std::string()});

    const auto returned = _scrollReturned.find(id);
    Vec2 result = position;
    // The position is compared exactly with what this view last returned. At scale 2, if (0, 0)
    // was returned and comes back, a user scroll to 40 pixels returns (0, 20); a caller passing
    // (0, 100) instead sets the scroll to 200 pixels. A view not seen before also takes the
    // caller's position.
    if (returned != _scrollReturned.end() && returned->second == position) {
        // The caller kept what it was given: follow the user's scrolling.
        result = Vec2(ImGui::GetScrollX(), ImGui::GetScrollY()) / _scale;
        if (!(result == position)) _changed = true;
    } else {
        // A new position from the caller; ImGui moves there at the child's next frame.
        ImGui::SetScrollX(position.x * _scale);
        ImGui::SetScrollY(position.y * _scale);
    }
    _scrollReturned[id] = result;
    return result;
}

void DearImGuiGui::DoEndGroup(GuiElementKind kind) {
    if (_groups.size() <= 1) throw std::logic_error("An End call has no group to end.");
    if (_groups.back().Kind != kind) throw std::logic_error("GUI groups ended out of order.");
    const Group group = _groups.back();
    _groups.pop_back();
    if (kind == GuiElementKind::ScrollView) {
        ImGui::EndChild();
    } else {
        if (group.MinimumSize.x > 0.0f || group.MinimumSize.y > 0.0f) ImGui::Dummy(ToIm(group.MinimumSize));
        ImGui::EndGroup();
    }
    // After EndChild or EndGroup, ImGui's last item is the whole group, so _lastRect covers all of
    // it.
    AfterItem(false);
}

void DearImGuiGui::DoSpace(float units) {
    const bool across = _groups.back().Kind == GuiElementKind::Horizontal;
    BeforeItem();
    ImGui::Dummy(across ? ImVec2(units * _scale, 0.0f) : ImVec2(0.0f, units * _scale));
    AfterItem(false);
}

void DearImGuiGui::DoLabel(std::string_view text, const GuiStyle* style, GuiLayout layout) {
    BeforeItem();
    PushLook(style);
    const float width = Pixels(layout.Width, style, &GuiStyle::FixedWidth);
    if (width > 0.0f) {
        // A label of a fixed width takes that much of its row, cut where it is longer, so the
        // controls after labels of one width line up.
        const ImVec2 start = ImGui::GetCursorScreenPos();
        const float height = ImGui::GetTextLineHeightWithSpacing();
        ImGui::PushClipRect(start, ImVec2(start.x + width, start.y + height), true);
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        ImGui::PopClipRect();
        // Going back to the start makes the Dummy the last item, so the layout and _lastRect get
        // the fixed width rather than the text's.
        ImGui::SetCursorScreenPos(start);
        ImGui::Dummy(ImVec2(width, ImGui::GetTextLineHeight()));
    } else {
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
    }
    PopLook(style);
    AfterItem(false);
    _groups.back().LastLabel = text;
}

bool DearImGuiGui::DoButton(std::string_view text, const GuiStyle* style, GuiLayout layout) {
    BeforeItem();
    const std::string label = Label(GuiElementKind::Button, text);
    PushLook(style);
    const bool pressed = ImGui::Button(label.c_str(), ImVec2(Pixels(layout.Width, style, &GuiStyle::FixedWidth),
                                                            Pixels(layout.Height, style, &GuiStyle::FixedHeight)));
    PopLook(style);
    AfterItem(pressed);
    return pressed;
}

bool DearImGuiGui::DoToggle(bool value, std::string_view text, const GuiStyle* style, GuiLayout) {
    BeforeItem();
    const std::string label = Label(GuiElementKind::Toggle, text);
    PushLook(style);
    const bool changed = ImGui::Checkbox(label.c_str(), &value);
    PopLook(style);
    AfterItem(changed);
    return value;
}

std::string DearImGuiGui::DoText(std::string_view text, bool multiline, GuiLayout layout) {
    BeforeItem();
    const GuiElementKind kind = multiline ? GuiElementKind::TextArea : GuiElementKind::TextField;
    const std::string label = Label(kind, std::string_view());
    std::string value(text);
    PushLook(nullptr);
    const float width = Pixels(layout.Width, nullptr, &GuiStyle::FixedWidth);
    bool changed = false;
    if (multiline) {
        // Without a height the area is as tall as its lines, not ImGui's eight.
        float height = Pixels(layout.Height, nullptr, &GuiStyle::FixedHeight);
        if (height <= 0.0f) {
            // Two newlines make three lines, hence the 1: with a line height of 13 and a padding
            // of 3, the area is 3 * 13 + 6 = 45 pixels tall.
            const auto lines = static_cast<float>(1 + std::count(value.begin(), value.end(), '\n'));
            height = lines * ImGui::GetTextLineHeight() + ImGui::GetStyle().FramePadding.y * 2.0f;
        }
        changed = ImGui::InputTextMultiline(label.c_str(), &value, ImVec2(width, height));
    } else {
        if (width > 0.0f) ImGui::SetNextItemWidth(width);
        changed = ImGui::InputText(label.c_str(), &value);
    }
    PopLook(nullptr);
    AfterItem(changed);
    return value;
}

float DearImGuiGui::DoSlider(float value, float min, float max, GuiLayout layout) {
    BeforeItem();
    const std::string label = Label(GuiElementKind::Slider, std::string_view());
    PushLook(nullptr);
    const float width = Pixels(layout.Width, nullptr, &GuiStyle::FixedWidth);
    if (width > 0.0f) ImGui::SetNextItemWidth(width);
    // The bounds are put in order, so a slider given 10 to 0 runs from 0 to 10.
    const bool changed = ImGui::SliderFloat(label.c_str(), &value, std::min(min, max), std::max(min, max));
    PopLook(nullptr);
    AfterItem(changed);
    return value;
}

int DearImGuiGui::DoSelectionGrid(int selected, const std::vector<std::string>& captions, int columns,
                                  GuiLayout layout) {
    BeforeItem();
    const std::string id = NextId(GuiElementKind::SelectionGrid, std::string_view());
    // With no columns, the division and the modulo below would be by zero.
    columns = std::max(columns, 1);
    const float width = Pixels(layout.Width, nullptr, &GuiStyle::FixedWidth);
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // The gaps come off first: a width of 312 with 3 columns and a spacing of 6 gives (312 - 12) /
    // 3 = 100. A result of 0 or less falls back to each caption's own width.
    const float cell = width > 0.0f ? (width - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns) : 0.0f;
    int result = selected;
    PushLook(nullptr);
    ImGui::BeginGroup();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (i % static_cast<std::size_t>(columns) != 0) ImGui::SameLine();
        const std::string label = fmt::format("{}###{}:{}", captions[i], id, i);
        const float cellWidth = cell > 0.0f ? cell : ImGui::CalcTextSize(captions[i].c_str()).x;
        if (ImGui::Selectable(label.c_str(), static_cast<int>(i) == selected, 0, ImVec2(cellWidth, 0.0f)))
            result = static_cast<int>(i);
    }
    ImGui::EndGroup();
    PopLook(nullptr);
    // Picking the cell that is already selected does not count as a change.
    AfterItem(result != selected);
    return result;
}

void DearImGuiGui::DoBox(std::string_view text, const GuiStyle& style, GuiLayout layout) {
    BeforeItem();
    PushLook(&style);
    const ImGuiStyle& look = ImGui::GetStyle();
    // Measured after PushLook, so the box fits the text at the style's font and scale.
    const ImVec2 textSize = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    const float width = Pixels(layout.Width, &style, &GuiStyle::FixedWidth);
    const float height = Pixels(layout.Height, &style, &GuiStyle::FixedHeight);
    const ImVec2 size(width > 0.0f ? width : textSize.x + look.FramePadding.x * 2.0f,
                      height > 0.0f ? height : textSize.y + look.FramePadding.y * 2.0f);
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const ImVec2 end(corner.x + size.x, corner.y + size.y);
    ImDrawList* drawList = ImGui::GetWindowDrawList();
    drawList->AddRectFilled(corner, end, ImGui::GetColorU32(ImGuiCol_FrameBg), look.FrameRounding);
    drawList->AddRect(corner, end, ImGui::GetColorU32(ImGuiCol_Border), look.FrameRounding);
    // Half the spare room goes before the text: 40 pixels of text in a box of 100 start 30 in.
    drawList->AddText(ImVec2(corner.x + (size.x - textSize.x) * 0.5f, corner.y + (size.y - textSize.y) * 0.5f),
                      ImGui::GetColorU32(ImGuiCol_Text), text.data(), text.data() + text.size());
    // Draw list calls do not move ImGui's cursor, so the Dummy claims the box's space and supplies
    // the rectangle that AfterItem reads.
    ImGui::Dummy(size);
    PopLook(&style);
    AfterItem(false);
}

}  // namespace landrix
