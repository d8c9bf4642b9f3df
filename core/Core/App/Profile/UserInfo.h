#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/Services/Service.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

class CommonProfile;

// The player's backend user id, taken once when the service starts (after the backend's start-up),
// and the country the ad-mediation SDK reports.
class UserInfo : public Service {
public:
    LANDRIX_BASE(Service);

    static constexpr std::string_view UnknownId = "Unknown";

    // The common profile is optional.
    void Construct(CommonProfile* commonProfile) { _commonProfile = commonProfile; }

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    // The common profile's ServerUserId at the start: empty while the backend has issued none,
    // "Unknown" when no common profile is bound. Not updated later.
    const std::string& Id() const { return _id; }
    // "NA" until the ad-mediation SDK reports a country.
    ReactiveProperty<std::string> CountryCode{"NA"};

protected:
    Task<> InitializeAsync() override;

private:
    CommonProfile* _commonProfile = nullptr;
    std::string _id;
};

}  // namespace landrix
