#pragma once

namespace landrix {

// The value of a stream whose items carry nothing but their occurrence.
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

}  // namespace landrix
