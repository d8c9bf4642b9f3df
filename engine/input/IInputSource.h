#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace landrix {

// Where input comes from: the window backend, or a script in tests. Polled once per frame, at the
// start of the frame's EarlyUpdate; it appends the events that happened since the last poll.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace landrix
