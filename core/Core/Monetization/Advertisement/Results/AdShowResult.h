/*
 * Carries the outcome of a show from the mediator to its callers as a state plus an error text.
 * The factories keep the two in step: Showed and Closed have an empty error, the others a fixed or
 * given message.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace landrix {

// The numbers do not match AdLoadState: Canceled is 5 here and 1 there, so convert between the two
// by name and not by casting.
enum class AdShowState : std::int32_t {
    NoInternet = 0,
    NotReady = 1,
    AlreadyShowing = 2,
    MediatorError = 3,
    Timeout = 4,
    Canceled = 5,
    Unexpected = 6,
    Showed = 7,
    Closed = 8,
};

// The outcome of one ad show (or banner load). The mediator never sets Displayed.
struct AdShowResult {
    AdShowResult(AdShowState state, bool displayed, std::string error)
        : State(state), Displayed(displayed), Error(std::move(error)) {}

    static AdShowResult Showed() { return {AdShowState::Showed, false, ""}; }
    // Not an error: AdsService answers Canceled for a rewarded ad in this state, but Success for
    // an interstitial.
    static AdShowResult Closed() { return {AdShowState::Closed, false, ""}; }
    static AdShowResult NotReady() { return {AdShowState::NotReady, false, "Ads mediator is not ready yet"}; }
    static AdShowResult AlreadyShowing() {
        return {AdShowState::AlreadyShowing, false, "There is another show operation"};
    }
    static AdShowResult MediatorError(std::string message) {
        return {AdShowState::MediatorError, false, std::move(message)};
    }
    static AdShowResult Timeout(float seconds);
    static AdShowResult Canceled() { return {AdShowState::Canceled, false, "Operation was canceled"}; }
    static AdShowResult Unexpected(std::string message) { return {AdShowState::Unexpected, false, std::move(message)}; }

    // "<state>; Error=<error>;"
    std::string ToString() const;

    AdShowState State;
    bool Displayed;
    std::string Error;
};

}  // namespace landrix
