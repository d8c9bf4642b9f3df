#pragma once

#include "Scripts/CoreIntegration/Audio/TilesSounds.h"

namespace landrix {

// Plays a board sound from its beginning without waiting for it; the board's drag and landing
// reach the audio service through it.
class ITilesSoundPlayer {
public:
    virtual ~ITilesSoundPlayer() = default;
    virtual void Play(TilesSounds sound) = 0;
};

}  // namespace landrix
