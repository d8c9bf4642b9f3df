#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace landrix {

enum class BlurMode { FastBlur };
// How the tint meets the blurred picture: multiplied in, weighed by the tint's alpha × ColorFactor.
enum class SnapshotColorMode { Multiply };

// What a blurred screen snapshot is made with. The picture is first shrunk ReductionRate times
// (each pixel the mean of its block), then blurred BlurIterations times with a box of radius
// BlurFactor × SamplingRate pixels of the shrunk picture, then tinted.
struct SnapshotSettings {
    SnapshotSettings() = default;

    BlurMode Mode = BlurMode::FastBlur;
    int BlurFactor = 1;
    int BlurIterations = 2;
    int SamplingRate = 2;
    int ReductionRate = 2;
    SnapshotColorMode ColorMode = SnapshotColorMode::Multiply;
    float ColorFactor = 1.0f;
    Color TintColor{0.0f, 0.0f, 0.0f, 0.0f};
    FilterMode Filter = FilterMode::Bilinear;
};

}  // namespace landrix
