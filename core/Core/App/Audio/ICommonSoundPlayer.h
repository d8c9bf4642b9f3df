#pragma once

#include "core/Core/App/Audio/Built-inCategories/CommonSounds.h"

namespace landrix {

// What screens need of the audio service: one of the framework's sounds, started without waiting.
class ICommonSoundPlayer {
public:
    virtual ~ICommonSoundPlayer() = default;
    virtual void PlayCommonSound(CommonSounds sound, bool fromBeginning) = 0;
};

}  // namespace landrix
