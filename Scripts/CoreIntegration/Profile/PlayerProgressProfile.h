#pragma once

#include <cstdint>

#include "core/Core/App/Profile/ProfileSection.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

// The player's progress through the map and the current level, stored as PlayerProgressProfile.json.
class PlayerProgressProfile : public ProfileSection {
public:
    LANDRIX_BASE(ProfileSection);

    // Index of the last level whose completion animation the map has played; -1 before any.
    std::int32_t LastLevelCleared = -1;
    // Revives still allowed in the current level.
    std::int32_t LevelReviveAttemptsLeft = 0;
    // Revives still available through the free-revive spot in the current level.
    std::int32_t FreeReviveAttemptsLeft = 0;
};

}  // namespace landrix
