/*
 * Drives the start-up splash, moving a slider and its texts along as services finish loading.
 * Initialize clears the display, holds the ad banner off and, when progress is shown, starts one
 * independent wait per followed service. Those waits share one slider tween, and each new target
 * replaces the running one. WaitMinimumDelay makes the final move to 100, and DeInitialize cancels
 * the step waits and frees the banner. Waits that can outlast the panel keep a Ref to it and test
 * that after resuming.
 */
#include "core/Core/UI/SystemView/AppSplash.h"

#include <fmt/format.h>

#include <cmath>

#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"
#include "engine/async/WithCancellation.h"
#include "engine/meta/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace landrix {

namespace {

// Drops the load's bool result, so a load that ends in false counts as finished and still moves
// the slider.
Task<> Loaded(Task<bool> loadAwaiter) { co_await loadAwaiter; }

void Deactivate(Text* text) {
    if (text) text->GetGameObject().SetActive(false);
}

}  // namespace

// The rows end at 95, leaving the last stretch to WaitMinimumDelay. Names must match the services'
// type names exactly, because FindService compares them as text.
const std::vector<AppSplash::ProgressStep>& AppSplash::ProgressSteps() {
    static const std::vector<ProgressStep> steps{
        {"ConfigService", 3, StepText::None},
        {"ProfileService", 6, StepText::None},
        {"NetworkService", 10, StepText::Second},
        {"UserConsent", 25, StepText::Third},
        {"NoInternetService", 30, StepText::None},
        {"UpdateMe", 35, StepText::None},
        {"ServerService", 60, StepText::None},
        {"UserInfo", 65, StepText::Fourth},
        {"AnalyticsService", 80, StepText::None},
        {"CloudSdkInitializer", 95, StepText::None},
    };
    return steps;
}

void AppSplash::Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService,
                          IPlatformNavigationStack& navigationStack, std::vector<Service*> services,
                          ProfileService* profileService, UserInfo* userInfo, CommonProfile* commonProfile,
                          IAdsMediator* adsMediator) {
    Panel::Construct(localizer, audioService, navigationStack);
    _services = std::move(services);
    _profileService = profileService;
    _userInfo = userInfo;
    _commonProfile = commonProfile;
    _adsMediator = adsMediator;
}

void AppSplash::Initialize() {
    Panel::Initialize();
    if (_slider) _slider->SetValue(0.0f);
    // A hidden text comes back through SetText, which activates it once there is something to
    // show. Without progress tracking these stay hidden.
    Deactivate(_currentLoadingModule);
    Deactivate(_userId);
    Deactivate(_appVersion);
    // The returned subscription is the hold itself, so it is kept until DeInitialize disposes it.
    if (_adsMediator) _bannerHold = _adsMediator->TemporaryDisableBanner();
    if (_isShowLoadingProgress) StartProgressTracking();
}

void AppSplash::StartProgressTracking() {
    // Subscribed before a step can move the slider, so the number follows the tween's intermediate
    // values too. Truncation shows 99.7 as 99, so 100 appears only when the slider is really
    // there.
    if (_slider) {
        _sliderWatch = _slider->OnValueChanged().Subscribe([this](float value) {
            const auto whole = static_cast<int>(std::trunc(value));
            SetText(_loadingProgress, Localizer()->Translate(_loadingProgressKey, {FormatArg(whole)}));
        });
    }
    _stepsCancellation.emplace();
    SetText(_currentLoadingModule, Localizer()->Translate(_firstLoadStepKey));
    const Application* application = Application::TryMain();
    SetText(_appVersion, Localizer()->Translate(_versionKey, {FormatArg(application ? application->Version() : "")}));
    ShowServerUserIdWhenProfilesLoad().Forget();
    ShowUserIdWhenUserInfoLoads().Forget();
    const CancellationToken token = _stepsCancellation->Token();
    for (const ProgressStep& step : ProgressSteps()) {
        if (Service* service = FindService(step.Service)) RunStep(*service, step, token).Forget();
    }
}

