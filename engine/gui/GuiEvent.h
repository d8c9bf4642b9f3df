#pragma once

#include "engine/math/Vec2.h"

namespace landrix {

enum class GuiEventType { Layout, Repaint, MouseDown, MouseUp, MouseDrag, ScrollWheel, KeyDown, KeyUp, Used };

// The input event a GUI pass runs for. Positions and deltas are in GUI units, y downwards.
struct GuiEvent {
    GuiEventType Type = GuiEventType::Repaint;
    Vec2 MousePosition;
    Vec2 Delta;
    int Button = 0;

    // Marks the event as handled, so later code of the pass ignores it.
    void Use() { Type = GuiEventType::Used; }
};

}  // namespace landrix
