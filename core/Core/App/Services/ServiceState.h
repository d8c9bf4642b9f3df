#pragma once

#include <cstdint>

namespace landrix {

enum class ServiceState : std::int32_t {
    Disabled = 0,
    WaitingForDependencies = 1,
    Initializing = 2,
    Failed = 3,
    Ready = 4,
};

struct ServiceStateExt {
    static bool IsReady(ServiceState state) { return state == ServiceState::Ready; }
    static bool IsInitializing(ServiceState state) {
        return state == ServiceState::WaitingForDependencies || state == ServiceState::Initializing;
    }
    static bool IsDisabled(ServiceState state) { return state == ServiceState::Disabled || state == ServiceState::Failed; }
};

}  // namespace landrix
