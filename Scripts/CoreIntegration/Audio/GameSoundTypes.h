#pragma once

namespace landrix {

// Describes the game's sound enumerations as audio categories, once; after the framework's types.
void RegisterGameSoundTypes();

}  // namespace landrix
