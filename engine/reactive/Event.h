#pragma once

#include <memory>

#include "engine/reactive/HandlerList.h"

namespace landrix {

// A multicast callback list. The owner raises it; others subscribe and keep the returned handle
// for as long as they want to hear it. Owners expose `const Event&`: it allows subscribing only.
template <class... Args>
class Event {
public:
    Event() : _handlers(std::make_shared<detail::HandlerList<Args...>>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(std::function<void(Args...)> handler) const { return _handlers->Add(std::move(handler)); }
    void Invoke(Args... args) { _handlers->Invoke(args...); }
    void Clear() { _handlers->Clear(); }
    std::size_t SubscriberCount() const { return _handlers->Count(); }

private:
    std::shared_ptr<detail::HandlerList<Args...>> _handlers;
};

}  // namespace landrix
