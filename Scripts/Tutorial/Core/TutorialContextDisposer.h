/*
 * When disposed, reads the panel loader's state and hides the tutorial screen if it is showing,
 * leaving it alone in any other state.
 */
#pragma once

#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"

namespace landrix {

// Hides the module's tutorial screen when the module ends.
class TutorialContextDisposer final : public IDisposable {
public:
    LANDRIX_INTERFACES(IDisposable);

    void Construct(IPanelLoaderT<TutorialScreen>& tutorialScreenLoader) { _loader = &tutorialScreenLoader; }

    void Dispose() override {
        // The loader is null until Construct has run, so disposing earlier does nothing.
        if (_loader && _loader->State().Value() == PanelLoaderState::Showing) {
            if (TutorialScreen* screen = _loader->Panel()) screen->Hide();
        }
    }

private:
    IPanelLoaderT<TutorialScreen>* _loader = nullptr;
};

}  // namespace landrix
