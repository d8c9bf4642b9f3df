/*
 * Build kinds and environments, with the numbers BuildInfo accepts in JSON.
 */
#pragma once

#include <cstdint>

namespace landrix {

enum class BuildType : std::int32_t { Release = 0, Development = 1 };

enum class BuildEnvironment : std::int32_t { None = 0, Development = 1, Stage = 2, Release = 3 };

}  // namespace landrix
