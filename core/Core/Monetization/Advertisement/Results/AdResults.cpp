/*
 * Builds the texts of load and show results for messages and logs. Each ToString joins the state's
 * name from a NameOf overload with the stored error, and both Timeout factories take their wording
 * from AdTimeoutMessage so that the two kinds of result read alike.
 */
#include <sstream>

#include "core/Core/Monetization/Advertisement/Results/AdLoadResult.h"
#include "core/Core/Monetization/Advertisement/Results/AdShowResult.h"

namespace landrix {

namespace {

const char* NameOf(AdLoadState state) {
    switch (state) {
        case AdLoadState::Timeout: return "Timeout";
        case AdLoadState::Canceled: return "Canceled";
        case AdLoadState::MediatorError: return "MediatorError";
        case AdLoadState::Unexpected: return "Unexpected";
        case AdLoadState::Loaded: return "Loaded";
    }
    // Reached only by a number outside the enumeration, such as one cast from an integer. With no
    // default in the switch, compilers can warn when a new state has no name.
    return "?";
}

const char* NameOf(AdShowState state) {
    switch (state) {
        case AdShowState::NoInternet: return "NoInternet";
        case AdShowState::NotReady: return "NotReady";
        case AdShowState::AlreadyShowing: return "AlreadyShowing";
        case AdShowState::MediatorError: return "MediatorError";
        case AdShowState::Timeout: return "Timeout";
        case AdShowState::Canceled: return "Canceled";
        case AdShowState::Unexpected: return "Unexpected";
        case AdShowState::Showed: return "Showed";
        case AdShowState::Closed: return "Closed";
    }
    return "?";
}

}  // namespace

std::string AdTimeoutMessage(float seconds) {
    std::ostringstream text;
    // The stream drops trailing zeros, so 3.0f gives "during 3 seconds" and 2.5f gives "during 2.5
    // seconds".
    text << "Ad wasn't loaded during " << seconds << " seconds";
    return text.str();
}

AdLoadResult AdLoadResult::Timeout(float seconds) { return {AdLoadState::Timeout, AdTimeoutMessage(seconds)}; }

// A time-out of 3 seconds reads "Timeout; Error=Ad wasn't loaded during 3 seconds;", and a loaded
// ad reads "Loaded; Error=;".
std::string AdLoadResult::ToString() const { return std::string(NameOf(State)) + "; Error=" + Error + ";"; }

AdShowResult AdShowResult::Timeout(float seconds) { return {AdShowState::Timeout, false, AdTimeoutMessage(seconds)}; }

std::string AdShowResult::ToString() const { return std::string(NameOf(State)) + "; Error=" + Error + ";"; }

}  // namespace landrix
