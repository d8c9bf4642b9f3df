#pragma once

#include <functional>
#include <string>

#include "engine/meta/TypeName.h"

namespace landrix {

class Service;

// One declared requirement of a service: any bound service that is an instance of the type
// (the type itself, a subclass or an implementer of an interface) satisfies it.
struct RequireServiceAttribute {
    std::string ServiceName;
    std::function<bool(const Service&)> Matches;
    bool AtleastOne = true;

    template <class T>
    static RequireServiceAttribute Of(bool atleastOne = true) {
        return {TypeName<T>(),
                [](const Service& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; }, atleastOne};
    }
    // A requirement on a service known by its class name alone, for one that is not built yet:
    // only a service of exactly that class satisfies it.
    static RequireServiceAttribute Named(std::string serviceName, bool atleastOne = true);
};

}  // namespace landrix
