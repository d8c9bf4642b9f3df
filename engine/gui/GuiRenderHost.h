#pragma once

#include <functional>

#include "engine/gui/IGui.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// The process's list of debug GUI drawers, which the app runner draws once per frame. Each
// drawer stays until its handle is disposed. Main thread only.
class GuiRenderHost {
public:
    // `render` draws through IGui::Current(); `wanted` tells whether it has anything to draw.
    static Subscription Add(std::function<void()> render, std::function<bool()> wanted);
    // One pass: every drawer in the order added.
    static void RenderAll(IGui& gui);
    // True when some drawer has something to draw.
    static bool Wanted();
};

}  // namespace landrix
