/*
 * Drives a panel through showing and hiding by giving the shared animation controller callbacks
 * that call back into the panel. A show runs Initialize and then the queued one-shot initializers;
 * a hide or Terminate passes DeInitialize, which drops the back key and close button subscriptions
 * that Initialize made. The callbacks hold a Ref and test it, because the panel can be destroyed
 * while a pass is still running.
 */
#include "core/Core/UI/Panel.h"

#include <stdexcept>

#include "core/Core/System/IPlatformNavigationStack.h"
#include "engine/scene/GameObject.h"

namespace landrix {

Panel::Panel() : _animationController(std::make_shared<PanelAnimationController>()) {}

Panel::~Panel() = default;

void Panel::Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService, IPlatformNavigationStack& navigationStack) {
    _localizer = &localizer;
    _audioService = audioService;
    _navigationStack = &navigationStack;
}

Task<> Panel::ShowAsync() {
    Ref<Panel> self(this);
    // Named before the co_await: g++ 12 destroys lambda temporaries of a co_await expression twice.
    std::function<Task<>()> initialize = [self]() -> Task<> { return self ? self->RunInitializers() : Task<>(); };
    std::function<void()> deInitialize = [self] {
        if (self) self->DeInitialize();
    };
    auto show = _animationController->ShowAsync(self, _animators, std::move(initialize), std::move(deInitialize),
                                                _instantShow);
    co_await show;
}

// Awaits the initializers one by one in the order they were added, after Initialize has set
// _isInited, so from then on AddInitializer throws.
Task<> Panel::RunInitializers() {
    Ref<Panel> self(this);
    Initialize();
    // Moved to a local list so that they run for this show only and stay alive even if one of them
    // destroys the panel. The clear() matters because a moved-from vector has no guaranteed
    // content.
    auto initializers = std::move(_initializers);
    _initializers.clear();
    for (auto& initializer : initializers) {
        co_await initializer();
        // The wait may have outlived the panel, and the remaining initializers expect a living
        // one.
        if (!self) co_return;
    }
}

Task<> Panel::HideAsync() {
    Ref<Panel> self(this);
    return _animationController->HideAsync(
        self, _animators,
        [self] {
            if (self) self->DeInitialize();
        },
        _instantHide);
}

void Panel::Show() { ShowAsync().Forget(); }

void Panel::Hide() { HideAsync().Forget(); }

Task<> Panel::ShowAndWaitForHideAsync() {
    // Its own share of the controller lets the wait for Hide go on without touching the panel
    // again after the show.
    auto controller = _animationController;
    co_await ShowAsync();
    co_await controller->WaitForState(PanelState::Hide);
}

Task<> Panel::WaitForState(PanelState requiredState) { return _animationController->WaitForState(requiredState); }

void Panel::AddInitializer(Initializer initializer) {
    if (_isInited) throw std::logic_error("Initializer can be added only when panel is hidden.");
    _initializers.push_back(std::move(initializer));
}

void Panel::AddDeInitializer(Initializer deInitializer) { _deInitializers.push_back(std::move(deInitializer)); }

void Panel::Terminate() {
    Ref<Panel> self(this);
    _animationController->Terminate([self] {
        if (self) self->DeInitialize();
    });
}

void Panel::Initialize() {
    _isInited = true;
    // Block subscribes just as Hide does; OnBackKey then returns without closing anything.
    if (_handleBackButtonClick != BackButtonHandle::Ignore && _navigationStack)
        _disposers.Add(_navigationStack->Subscribe([this](KeyCode) { OnBackKey(); }));
    for (const auto& button : _closeButtons) {
        if (!button) continue;
        _disposers.Add(button->OnClick().Subscribe([this] {
            // A second click during the hide is ignored, so HideByCloseButton is not called again.
            if (PanelStateExtensions::IsShownOrShowing(State().Value())) HideByCloseButton();
        }));
    }
}

void Panel::DeInitialize() {
    _isInited = false;
    _disposers.Clear();
    // Each de-initializer runs once: a reused panel does not gather one per show.
    auto deInitializers = std::move(_deInitializers);
    _deInitializers.clear();
    for (auto& deInitializer : deInitializers) deInitializer().Forget();
}

void Panel::HideByCloseButton() { Hide(); }

void Panel::OnBackKey() {
    if (_handleBackButtonClick != BackButtonHandle::Hide) return;
    if (!PanelStateExtensions::IsShownOrShowing(State().Value())) return;
    // Without close buttons the back key may close the panel. With them, at least one must be
    // active and interactable: of two buttons, one usable is enough, while two inactive ones keep
    // the panel open.
    bool canClose = _closeButtons.empty();
    for (const auto& button : _closeButtons) {
        if (button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable()) canClose = true;
    }
    if (canClose) HideByCloseButton();
}

void Panel::OnDestroy() {
    _disposers.Clear();
    _animationController->OnPanelDestroyed();
}

}  // namespace landrix
