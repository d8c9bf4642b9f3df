#pragma once

#include <vector>

#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IGuiRenderable.h"
#include "engine/di/IInitializable.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// A container's GUI support: from its initialization to its disposal it draws every object bound
// under IGuiRenderable (as they were when it was injected) in each pass of the debug GUI.
class GuiRenderDispatcher final : public IInitializable, public IDisposable {
public:
    LANDRIX_INTERFACES(IInitializable, IDisposable);

    void Construct(std::vector<IGuiRenderable*> renderables) { _renderables = std::move(renderables); }

    void Initialize() override;
    void Dispose() override;

private:
    void RenderAll();
    bool WantsGui() const;

    std::vector<IGuiRenderable*> _renderables;
    Subscription _registration;
};

}  // namespace landrix
