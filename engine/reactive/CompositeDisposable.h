#pragma once

#include <vector>

#include "engine/reactive/Subscription.h"

namespace landrix {

// Owns a set of handles and disposes them together. Once disposed, anything added is disposed at once.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Subscription subscription) {
        if (_disposed) {
            subscription.Dispose();
            return;
        }
        _items.push_back(std::move(subscription));
    }

    // Disposes every handle held so far; the composite stays usable.
    void Clear() {
        auto items = std::move(_items);
        _items.clear();
        for (auto& item : items) item.Dispose();
    }

    void Dispose() {
        _disposed = true;
        Clear();
    }

    bool IsDisposed() const { return _disposed; }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
    bool _disposed = false;
};

inline void Subscription::AddTo(CompositeDisposable& owner) && { owner.Add(std::move(*this)); }

}  // namespace landrix
