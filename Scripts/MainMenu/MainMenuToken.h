#pragma once

#include "Scripts/CoreGame/CoreIntegration/CoreModuleArguments.h"
#include "core/Core/Modules/ModuleToken.h"

namespace landrix {

// The main menu's token: finishing it names the level to play next.
class MainMenuToken : public ModuleToken<CoreModuleArguments> {};

}  // namespace landrix
