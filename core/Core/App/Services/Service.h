#pragma once

// Service: the base of every long-lived service. It declares what it needs, waits for those
// services to finish loading, runs its own initialization and ends Ready or Failed.
//
// Requirements are declared by overriding DeclareRequirements; an override calls its base class's
// version first, so requirements are inherited by subclasses.
//
// Informational, warning and verbose lines are written through CORE_LOG, CORE_LOG_WARNING and
// CORE_VERBOSE_LOG from a service's member functions. Without ENABLE_CORE_LOGGING (the default)
// they compile to nothing: the arguments are still checked by the compiler but never evaluated.

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/Core/App/Services/RequireServiceAttribute.h"
#include "core/Core/App/Services/ServiceState.h"
#include "engine/app/Log.h"
#include "engine/async/CompletionSource.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/reactive/CompositeDisposable.h"

namespace landrix {

class Service;

namespace detail {
struct ServiceLogAccess {
    template <class... Args>
    static void Log(const Service& service, const Args&... args);
    template <class... Args>
    static void LogWarning(const Service& service, const Args&... args);
    static void VerboseLog(const Service& service, std::string_view message);
};
}  // namespace detail

class Service : public ILogContext {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    // A load still waiting (for a dependency that outlives this service) ends without touching it.
    ~Service() override { *_alive = false; }

    ServiceState State() const { return _state; }

    // Records the calling thread as the main thread and collects, from every bound service, those
    // that satisfy this service's declared requirements.
    void CollectDependencies(const std::vector<Service*>& services);
    // Waits for the dependencies, then initializes. Never throws.
    Task<> Load();

    // Completes with true when loading has ended, whatever the outcome.
    Task<bool> LoadAwaiter() const { return _loadAwaiter.GetTask(); }
    // Completes with true when initialization begins.
    Task<bool> StartAwaiter() const { return _startAwaiter.GetTask(); }

    const std::vector<Service*>& Dependencies() const { return _dependencies; }
    // Lets the service load without waiting for these; start-up uses it to break a dependency cycle.
    void IgnoreDependencies(const std::vector<Service*>& ignored);

    // Disposes the service's disposers, then terminates it.
    void Dispose();

    virtual std::string LogTag() const;
    virtual void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const;
    std::string LogContextName() const override { return LogTag(); }

protected:
    virtual bool EnableVerboseLogging() const { return false; }
    virtual bool EnableLogging() const { return false; }
    virtual void Terminate();
    virtual Task<> InitializeAsync();

    void AddDisposer(Subscription disposer) { _disposers.Add(std::move(disposer)); }
    CompositeDisposable& Disposers() { return _disposers; }
    bool IsOnMainThread() const { return _hasMainThread && std::this_thread::get_id() == _mainThread; }

    void LogError(std::string_view message) const;
    void LogException(const std::exception& error) const;
    void LogException(const std::exception_ptr& error) const;

private:
    friend struct detail::ServiceLogAccess;

    // Reached only through the CORE_LOG macros, so that a build without the symbol pays nothing.
    void Log(std::string_view message) const;
    void Log(bool condition, std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogWarning(bool condition, std::string_view message) const;
    void VerboseLog(std::string_view message) const;

    std::string Format(std::string_view level, std::string_view message) const;

    ServiceState _state = ServiceState::Disabled;
    std::vector<Service*> _dependencies;
    CompletionSource<bool> _loadAwaiter;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    CompletionSource<bool> _startAwaiter;
    CompositeDisposable _disposers;
    std::thread::id _mainThread;
    bool _hasMainThread = false;
};

namespace detail {
template <class... Args>
void ServiceLogAccess::Log(const Service& service, const Args&... args) {
    service.Log(args...);
}
template <class... Args>
void ServiceLogAccess::LogWarning(const Service& service, const Args&... args) {
    service.LogWarning(args...);
}
inline void ServiceLogAccess::VerboseLog(const Service& service, std::string_view message) {
    service.VerboseLog(message);
}
}  // namespace detail

}  // namespace landrix

#ifdef ENABLE_CORE_LOGGING
#define LANDRIX_SERVICE_LOG_CALL(call) call
#else
#define LANDRIX_SERVICE_LOG_CALL(call) \
    do {                               \
        if constexpr (false) call;     \
    } while (false)
#endif

// CORE_LOG(message) or CORE_LOG(condition, message): "[frame][LOG][tag]: message".
#define CORE_LOG(...) LANDRIX_SERVICE_LOG_CALL(::landrix::detail::ServiceLogAccess::Log(*this, __VA_ARGS__))
// CORE_LOG_WARNING(message) or CORE_LOG_WARNING(condition, message).
#define CORE_LOG_WARNING(...) \
    LANDRIX_SERVICE_LOG_CALL(::landrix::detail::ServiceLogAccess::LogWarning(*this, __VA_ARGS__))
// CORE_VERBOSE_LOG(message): only when the service enables verbose logging.
#define CORE_VERBOSE_LOG(message) \
    LANDRIX_SERVICE_LOG_CALL(::landrix::detail::ServiceLogAccess::VerboseLog(*this, message))
