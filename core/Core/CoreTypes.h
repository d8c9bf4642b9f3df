#pragma once

namespace landrix {

// Registers the framework's type descriptions and JSON forms. Called once at start-up, after
// the engine's and before the game's; a second call does nothing.
void RegisterCoreTypes();

}  // namespace landrix
