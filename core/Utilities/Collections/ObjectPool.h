#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace landrix {

// A thread-safe bag of idle objects that makes a new one when it is empty. It never shrinks and
// has no upper bound. An object taken with Get is owned by the caller until it is Returned.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<std::unique_ptr<T>()> objectGenerator)
        : _objectGenerator(std::move(objectGenerator)) {
        if (!_objectGenerator) throw std::invalid_argument("objectGenerator must not be empty");
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    std::unique_ptr<T> Get() {
        {
            std::lock_guard lock(_mutex);
            if (!_objects.empty()) {
                auto item = std::move(_objects.back());
                _objects.pop_back();
                return item;
            }
        }
        return _objectGenerator();
    }

    void Return(std::unique_ptr<T> item) {
        if (!item) return;
        std::lock_guard lock(_mutex);
        _objects.push_back(std::move(item));
    }

private:
    std::mutex _mutex;
    std::vector<std::unique_ptr<T>> _objects;
    std::function<std::unique_ptr<T>()> _objectGenerator;
};

}  // namespace landrix
