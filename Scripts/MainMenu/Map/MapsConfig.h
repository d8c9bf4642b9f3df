#pragma once

#include <memory>
#include <vector>

namespace landrix {

class Prefab;

// The island maps the menu can show, as templates whose root holds a MapView; the menu shows the
// first.
struct MapsConfig {
    std::vector<std::shared_ptr<const Prefab>> _maps;

    const std::vector<std::shared_ptr<const Prefab>>& Maps() const { return _maps; }
};

}  // namespace landrix
