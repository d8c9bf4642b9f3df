#pragma once

#include <SDL.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/platform/sdl/DearImGuiGui.h"

struct ImGuiContext;

namespace landrix {

// The faces Dear ImGui draws with (Latin and Cyrillic); empty paths: ImGui's built-in font,
// which has no Cyrillic and no bold.
struct GuiFonts {
    std::filesystem::path Regular{};
    std::filesystem::path Bold{};
    float PixelSize = 16.0f;
};

// The Dear ImGui context of the window: its input, fed from the window's events (pixels from the
// top-left), and its drawing through SDL_Renderer. A mouse button pressed and released between
// two frames is seen as down for one frame and up in the next, so quick clicks count. ImGui
// writes no settings file. The renderer must outlive the layer; one layer at a time.
class DearImGuiLayer {
public:
    DearImGuiLayer(SDL_Renderer* renderer, const GuiFonts& fonts);
    ~DearImGuiLayer();
    DearImGuiLayer(const DearImGuiLayer&) = delete;
    DearImGuiLayer& operator=(const DearImGuiLayer&) = delete;

    void MouseMoved(Vec2 position);
    void MouseButton(Vec2 position, bool down);
    void Wheel(float x, float y);
    void Key(const SDL_KeyboardEvent& key);
    void Text(const char* utf8);

    // Whether a pointer going down at the position is the GUI's: it is over the GUI's window as
    // last drawn, or a control is in use (a slider being dragged, a field being edited).
    bool Covers(Vec2 position) const;
    // Whether keys go to a control (a text field has focus).
    bool WantsKeyboard() const;

    // One ImGui frame: the pass of `draw` in its window, drawn over what the renderer holds.
    void Draw(const std::function<void(IGui&)>& draw, int width, int height, float deltaTime);

    DearImGuiGui& Gui() { return _gui; }
    const DearImGuiGui& Gui() const { return _gui; }

private:
    struct MouseChange {
        Vec2 Position;
        std::optional<bool> Down;
    };
    void ApplyMouse();

    ImGuiContext* _context;
    DearImGuiGui _gui;
    std::deque<MouseChange> _mouse;
};

}  // namespace landrix
