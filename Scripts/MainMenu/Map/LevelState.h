#pragma once

#include <cstdint>

namespace landrix {

// How a level's marker on the island map shows it.
enum class LevelState : std::int32_t { None = 0, Locked = 1, Active = 2, Completed = 3 };

}  // namespace landrix
