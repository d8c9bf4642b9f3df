/*
 * Names the services that must come before the end of the consent flow and, when initialized,
 * hides the consent background.
 */
#include "core/Core/App/ConsentFlow/UserConsent.h"

#include "core/Core/App/ConsentFlow/Gdpr.h"
#include "core/Core/App/ConsentFlow/IConsentBackground.h"
#include "core/Core/App/Profile/ProfileService.h"

namespace landrix {

void UserConsent::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<Gdpr>());
    requirements.push_back(RequireServiceAttribute::Named("StaticLogoHider", false));
    requirements.push_back(RequireServiceAttribute::Of<ProfileService>());
}

Task<> UserConsent::InitializeAsync() {
    // The task is handed back rather than awaited, so this initialization lasts as long as the
    // hiding does.
    if (!_background) return Tasks::CompletedTask();
    return _background->HideBackground();
}

}  // namespace landrix
