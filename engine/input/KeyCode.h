#pragma once

namespace landrix {

// The keys the game reads. Escape is also the device's back key.
enum class KeyCode {
    None,
    Escape,
    F8,
};

}  // namespace landrix
