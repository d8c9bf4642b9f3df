#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace landrix::detail {

// The delivery core shared by events, subjects and reactive properties.
// A delivery calls the handlers present when it began, in subscription order; a handler removed
// during a delivery (by itself or another) is not called afterwards, one added is not called until
// the next delivery. Subscriptions hold the list weakly, so either side may die first.
template <class... Args>
class HandlerList : public std::enable_shared_from_this<HandlerList<Args...>> {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Add(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), false});
        _entries.push_back(entry);
        std::weak_ptr<HandlerList> weakList = this->shared_from_this();
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakList, weakEntry] {
            auto list = weakList.lock();
            auto item = weakEntry.lock();
            if (list && item) list->Remove(item);
        });
    }

    void Invoke(Args... args) {
        auto keepAlive = this->shared_from_this();
        ++_depth;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto entry = _entries[i];
            if (!entry->removed) entry->handler(args...);
        }
        if (--_depth == 0 && _dirty) Compact();
    }

    void Clear() {
        for (auto& entry : _entries) entry->removed = true;
        _dirty = true;
        if (_depth == 0) Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& entry : _entries) n += entry->removed ? 0 : 1;
        return n;
    }

private:
    struct Entry {
        Handler handler;
        bool removed;
    };

    void Remove(const std::shared_ptr<Entry>& entry) {
        if (entry->removed) return;
        entry->removed = true;
        _dirty = true;
        if (_depth == 0) Compact();
    }

    void Compact() {
        std::erase_if(_entries, [](const auto& entry) { return entry->removed; });
        _dirty = false;
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    int _depth = 0;
    bool _dirty = false;
};

}  // namespace landrix::detail
