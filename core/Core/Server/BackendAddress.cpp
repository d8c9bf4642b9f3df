/*
 * Holds an optional replacement for the configured backend address and can rewrite a configuration
 * to use it. Override checks and stores the address, Overridden returns it, and PointAt works on
 * the address it is given without checking it again.
 */
#include "core/Core/Server/BackendAddress.h"

#include <stdexcept>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/Server/Http/UrlPath.h"

namespace landrix {
namespace {
std::optional<std::string>& Current() {
    static std::optional<std::string> address;
    return address;
}
}  // namespace

void BackendAddress::Override(std::optional<std::string> baseAddress) {
    // An empty optional skips the check and clears an earlier override. A refused address throws
    // before the assignment, so the earlier one stays.
    if (baseAddress && (!baseAddress->ends_with('/') || !UrlPath::IsAllowedAddress(*baseAddress)))
        throw std::invalid_argument("A backend address is https (or http to a loopback host) and ends with \"/\", not \"" +
                                    *baseAddress + "\"");
    Current() = std::move(baseAddress);
}

const std::optional<std::string>& BackendAddress::Overridden() { return Current(); }

void BackendAddress::PointAt(CommonConfig& config, const std::string& baseAddress) {
    for (std::string* address :
         {&config.DebugAuthAddress, &config.PrereleaseAuthAddress, &config.ReleaseAuthAddress,
          &config.DebugGameStateAddress, &config.PrereleaseGameStateAddress, &config.ReleaseGameStateAddress,
          &config.DebugProfileAddress, &config.PrereleaseProfileAddress, &config.ReleaseProfileAddress,
          &config.DebugAnalyticsAddress, &config.PrereleaseAnalyticsAddress, &config.ReleaseAnalyticsAddress,
          &config.DebugConfigAddress, &config.PrereleaseConfigAddress, &config.ReleaseConfigAddress})
        *address = baseAddress;
    // Plain concatenation, so the base must already end with "/": without it, "host" would become
    // "hoststatus".
    config.CheckNetworkAddress = baseAddress + "status";
}

}  // namespace landrix
