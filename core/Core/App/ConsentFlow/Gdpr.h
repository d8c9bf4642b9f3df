#pragma once

// The consent question at start-up: unless the player accepted earlier, after a short delay the
// consent background and panel are shown, the answer is stored in the common profile, reported
// as "Start Privacy Close" and every profile is saved. The backend, the analytics drivers, the
// forced-update check and the ad mediation wait for this service.

#include <memory>
#include <string>
#include <vector>

#include "core/Core/App/Services/Service.h"

namespace landrix {

class CommonProfile;
class GdprPanel;
class IAnalyticsService;
class IConsentBackground;
class ProfileSaverService;
class SocialConfig;
template <class TPanel>
class IPanelLoaderT;

class Gdpr final : public Service {
public:
    LANDRIX_BASE(Service);

    // The background is optional: without one the panel shows alone. Without a panel loader the
    // flow fails and the stored answer stays.
    void Construct(CommonProfile& commonProfile, SocialConfig& socialConfig, IConsentBackground* background,
                   IAnalyticsService& analyticsService, ProfileSaverService& profileSaver,
                   IPanelLoaderT<GdprPanel>* panelLoader);

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;
    std::string LogTag() const override { return "Gdpr"; }

protected:
    Task<> InitializeAsync() override;

private:
    CommonProfile* _commonProfile = nullptr;
    SocialConfig* _socialConfig = nullptr;
    IConsentBackground* _background = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    ProfileSaverService* _profileSaver = nullptr;
    IPanelLoaderT<GdprPanel>* _panelLoader = nullptr;
    // Expires with the service, so a panel answering after it is gone changes nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace landrix
