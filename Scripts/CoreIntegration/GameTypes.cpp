/*
 * Fills the type registry and the analytics catalogue with the game's own types, in one pass that
 * runs once per process. Sounds, tween animations and tutorial types are described by their own
 * functions; the profile and configuration sections and the analytics events are listed here. The
 * section descriptions name their base classes, so the framework's types have to be registered
 * first.
 */
#include "Scripts/CoreIntegration/GameTypes.h"

#include <mutex>

#include "Scripts/CoreIntegration/Analytics/LevelEndEvent.h"
#include "Scripts/CoreIntegration/Analytics/LevelStartEvent.h"
#include "Scripts/CoreIntegration/Analytics/LineCompletedEvent.h"
#include "Scripts/CoreIntegration/Analytics/ResourceCollectEvent.h"
#include "Scripts/CoreIntegration/Audio/GameSoundTypes.h"
#include "Scripts/CoreIntegration/Configs/ApplicationConfig.h"
#include "Scripts/CoreIntegration/Configs/FeaturesConfig.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "Scripts/CoreIntegration/Tweens/TweenAnimationTypes.h"
#include "Scripts/Tutorial/Core/TutorialTypes.h"
#include "core/Core/Analytics/AnalyticsEventCatalogue.h"
#include "engine/meta/Describe.h"

namespace landrix {

void RegisterGameTypes() {
    static std::once_flag once;
    // Concurrent callers wait until the first has finished. If the body throws, the flag stays
    // unset and the next call runs it again from the start.
    std::call_once(once, [] {
        RegisterGameSoundTypes();
        DescribeTweenAnimationTypes();
        DescribeTutorialTypes();
        // A field enters the description by being listed here, under the name given as text, so a
        // new member of a section needs its own line.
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
        // The parameter names come from the events' own constants, so the catalogue and the events
        // share one spelling.
        AnalyticsEventCatalogue::Register(LevelEndEvent::Attribute.Name,
                                          {LevelEndEvent::LEVEL_NUMBER, LevelEndEvent::LEVEL_RESULT,
                                           LevelEndEvent::EXIT_REASON, LevelEndEvent::GOAL, LevelEndEvent::PROGRESS,
                                           LevelEndEvent::FIGURES_DROPPED_COUNT});
        AnalyticsEventCatalogue::Register(LevelStartEvent::Attribute.Name, {LevelStartEvent::LEVEL_NUMBER});
        AnalyticsEventCatalogue::Register(LineCompletedEvent::Attribute.Name, {LineCompletedEvent::LEVEL});
        AnalyticsEventCatalogue::Register(ResourceCollectEvent::Attribute.Name,
                                          {ResourceCollectEvent::LEVEL, ResourceCollectEvent::RESOURCE,
                                           ResourceCollectEvent::AMOUNT});
    });
}

}  // namespace landrix
