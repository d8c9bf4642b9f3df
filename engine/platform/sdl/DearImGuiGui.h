#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/gui/GuiControlIds.h"
#include "engine/gui/IGui.h"

struct ImFont;

namespace landrix {

// IGui drawn by Dear ImGui (1.86). A pass is one auto-sized ImGui window; groups are ImGui
// groups (horizontal ones put their items on one line), scroll views child windows. Controls get
// the ids of GuiControlIds, so ImGui's per-control state survives controls appearing and going.
// A scroll view remembers the position it returned: a caller passing it back changes nothing, a
// caller passing another one scrolls there.
// What 1.86 cannot do as asked: a group's width and height are only minimums; the tint multiplies
// the style's colours (widgets and text), there are no textures to tint; the scale resizes fonts
// and the sizes given in GUI units, not ImGui's own paddings; a style's margins are ignored.
// Needs a current ImGui context; RunPass goes between ImGui::NewFrame and ImGui::Render.
class DearImGuiGui final : public IGui {
public:
    // `bold`: the face for bold styles (null: bold draws regular).
    explicit DearImGuiGui(ImFont* bold = nullptr) : _bold(bold) {}

    void RunPass(const std::function<void(IGui&)>& draw, const char* title = "Debug");
    // The pass's window as last drawn, in pixels from the top-left; empty before a pass ran.
    Rect WindowArea() const { return _windowArea; }

    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    bool Changed() const override { return _changed; }
    void SetChanged(bool changed) override { _changed = changed; }
    Color Tint() const override { return _tint; }
    void SetTint(Color tint) override { _tint = tint; }
    float Scale() const override { return _scale; }
    void SetScale(float scale) override { _scale = scale > 0.0f ? scale : 1.0f; }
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
    struct Group {
        GuiElementKind Kind;
        Vec2 MinimumSize;  // pixels
        bool HasItems = false;
        std::string LastLabel;
    };

    // Places the next item: beside the last one in a horizontal group.
    void BeforeItem();
    // The id of the next control of the kind: named by `caption`, else by the row label.
    std::string NextId(GuiElementKind kind, std::string_view caption);
    // ImGui's label for a control: the caption shown, the id after "###".
    std::string Label(GuiElementKind kind, std::string_view caption);
    float Pixels(const std::optional<float>& units, const GuiStyle* style, float GuiStyle::*fixed) const;
    // The look of the next control (disabled, tint, font, size) and its undoing.
    void PushLook(const GuiStyle* style);
    void PopLook(const GuiStyle* style);
    void AfterItem(bool changed);
    void CloseGroups();

    ImFont* _bold;
    GuiControlIds _ids;
    std::vector<Group> _groups;
    std::map<std::string, Vec2> _scrollReturned;
    bool _enabled = true;
    bool _changed = false;
    Color _tint = Color::white;
    float _scale = 1.0f;
    GuiEvent _event;
    Rect _lastRect;
    Rect _windowArea;
    int _pushedColours = 0;
};

}  // namespace landrix
