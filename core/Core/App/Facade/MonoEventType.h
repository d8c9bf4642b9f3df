/*
 * Names the application events that MonoFacade passes to its subscribers.
 */
#pragma once

#include <cstdint>

namespace landrix {

enum class MonoEventType : std::int32_t {
    FocusLost = 0,
    FocusGain = 1,
    Paused = 2,
    Resumed = 3,
    AppQuit = 4
};

}  // namespace landrix
