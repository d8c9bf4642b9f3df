#pragma once

namespace landrix {

// Describes the audio configuration's records and the framework's audio enumerations, once.
void DescribeAudioConfigTypes();

}  // namespace landrix
