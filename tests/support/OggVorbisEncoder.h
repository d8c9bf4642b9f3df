#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace landrix::testing {

// Encodes a clip as an Ogg Vorbis stream (libvorbisenc, variable bit rate at the given quality
// from -0.1 to 1), so tests make the compressed sounds they read.
std::vector<std::uint8_t> EncodeOggVorbis(const AudioClip& clip, float quality = 0.5f);

}  // namespace landrix::testing
