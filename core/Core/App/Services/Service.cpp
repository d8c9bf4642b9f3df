/*
 * Takes a service from its declared requirements to a finished load. CollectDependencies turns the
 * requirements into a list of services and must run before Load, with IgnoreDependencies, where
 * needed, in between. Load waits for that list, runs InitializeAsync and settles the state. Its
 * awaiter completes after a failure too, so a failed service doesn't block those that depend on
 * it.
 */
#include "core/Core/App/Services/Service.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/OperationCanceled.h"
#include "engine/async/PlayerLoop.h"
#include "engine/async/WhenAll.h"
#include "engine/meta/TypeName.h"

namespace landrix {
namespace {
// The word that names the container in the missing-requirement message.
constexpr std::string_view ContainerWord = "SceneContext";

int FrameCount() {
    auto* loop = PlayerLoop::TryMain();
    return loop ? loop->TimeValues().frameCount : 0;
}
}  // namespace

RequireServiceAttribute RequireServiceAttribute::Named(std::string serviceName, bool atleastOne) {
    // The lambda keeps its own copy of the name, so the parameter can be moved into the result
    // afterwards.
    auto matches = [serviceName](const Service& candidate) { return TypeNameOf(typeid(candidate)) == serviceName; };
    return {std::move(serviceName), std::move(matches), atleastOne};
}

std::string Service::LogTag() const { return TypeNameOf(typeid(*this)); }

void Service::DeclareRequirements(std::vector<RequireServiceAttribute>&) const {}

void Service::CollectDependencies(const std::vector<Service*>& services) {
    // Format later compares against this thread to decide whether a line carries the frame number.
    _mainThread = std::this_thread::get_id();
    _hasMainThread = true;
    _state = ServiceState::WaitingForDependencies;
    std::vector<RequireServiceAttribute> requirements;
    DeclareRequirements(requirements);
    for (const auto& requirement : requirements) {
        bool matched = false;
        for (Service* candidate : services) {
            if (!candidate || !requirement.Matches(*candidate)) continue;
            matched = true;
            // A service that satisfies two requirements is listed, and waited for, once.
            if (std::find(_dependencies.begin(), _dependencies.end(), candidate) == _dependencies.end()) {
                _dependencies.push_back(candidate);
            }
        }
        // An unmet requirement is only logged; the service still loads with the dependencies it
        // has.
        if (!matched && requirement.AtleastOne) {
            LogError(fmt::format("Trying to add {0} as dependency but it isn't exist in {1}", requirement.ServiceName,
                                 ContainerWord));
        }
    }
}

void Service::IgnoreDependencies(const std::vector<Service*>& ignored) {
    std::erase_if(_dependencies, [&](Service* dependency) {
        return std::find(ignored.begin(), ignored.end(), dependency) != ignored.end();
    });
}

Task<> Service::Load() {
    // The coroutine holds its own reference to the flag, because after an await the service, and
    // its _alive member with it, may be gone.
    const std::shared_ptr<const bool> alive = _alive;
    bool canceled = false;
    std::exception_ptr failure;
    try {
        std::vector<Task<>> waits;
        waits.reserve(_dependencies.size());
        for (Service* dependency : _dependencies) {
            // The task is passed as a parameter and not captured, so it lives in the coroutine's
            // frame after the temporary lambda is destroyed.
            waits.push_back([](Task<bool> loaded) -> Task<> { co_await loaded; }(dependency->LoadAwaiter()));
        }
        auto dependenciesLoaded = WhenAll(waits);
        co_await dependenciesLoaded;
        if (!*alive) co_return;
        if (_state != ServiceState::Initializing) _state = ServiceState::Initializing;
        _startAwaiter.TrySetResult(true);
        auto initialized = InitializeAsync();
        co_await initialized;
        if (!*alive) co_return;
        if (_state != ServiceState::Ready) _state = ServiceState::Ready;
    } catch (const OperationCanceled&) {
        canceled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Destroyed while it waited: nothing of it is left to update.
    if (!*alive) co_return;
    if ((canceled || failure) && _state != ServiceState::Failed) _state = ServiceState::Failed;
    // A cancellation means the application is shutting down: the load ends quietly.
    if (failure) LogException(failure);
    // Set after the state, so whoever resumes here already sees Ready or Failed.
    _loadAwaiter.TrySetResult(true);
}

void Service::Dispose() {
    // Disposers go first, so an override of Terminate runs with them already released.
    _disposers.Clear();
    Terminate();
}

void Service::Terminate() {
    if (_state != ServiceState::Disabled) _state = ServiceState::Disabled;
}

Task<> Service::InitializeAsync() { return Tasks::CompletedTask(); }

std::string Service::Format(std::string_view level, std::string_view message) const {
    // On the main thread a line starts like "[12][ERROR][Profile]: "; on another thread the frame
    // number is left out and the main loop isn't touched.
    if (IsOnMainThread()) return fmt::format("[{0}][{1}][{2}]: {3}", FrameCount(), level, LogTag(), message);
    return fmt::format("[{0}][{1}]: {2}", level, LogTag(), message);
}

void Service::LogError(std::string_view message) const { Log::Error(Format("ERROR", message), this); }

void Service::LogException(const std::exception& error) const { Log::Exception(error, this); }

void Service::LogException(const std::exception_ptr& error) const { Log::Exception(error, this); }

// The bodies exist in every build; the CORE_LOG macros decide at each call whether they are reached.
void Service::Log(std::string_view message) const { landrix::Log::Info(Format("LOG", message), this); }
void Service::Log(bool condition, std::string_view message) const {
    if (condition) Log(message);
}
void Service::LogWarning(std::string_view message) const { landrix::Log::Warning(Format("WARNING", message), this); }
void Service::LogWarning(bool condition, std::string_view message) const {
    if (condition) LogWarning(message);
}
void Service::VerboseLog(std::string_view message) const {
    if (EnableVerboseLogging()) landrix::Log::Info(fmt::format("[VERBOSE][{0}]: {1}", LogTag(), message), this);
}

}  // namespace landrix
