#pragma once

#include <map>
#include <string>

namespace landrix::PendingCache {

// Takes out of a handler's cache the entries of items that are still of the handler's kind.
// Entries of an item the configuration no longer lists as that kind stay where they are, so a
// configuration that brings it back finds them.
template <class V, class IsOfKind>
std::map<std::string, V> TakeApplicable(std::map<std::string, V>& cache, IsOfKind isOfKind) {
    std::map<std::string, V> taken;
    for (auto it = cache.begin(); it != cache.end();) {
        if (isOfKind(it->first)) {
            taken.insert(*it);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

}  // namespace landrix::PendingCache
