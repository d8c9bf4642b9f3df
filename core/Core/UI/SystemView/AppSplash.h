#pragma once

// AppSplash: the animated splash that replaces the static logo and shows the start-up progress.
//   Content .......... the slider, the texts and their localization keys
//   Progress steps ... one row per service the splash follows
//   Lifecycle ........ Initialize starts the tracking, WaitMinimumDelay ends it, DeInitialize stops it

#include <optional>
#include <string>
#include <vector>

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "core/Core/UI/Panel.h"
#include "engine/anim/Tween.h"
#include "engine/async/CancellationToken.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class Slider;
class Text;

class AppSplash : public Panel {
public:
    // --- content ----------------------------------------------------------------------------------
    // False: a plain picture (no progress, no texts, no services followed).
    bool _isShowLoadingProgress = false;
    // Its range ends at 100: the last step drives it there.
    Slider* _slider = nullptr;
    Text* _currentLoadingModule = nullptr;
    Text* _userId = nullptr;
    Text* _appVersion = nullptr;
    Text* _loadingProgress = nullptr;
    std::string _userIdKey = "splash.user.id";
    std::string _versionKey = "splash.version";
    std::string _loadingProgressKey = "splash.loading.progress";
    std::string _firstLoadStepKey = "splash.loading.first";
    std::string _secondLoadStepKey = "splash.loading.second";
    std::string _thirdLoadStepKey = "splash.loading.third";
    std::string _fourthLoadStepKey = "splash.loading.fourth";
    std::string _fifthLoadStepKey = "splash.loading.fifth";

    float MinimumShowTime = 1.0f;

    // --- progress steps ---------------------------------------------------------------------------
    enum class StepText { None, Second, Third, Fourth };
    struct ProgressStep {
        const char* Service;  // the class name of the service awaited
        float Value;          // where the slider heads when it has loaded
        StepText Text;
    };
    // Each row waits for its service's load (ready or failed); a row whose service is not bound
    // is skipped.
    static const std::vector<ProgressStep>& ProgressSteps();

    // Every bound service is offered; the splash follows those its rows name.
    void Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService, IPlatformNavigationStack& navigationStack,
                   std::vector<Service*> services, ProfileService* profileService, UserInfo* userInfo,
                   CommonProfile* commonProfile, IAdsMediator* adsMediator);

    // The final stretch to 100, then the minimum time in game time (counted from this call), then
    // one frame.
    virtual Task<> WaitMinimumDelay();

    // Where the slider has been sent, in order; the slider itself moves there over its tween.
    const std::vector<float>& SliderTargets() const { return _sliderTargets; }

protected:
    void Initialize() override;
    void DeInitialize() override;

private:
    void StartProgressTracking();
    Task<> RunStep(Service& service, ProgressStep step, CancellationToken token);
    Task<> ShowServerUserIdWhenProfilesLoad();
    Task<> ShowUserIdWhenUserInfoLoads();
    void TweenSlider(float value, float seconds);
    std::string Translation(StepText text) const;
    static void SetText(Text* text, const std::string& value);
    Service* FindService(const char* name) const;

    std::vector<Service*> _services;
    ProfileService* _profileService = nullptr;
    UserInfo* _userInfo = nullptr;
    CommonProfile* _commonProfile = nullptr;
    IAdsMediator* _adsMediator = nullptr;

    Subscription _bannerHold;
    Subscription _sliderWatch;
    Tween _sliderTween;
    std::optional<CancellationTokenSource> _stepsCancellation;
    std::vector<float> _sliderTargets;
};

}  // namespace landrix
