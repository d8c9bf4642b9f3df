#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Figure;
class FigureTrail;
class GameObject;
class ITilesSoundPlayer;
class IRandom;
class MonoPoolsManager;
struct FigureLandingConfig;
struct ReliefsConfig;

// A released figure's way into the board: it flies to its land position drawing the shared trail,
// then bounces; in the bounce the tray's boxes become the land's relief, and a landing effect shows
// on every block a moment after it starts.
class FigureLandingVisualizer {
public:
    // Everything given must outlive the visualizer; the token is the level's. The random source
    // picks the relief meshes (the blocks' mesh source).
    FigureLandingVisualizer(const FigureLandingConfig& config, const ReliefsConfig& reliefsConfig,
                            ITilesSoundPlayer& sounds, MonoPoolsManager& poolsManager, IRandom& meshRandom,
                            CancellationToken cancellationToken)
        : _config(config), _reliefsConfig(reliefsConfig), _sounds(sounds), _poolsManager(poolsManager),
          _meshRandom(meshRandom), _cancellationToken(cancellationToken) {}

    // Makes "TrailsRoot" with the inactive trail, and the effects' pools.
    void Initialize();

    // True when the level's token fired meanwhile (the figure must not land), false when the
    // animation ran to its end.
    Task<bool> PlayFigureLandingAnimation(Figure& figure, Vec3 landPosition);
    // A land figure's blocks take random relief meshes of its land; buildings keep theirs.
    void PlayMeshChangeEffect(Figure& figure);
    // One pooled effect per block of the figure, at the block plus the offset.
    void PlayLandedVfx(const Figure& figure);

    FigureTrail* Trail() const;

private:
    const FigureLandingConfig& _config;
    const ReliefsConfig& _reliefsConfig;
    ITilesSoundPlayer& _sounds;
    MonoPoolsManager& _poolsManager;
    IRandom& _meshRandom;
    CancellationToken _cancellationToken;
    Ref<GameObject> _trailsRoot;
    Ref<FigureTrail> _trailInstance;
};

}  // namespace landrix
