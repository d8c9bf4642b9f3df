#pragma once

namespace landrix {

// Describes the game shell's records (its profile and configuration sections, the tween recipes)
// and the game's sound enumerations, once; after the framework's types.
void RegisterGameTypes();

}  // namespace landrix
