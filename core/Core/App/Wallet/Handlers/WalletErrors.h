#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace landrix::WalletErrors {

// A read of an item the configuration does not have as that kind of item.
inline std::invalid_argument SettingsNotFound(std::string_view key) {
    return std::invalid_argument("Can't found settings for '" + std::string(key) + "'!");
}

inline std::logic_error CachingAlreadyStarted() {
    return std::logic_error(
        "It is impossible to begin transactions caching because it already has been started");
}

inline std::logic_error CachingNotStarted() {
    return std::logic_error("It is impossible to finish transactions caching because it hasn't started yet");
}

}  // namespace landrix::WalletErrors
