#pragma once

#include "core/Core/Modules/ModuleToken.h"

namespace landrix {

enum class CoreGameModuleResult : int { None = 0, Win = 1, Lose = 2, Restart = 3, Exit = 4 };

const char* ToString(CoreGameModuleResult result);

// The level module's token: finishing it ends one play of a level with how it ended.
class CoreGameToken : public ModuleToken<CoreGameModuleResult> {
public:
    using ModuleResult = CoreGameModuleResult;
};

}  // namespace landrix
