#pragma once

namespace landrix {

// Container hook: RenderGui is called once per pass of the debug GUI, for every object bound under
// this interface when the GUI dispatcher of its container was made, in binding order. It draws
// through IGui::Current().
class IGuiRenderable {
public:
    virtual ~IGuiRenderable() = default;
    virtual void RenderGui() = 0;
    // Whether it has something to draw this frame; the window backend runs no pass (and shows no
    // GUI window) while no renderer wants one.
    virtual bool WantsGui() const { return true; }
};

}  // namespace landrix
