#include "Scripts/CoreIntegration/GameTypes.h"

#include <mutex>

#include "Scripts/CoreIntegration/Audio/GameSoundTypes.h"
#include "Scripts/CoreIntegration/Configs/ApplicationConfig.h"
#include "Scripts/CoreIntegration/Configs/FeaturesConfig.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "Scripts/CoreIntegration/Tweens/TweenAnimationTypes.h"
#include "engine/meta/Describe.h"

namespace landrix {

void RegisterGameTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterGameSoundTypes();
        DescribeTweenAnimationTypes();
        Describe<PlayerProgressProfile>("PlayerProgressProfile")
            .Base<ProfileSection>()
            .Field("LastLevelCleared", &PlayerProgressProfile::LastLevelCleared)
            .Field("LevelReviveAttemptsLeft", &PlayerProgressProfile::LevelReviveAttemptsLeft)
            .Field("FreeReviveAttemptsLeft", &PlayerProgressProfile::FreeReviveAttemptsLeft);
        Describe<ApplicationConfig>("ApplicationConfig")
            .Base<ConfigSection>()
            .Field("AutoSaveCooldown", &ApplicationConfig::AutoSaveCooldown);
        Describe<FeaturesConfig>("FeaturesConfig")
            .Base<ConfigSection>()
            .Field("IsBurningFilledLinesEnabled", &FeaturesConfig::IsBurningFilledLinesEnabled);
    });
}

}  // namespace landrix
