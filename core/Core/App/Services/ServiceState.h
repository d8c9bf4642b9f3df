/*
 * Describes where a service stands in its loading and groups the states for callers. The three
 * predicates split the five states without overlap, so a new state has to be placed in one of them
 * and given a name.
 */
#pragma once

#include <cstdint>
#include <string_view>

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
    // A failed service counts as disabled too, so callers that need to tell the two apart must
    // compare the state itself.
    static bool IsDisabled(ServiceState state) { return state == ServiceState::Disabled || state == ServiceState::Failed; }
    // The member's name, as messages show a state.
    static std::string_view Name(ServiceState state) {
        switch (state) {
            case ServiceState::Disabled:
                return "Disabled";
            case ServiceState::WaitingForDependencies:
                return "WaitingForDependencies";
            case ServiceState::Initializing:
                return "Initializing";
            case ServiceState::Failed:
                return "Failed";
            case ServiceState::Ready:
                return "Ready";
        }
        // Reached by a number outside the enumeration, such as 7 cast to the type; all three
        // predicates are false for it.
        return "Unknown";
    }
};

}  // namespace landrix
