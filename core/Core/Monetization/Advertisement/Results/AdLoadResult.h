#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace landrix {

enum class AdLoadState : std::int32_t { Timeout = 0, Canceled = 1, MediatorError = 2, Unexpected = 3, Loaded = 4 };

// The outcome of one ad load.
struct AdLoadResult {
    AdLoadResult(AdLoadState state, std::string error) : State(state), Error(std::move(error)) {}

    static AdLoadResult Ready() { return {AdLoadState::Loaded, ""}; }
    static AdLoadResult Timeout(float seconds);
    static AdLoadResult Canceled() { return {AdLoadState::Canceled, "Operation was canceled"}; }
    static AdLoadResult MediatorError(std::string message) { return {AdLoadState::MediatorError, std::move(message)}; }
    static AdLoadResult Unexpected(std::string message) { return {AdLoadState::Unexpected, std::move(message)}; }

    // "<state>; Error=<error>;"
    std::string ToString() const;

    AdLoadState State;
    std::string Error;
};

// "Ad wasn't loaded during <seconds> seconds", shared by the load and the show results.
std::string AdTimeoutMessage(float seconds);

}  // namespace landrix
