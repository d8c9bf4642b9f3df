#pragma once

#include <string>

namespace landrix {

// One sound of a random group, with its weight.
struct AudioWeightModel {
    AudioWeightModel(std::string soundKey, int weight, bool fromBeginning)
        : SoundKey(std::move(soundKey)), Weight(weight), FromBeginning(fromBeginning) {}

    std::string SoundKey;
    int Weight;
    bool FromBeginning;
};

}  // namespace landrix
