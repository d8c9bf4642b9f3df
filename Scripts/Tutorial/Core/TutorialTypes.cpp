/*
 * Describes the progress profile's base and its three containers so they can be stored as JSON.
 */
#include "Scripts/Tutorial/Core/TutorialTypes.h"

#include "Scripts/Tutorial/Core/StepsCompletedProfile.h"
#include "engine/meta/Describe.h"

namespace landrix {

void DescribeTutorialTypes() {
    // Each quoted name identifies a field in the stored data; renaming one would stop it matching
    // progress saved earlier.
    Describe<StepsCompletedProfile>("StepsCompletedProfile")
        .Base<ProfileSection>()
        .Field("SaveIdAndCompletedStepsLocale", &StepsCompletedProfile::SaveIdAndCompletedStepsLocale)
        .Field("TutorialsStartTime", &StepsCompletedProfile::TutorialsStartTime)
        .Field("CompletedTutorials", &StepsCompletedProfile::CompletedTutorials);
}

}  // namespace landrix
