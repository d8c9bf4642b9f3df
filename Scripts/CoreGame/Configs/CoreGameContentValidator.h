#pragma once

#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameContent.h"

namespace landrix {

// Checks that the content can be played: every level's layout matches its board size, every step a
// level can deal has something to choose from, every figure and building it names exists, a level
// that allows revives has revive steps, goals are sound. Each problem is one message that names the
// level (by index) and the field.
class CoreGameContentValidator {
public:
    static std::vector<std::string> Validate(const CoreGameContent& content);
};

}  // namespace landrix