// Waits for one service, then applies its row. NetworkService shows the Second text and sends the
// slider to 10 over one second; ConfigService sends it to 3 and leaves the text alone.
Task<> AppSplash::RunStep(Service& service, ProgressStep step, CancellationToken token) {
    Ref<AppSplash> self(this);
    try {
        auto loaded = WithCancellation(Loaded(service.LoadAwaiter()), token);
        co_await loaded;
    } catch (const OperationCanceled&) {
        co_return;
    }
    // The Ref covers a splash that was destroyed during the wait, the token one that was only
    // deinitialized.
    if (!self || token.IsCancellationRequested()) co_return;
    if (step.Text != StepText::None) SetText(_currentLoadingModule, Translation(step.Text));
    TweenSlider(step.Value, 1.0f);
}

Task<> AppSplash::ShowServerUserIdWhenProfilesLoad() {
    if (!_profileService || !_commonProfile) co_return;
    // This wait has no cancellation token, so the Ref is what keeps it from touching a destroyed
    // splash.
    Ref<AppSplash> self(this);
    co_await _profileService->LoadAwaiter();
    if (!self) co_return;
    const auto& id = _commonProfile->ServerUserId;
    if (id && !id->empty()) SetText(_userId, Localizer()->Translate(_userIdKey, {FormatArg(*id)}));
}

Task<> AppSplash::ShowUserIdWhenUserInfoLoads() {
    if (!_userInfo) co_return;
    Ref<AppSplash> self(this);
    co_await _userInfo->LoadAwaiter();
    if (!self) co_return;
    SetText(_userId, Localizer()->Translate(_userIdKey, {FormatArg(_userInfo->Id())}));
}

Task<> AppSplash::WaitMinimumDelay() {
    // Tied to the panel's destruction and not to _stepsCancellation, which is not created when
    // progress is off.
    const CancellationToken token = GetCancellationTokenOnDestroy();
    if (_isShowLoadingProgress) {
        SetText(_currentLoadingModule, Localizer()->Translate(_fifthLoadStepKey));
        TweenSlider(100.0f, 0.5f);
        co_await Delay(MinimumShowTime, DelayType::DeltaTime, token);
    }
    co_await NextFrame(token);
}

void AppSplash::DeInitialize() {
    _bannerHold.Dispose();
    if (_stepsCancellation) {
        // Cancelling before the reset ends the steps still waiting through OperationCanceled.
        _stepsCancellation->Cancel();
        _stepsCancellation.reset();
    }
    Panel::DeInitialize();
}

void AppSplash::TweenSlider(float value, float seconds) {
    // Two tweens running at once would write different values to the same slider.
    if (_sliderTween.IsActive()) _sliderTween.Kill();
    // Recorded before the slider check, so SliderTargets is filled even on a splash without a
    // slider.
    _sliderTargets.push_back(value);
    Log::Info(fmt::format("Splash progress {0}", value));
    if (!_slider) return;
    // The tween's callbacks hold a Ref and not the raw pointer, and the link ends the tween with
    // the slider, so a destroyed slider is not read or written.
    Ref<Slider> slider(_slider);
    _sliderTween = Tweens::To<float>([slider] { return slider ? slider->Value() : 0.0f; },
                                     [slider](float v) {
                                         if (slider) slider->SetValue(v);
                                     },
                                     value, seconds)
                       .SetLink(_slider->GetCancellationTokenOnDestroy());
}

std::string AppSplash::Translation(StepText text) const {
    switch (text) {
        case StepText::Second: return Localizer()->Translate(_secondLoadStepKey);
        case StepText::Third: return Localizer()->Translate(_thirdLoadStepKey);
        case StepText::Fourth: return Localizer()->Translate(_fourthLoadStepKey);
        case StepText::None: break;
    }
    return {};
}

void AppSplash::SetText(Text* text, const std::string& value) {
    // An empty value leaves the text as it was, whether hidden or showing earlier words.
    if (!text || value.empty()) return;
    text->GetGameObject().SetActive(true);
    text->SetText(value);
}

// Compares the object's dynamic type, so a subclass under another name does not match. The first
// match wins, and null means the row is skipped.
Service* AppSplash::FindService(const char* name) const {
    for (Service* service : _services)
        if (service && TypeNameOf(typeid(*service)) == name) return service;
    return nullptr;
}

}  // namespace landrix
