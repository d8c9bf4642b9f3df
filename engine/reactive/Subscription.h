#pragma once

#include <functional>
#include <utility>

namespace landrix {

class CompositeDisposable;

// A handle that undoes something (a subscription, a lock, a registration) exactly once: on
// Dispose() or when the handle is destroyed, whichever comes first. Move-only.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    Subscription(Subscription&& other) noexcept : _dispose(std::exchange(other._dispose, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            _dispose = std::exchange(other._dispose, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (auto dispose = std::exchange(_dispose, nullptr)) dispose();
    }
    bool IsDisposed() const { return !_dispose; }

    // Hands the handle to a composite, which disposes it with the rest of its handles.
    void AddTo(CompositeDisposable& owner) &&;

private:
    std::function<void()> _dispose;
};

}  // namespace landrix
