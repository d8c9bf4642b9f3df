#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Core/UI/Animation/PanelAnimationController.h"
#include "core/Core/UI/Animation/PanelAnimator.h"
#include "core/Core/UI/PanelState.h"
#include "engine/async/Task.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace landrix {

class ICommonSoundPlayer;
class ILocalizer;
class IPlatformNavigationStack;

// The root component of every screen and popup: one show and hide state machine (Hide, Showing,
// Show, Hiding), its animators, its close buttons and the back key while it is open, and one-shot
// initializers that run at the next show. Loaders place and remove panels; a panel without a
// loader is shown and hidden directly and stays active after its hide.
//
// The fields under "content" are what the panel's template sets when it is built.
class Panel : public Component {
public:
    using PanelState = landrix::PanelState;
    enum class BackButtonHandle : std::int32_t { Ignore = 0, Block = 1, Hide = 2 };
    using Initializer = std::function<Task<>()>;

    Panel();
    ~Panel() override;

    void Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService, IPlatformNavigationStack& navigationStack);

    // --- content ----------------------------------------------------------------------------------
    bool InstantShow() const { return _instantShow; }
    void SetInstantShow(bool instant) { _instantShow = instant; }
    bool InstantHide() const { return _instantHide; }
    void SetInstantHide(bool instant) { _instantHide = instant; }
    // False keeps the advert banner hidden while the panel shows.
    bool IsBannerRequired() const { return _isBannerRequired; }
    void SetBannerRequired(bool required) { _isBannerRequired = required; }
    BackButtonHandle HandleBackButtonClick() const { return _handleBackButtonClick; }
    void SetHandleBackButtonClick(BackButtonHandle handle) { _handleBackButtonClick = handle; }
    void SetAnimators(std::vector<PanelAnimator> animators) { _animators = std::move(animators); }
    const std::vector<PanelAnimator>& Animators() const { return _animators; }
    void SetCloseButtons(std::vector<Ref<Button>> buttons) { _closeButtons = std::move(buttons); }

    // --- state ------------------------------------------------------------------------------------
    const IReadOnlyReactiveProperty<PanelState>& State() const { return _animationController->State(); }

    // Activates the object, runs Initialize and the one-shot initializers, then the show pass.
    // "Can't show Panel {0} from state {1}" unless hidden. A show that fails goes back to Hide.
    virtual Task<> ShowAsync();
    // At once when hidden; when hiding, once hidden; else the hide pass, then DeInitialize.
    Task<> HideAsync();
    // Started without waiting; errors go to the unhandled-error log.
    void Show();
    void Hide();
    Task<> ShowAndWaitForHideAsync();
    // Completes once State is `requiredState` (at once when it is).
    Task<> WaitForState(PanelState requiredState);

    // Runs once, at the next show. "Initializer can be added only when panel is hidden." while
    // initialized.
    void AddInitializer(Initializer initializer);
    // Started at the next de-initialize, then dropped.
    void AddDeInitializer(Initializer deInitializer);
    // Ends a showing panel at once, without animation (Hiding, then Hide, then DeInitialize).
    void Terminate();

protected:
    const std::vector<Ref<Button>>& CloseButtons() const { return _closeButtons; }
    ILocalizer* Localizer() const { return _localizer; }
    ICommonSoundPlayer* AudioService() const { return _audioService; }
    bool IsInited() const { return _isInited; }

    // Subclasses that override these call the base first.
    virtual void Initialize();
    virtual void DeInitialize();
    // What the back key and the close buttons do: hide by default.
    virtual void HideByCloseButton();

    void OnDestroy() override;

private:
    void OnBackKey();
    Task<> RunInitializers();

    std::vector<Ref<Button>> _closeButtons;
    bool _instantShow = false;
    bool _instantHide = false;
    bool _isBannerRequired = true;
    BackButtonHandle _handleBackButtonClick = BackButtonHandle::Ignore;
    std::vector<PanelAnimator> _animators;

    ILocalizer* _localizer = nullptr;
    ICommonSoundPlayer* _audioService = nullptr;
    IPlatformNavigationStack* _navigationStack = nullptr;

    std::shared_ptr<PanelAnimationController> _animationController;
    CompositeDisposable _disposers;
    std::vector<Initializer> _initializers;
    std::vector<Initializer> _deInitializers;
    bool _isInited = false;
};

}  // namespace landrix
