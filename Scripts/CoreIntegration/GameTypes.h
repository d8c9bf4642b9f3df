#pragma once

namespace landrix {

// Describes the game shell's records (its profile and configuration sections) and the game's
// sound enumerations, once; after the framework's types.
void RegisterGameTypes();

}  // namespace landrix
