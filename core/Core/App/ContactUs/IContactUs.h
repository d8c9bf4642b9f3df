#pragma once

#include "engine/async/Task.h"

namespace landrix {

// Opens a conversation with the game's support; started without waiting, failures stay inside.
class IContactUs {
public:
    virtual ~IContactUs() = default;
    virtual Task<> Contact() = 0;
};

}  // namespace landrix
