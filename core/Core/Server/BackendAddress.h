#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace landrix {

class CommonConfig;

// The backend of this run when it is not the one the configuration names: development builds talk
// to the local backend on loopback, and `--backend URL` points any build at another one. Set once
// by the executable before start-up; the common configuration applies it each time it is loaded.
class BackendAddress {
public:
    // Where the local backend listens by default.
    static constexpr std::string_view DevelopmentDefault = "http://127.0.0.1:8765/";

    // None keeps the configured addresses. Throws std::invalid_argument for an address that is
    // not https (or http to loopback) or does not end with "/".
    static void Override(std::optional<std::string> baseAddress);
    static const std::optional<std::string>& Overridden();

    // Every base address of the configuration on `baseAddress`, and the reachability probe on its
    // status route.
    static void PointAt(CommonConfig& config, const std::string& baseAddress);
};

}  // namespace landrix
