/*
 * Asks for consent at start-up unless the stored state is already Applied. One coroutine waits,
 * shows the optional background, loads the panel, awaits the answer, then stores and logs it and
 * saves a frame later. The service may be destroyed during a wait, so a weak token is checked
 * after each one before any member is touched.
 */
#include "core/Core/App/ConsentFlow/Gdpr.h"

#include <stdexcept>

#include "core/Core/Analytics/Events/GdprHidedWithResultEvent.h"
#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/App/ConsentFlow/GdprPanel.h"
#include "core/Core/App/ConsentFlow/IConsentBackground.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileSaverService.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/Social/SocialConfig.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "engine/async/Waits.h"

namespace landrix {

// Only the addresses are kept, so the arguments must outlive the service.
void Gdpr::Construct(CommonProfile& commonProfile, SocialConfig& socialConfig, IConsentBackground* background,
                     IAnalyticsService& analyticsService, ProfileSaverService& profileSaver,
                     IPanelLoaderT<GdprPanel>* panelLoader) {
    _commonProfile = &commonProfile;
    _socialConfig = &socialConfig;
    _background = background;
    _analyticsService = &analyticsService;
    _profileSaver = &profileSaver;
    _panelLoader = panelLoader;
}

void Gdpr::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<ProfileService>());
    requirements.push_back(RequireServiceAttribute::Named("StaticLogoHider", false));
}

Task<> Gdpr::InitializeAsync() {
    // Any state other than Applied, including an earlier refusal, brings the question up again.
    if (_commonProfile->Gdpr.Value() == GdprState::Applied) co_return;
    // Lives in the coroutine's own frame, so it can still be tested once the service is gone; a
    // new co_await needs the same check after it.
    const std::weak_ptr<bool> alive = _alive;
    co_await Delay(_socialConfig->GdprDelay, DelayType::DeltaTime);
    if (alive.expired()) co_return;
    if (_background) co_await _background->ShowBackground();
    if (alive.expired()) co_return;
    if (!_panelLoader) throw std::logic_error("No loader of the consent panel is bound");
    GdprPanel* panel = co_await _panelLoader->LoadPanel();
    if (alive.expired()) co_return;
    const GdprState result = co_await panel->ShowAndWaitForResult();
    if (alive.expired()) co_return;
    // Must precede Save, which would otherwise write the old answer.
    _commonProfile->Gdpr.SetValue(result);
    _analyticsService->LogEvent(GdprHidedWithResultEvent(result));
    co_await NextFrame();
    if (alive.expired()) co_return;
    _profileSaver->Save();
}

}  // namespace landrix
