#pragma once

#include <string>
#include <vector>

#include "core/Core/App/Services/Service.h"

namespace landrix {

class IConsentBackground;

// Ends the consent flow: takes the consent background away. The ad mediation and the support chat
// wait for it.
class UserConsent final : public Service {
public:
    LANDRIX_BASE(Service);

    // Without a background there is nothing to hide.
    void Construct(IConsentBackground* background) { _background = background; }

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;
    std::string LogTag() const override { return "UserConsent"; }

protected:
    Task<> InitializeAsync() override;

private:
    IConsentBackground* _background = nullptr;
};

}  // namespace landrix
