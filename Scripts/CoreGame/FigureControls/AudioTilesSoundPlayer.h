#pragma once

#include "Scripts/CoreGame/FigureControls/ITilesSoundPlayer.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

class AudioService;

// Board sounds through the audio service, each played from the beginning and not awaited.
class AudioTilesSoundPlayer final : public ITilesSoundPlayer {
public:
    LANDRIX_INTERFACES(ITilesSoundPlayer);

    explicit AudioTilesSoundPlayer(AudioService& audioService) : _audioService(audioService) {}
    void Play(TilesSounds sound) override;

private:
    AudioService& _audioService;
};

}  // namespace landrix
