/*
 * Hooks the renderables into GuiRenderHost through two callbacks that capture this, so the
 * registration must not outlive the object.
 */
#include "engine/di/GuiRenderDispatcher.h"

#include "engine/gui/GuiRenderHost.h"

namespace landrix {

void GuiRenderDispatcher::Initialize() {
    _registration = GuiRenderHost::Add([this] { RenderAll(); }, [this] { return WantsGui(); });
}

void GuiRenderDispatcher::Dispose() {
    _registration.Dispose();
}

void GuiRenderDispatcher::RenderAll() {
    for (IGuiRenderable* renderable : _renderables) renderable->RenderGui();
}

bool GuiRenderDispatcher::WantsGui() const {
    // One willing renderable is enough; an empty list gives false.
    for (const IGuiRenderable* renderable : _renderables)
        if (renderable->WantsGui()) return true;
    return false;
}

}  // namespace landrix
