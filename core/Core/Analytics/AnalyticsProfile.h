#pragma once

#include <set>
#include <string>

#include "core/Core/App/Profile/ProfileSection.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

// The wire names of the unique events that have gone out, so they never go out again.
class AnalyticsProfile : public ProfileSection {
public:
    LANDRIX_BASE(ProfileSection);

    std::string Name() const override { return "Analytics"; }

    std::set<std::string> CompletedUniqueEvents;
};

}  // namespace landrix
