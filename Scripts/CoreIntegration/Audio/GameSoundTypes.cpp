/*
 * Describes the four sound enums to the engine's type registry, giving each member its text name
 * and each enum the audio category it belongs to. A member added to one of these enums needs its
 * own Value line here, or it stays undescribed.
 */
#include "Scripts/CoreIntegration/Audio/GameSoundTypes.h"

#include <mutex>

#include "Scripts/CoreIntegration/Audio/AmbienceSounds.h"
#include "Scripts/CoreIntegration/Audio/Music.h"
#include "Scripts/CoreIntegration/Audio/TilesSounds.h"
#include "Scripts/CoreIntegration/Audio/UiSounds.h"
#include "core/Core/App/Audio/Attributes/AudioCategoryContainerAttribute.h"
#include "engine/meta/Describe.h"

namespace landrix {

void RegisterGameSoundTypes() {
    // Repeated calls do nothing, and a concurrent caller waits until the first has finished. If a
    // registration throws, the flag stays unset and the next call starts over.
    static std::once_flag once;
    std::call_once(once, [] {
        Describe<Music>("Music")
            .Value(Music::Music, "Music")
            .Attributes(AudioCategoryContainerAttribute(AudioType::Music, false));
        // Ambience is filed under Sound, not Music, although it plays in the background.
        Describe<AmbienceSounds>("AmbienceSounds")
            .Value(AmbienceSounds::Menu, "Menu")
            .Value(AmbienceSounds::Gameplay, "Gameplay")
            .Attributes(AudioCategoryContainerAttribute(AudioType::Sound, false));
        Describe<TilesSounds>("TilesSounds")
            .Value(TilesSounds::Switch, "Switch")
            .Value(TilesSounds::DropStart, "DropStart")
            .Value(TilesSounds::DropEnd, "DropEnd")
            .Value(TilesSounds::Rotate, "Rotate")
            .Value(TilesSounds::Move, "Move")
            .Attributes(AudioCategoryContainerAttribute(AudioType::Sound, false));
        Describe<UiSounds>("UiSounds")
            .Value(UiSounds::MoneyFlyReachedCounter, "MoneyFlyReachedCounter")
            .Value(UiSounds::Fail, "Fail")
            .Value(UiSounds::Success, "Success")
            .Attributes(AudioCategoryContainerAttribute(AudioType::Sound, false));
    });
}

}  // namespace landrix
