/*
 * Logs exceptions that reached no awaiter and passes them to the current subscribers. Handlers sit
 * in one process-wide map behind a mutex, keyed by a rising id, so they are called in the order
 * they subscribed.
 */
#include "engine/async/UnobservedTaskExceptions.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/app/Log.h"

namespace landrix::UnobservedTaskExceptions {

namespace {

struct Handlers {
    std::mutex mutex;
    std::map<int, std::shared_ptr<std::function<void(const std::exception_ptr&)>>> byId;
    int nextId = 0;
};

Handlers& All() {
    static Handlers handlers;
    return handlers;
}

}  // namespace

Subscription Subscribe(std::function<void(const std::exception_ptr&)> handler) {
    Handlers& handlers = All();
    std::lock_guard lock(handlers.mutex);
    const int id = handlers.nextId++;
    handlers.byId.emplace(
        id, std::make_shared<std::function<void(const std::exception_ptr&)>>(std::move(handler)));
    return Subscription([id] {
        Handlers& all = All();
        std::lock_guard lock(all.mutex);
        all.byId.erase(id);
    });
}

void Report(const std::exception_ptr& error) {
    Log::Exception(error);
    std::vector<std::shared_ptr<std::function<void(const std::exception_ptr&)>>> current;
    {
        Handlers& handlers = All();
        std::lock_guard lock(handlers.mutex);
        for (const auto& [id, handler] : handlers.byId) current.push_back(handler);
    }
    // Handlers run outside the lock, so one may subscribe or unsubscribe without deadlocking on
    // the mutex. The shared_ptr copies keep a handler alive if it is removed meanwhile; it can
    // then still receive this error.
    for (const auto& handler : current) (*handler)(error);
}

}  // namespace landrix::UnobservedTaskExceptions
