#pragma once

// Service: the base of every long-lived service. It declares what it needs, waits for those
// services to finish loading, runs its own initialization and ends Ready or Failed.
//
// Requirements are declared by overriding DeclareRequirements; an override calls its base class's
// version first, so requirements are inherited by subclasses.

#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/Core/App/Services/RequireServiceAttribute.h"
#include "core/Core/App/Services/ServiceState.h"
#include "engine/app/Log.h"
#include "engine/async/CompletionSource.h"
#include "engine/reactive/CompositeDisposable.h"

namespace landrix {

class Service : public ILogContext {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service() override = default;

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
    void Log(std::string_view message) const;
    void Log(bool condition, std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogWarning(bool condition, std::string_view message) const;
    void VerboseLog(std::string_view message) const;

private:
    std::string Format(std::string_view level, std::string_view message) const;

    ServiceState _state = ServiceState::Disabled;
    std::vector<Service*> _dependencies;
    CompletionSource<bool> _loadAwaiter;
    CompletionSource<bool> _startAwaiter;
    CompositeDisposable _disposers;
    std::thread::id _mainThread;
    bool _hasMainThread = false;
};

}  // namespace landrix
