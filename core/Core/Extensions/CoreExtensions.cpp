#include "core/Core/Extensions/CoreExtensions.h"

namespace landrix {

void CoreExtensions::TakeUntilHide(std::shared_ptr<Subscription> disposable, const Panel* panel) {
    if (!disposable) throw std::invalid_argument("Value cannot be null. (Parameter 'disposable')");
    if (!panel) throw std::invalid_argument("Value cannot be null. (Parameter 'panel')");
    // The handler holds its own subscription: it lives as long as the panel's state, or until the
    // panel hides.
    auto watch = std::make_shared<Subscription>();
    auto armed = std::make_shared<bool>(false);
    *watch = panel->State().Subscribe([disposable, watch, armed](PanelState state) {
        if (!*armed || state != PanelState::Hide) return;
        disposable->Dispose();
        watch->Dispose();
    });
    *armed = true;
}

}  // namespace landrix
