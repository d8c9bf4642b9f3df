#pragma once

#include <cstdint>

#include "core/Utilities/Random/Random.h"

namespace landrix {

// The level's three random sources, each named for what it draws and kept apart so that no
// visual draw ever shifts another: the figure queue (the whole sequence is drawn at level start),
// the blocks' meshes (tray boxes and landed relief), and the parachutes' flight directions. All
// three come from the one level seed: the queue's source takes the seed itself and the others
// fixed derivations of it, so a seed replays a level's figures exactly whatever the views draw.
struct BoardRandomSources {
    explicit BoardRandomSources(std::uint32_t levelSeed)
        : Queue(levelSeed), BlockMeshes(levelSeed ^ 0x9E3779B9u), FlyAwayDirections(levelSeed ^ 0x85EBCA6Bu) {}

    Random Queue;
    Random BlockMeshes;
    Random FlyAwayDirections;
};

// The seed of a level's random sources, when a play must be replayed exactly (a test, a bug
// report); without it each play draws its own.
struct LevelSeed {
    std::uint32_t Value = 0;
};

}  // namespace landrix
