#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "Scripts/Tutorial/Core/ITutorialSaveId.h"
#include "core/Core/App/Profile/ProfileSection.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

// How far each tutorial got, stored as StepsCompletedProfile.json.
class StepsCompletedProfile : public ProfileSection {
public:
    LANDRIX_BASE(ProfileSection);

    // Per save id, the index of the last step recorded as saved.
    std::map<std::string, std::int32_t> SaveIdAndCompletedStepsLocale;
    // Per save id, the played milliseconds when the tutorial first started.
    std::map<std::string, std::int64_t> TutorialsStartTime;
    // Save ids whose finish event has been sent.
    std::set<std::string> CompletedTutorials;

    const std::map<std::string, std::int32_t>& SaveIdAndCompletedSteps() const { return SaveIdAndCompletedStepsLocale; }

    // Replaces the tutorial's entry, with a smaller index too.
    void SetCompletedStep(const ITutorialSaveId& tutorialSaveId, std::int32_t step) {
        SaveIdAndCompletedStepsLocale[tutorialSaveId.SaveId()] = step;
    }
};

}  // namespace landrix
