#pragma once

#include <memory>
#include <optional>

#include "core/Core/App/Services/Service.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/UI/Panel.h"
#include "engine/async/CancellationToken.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class SystemView;

// One caller's hold of the spinner. Copies share the hold: disposing any of them, or dropping the
// last, releases it, once.
class SpinHold {
public:
    SpinHold() = default;
    explicit SpinHold(Subscription release) : _release(std::make_shared<Subscription>(std::move(release))) {}

    void Dispose() {
        if (_release) _release->Dispose();
    }
    bool IsDisposed() const { return !_release || _release->IsDisposed(); }

private:
    std::shared_ptr<Subscription> _release;
};

// A full-screen busy indicator over everything, up for as long as at least one holder holds it.
class FullscreenSpinner : public Service {
public:
    LANDRIX_BASE(Service);

    // The count of holders and the spinner panel they share. Each hold is taken before the
    // spinner is loaded, so a failed load gives it back; a hold that comes while the last hide
    // runs waits for that hide and shows the spinner again.
    class DisposableSpin {
    public:
        explicit DisposableSpin(IPanelLoaderT<Panel>& panelLoader) : _panelLoader(panelLoader) {}
        ~DisposableSpin();
        DisposableSpin(const DisposableSpin&) = delete;
        DisposableSpin& operator=(const DisposableSpin&) = delete;

        // Completes once the spinner is on screen, holding it; the handle releases this hold once.
        Task<SpinHold> Hold();
        int Counter() const { return _counter; }

    private:
        Task<> Show();
        Task<> LoadAndShow();
        void Release();

        IPanelLoaderT<Panel>& _panelLoader;
        int _counter = 0;
        // The show in flight, which later holders wait for too.
        std::optional<Task<>> _showing;
        // Lets handles outlive the holder, and ends its waits with it.
        std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
        CancellationTokenSource _lifetime;
    };

    void Construct(SystemView& systemView);

    // Completes when the spinner is on screen (or already was). Every call gets a hold of its
    // own, to be disposed once the caller no longer needs the spinner.
    Task<SpinHold> ShowAsDisposable();

    // The shared holder; null before the service has initialized.
    const DisposableSpin* Spin() const { return _spin.get(); }

    std::string LogTag() const override { return "FullscreenSpinner"; }
    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

protected:
    Task<> InitializeAsync() override;

private:
    SystemView* _systemView = nullptr;
    std::unique_ptr<DisposableSpin> _spin;
};

}  // namespace landrix
