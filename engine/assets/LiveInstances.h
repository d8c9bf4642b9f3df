#pragma once

#include <algorithm>
#include <vector>

namespace landrix::detail {

// The live instances of T, newest last: what a static Main() of an injectable class answers.
// Main thread only.
template <class T>
class LiveInstances {
public:
    static void Add(T* instance) { List().push_back(instance); }
    static void Remove(T* instance) {
        auto& list = List();
        list.erase(std::remove(list.begin(), list.end(), instance), list.end());
    }
    static T* Newest() { return List().empty() ? nullptr : List().back(); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace landrix::detail
