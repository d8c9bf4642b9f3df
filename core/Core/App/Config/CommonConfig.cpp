/*
 * Fills a new configuration with default service addresses, lets a backend override replace them,
 * checks the values and answers lookups of wallet items and addresses. The override is applied on
 * every load and update, after the constructor's defaults. The short GetAddress supplies the
 * build's environment and the editor flag to the longer one, which returns a reference to one of
 * the configuration's own strings.
 */
#include "core/Core/App/Config/CommonConfig.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "core/Core/Info/BuildInfo.h"
#include "core/Core/Server/BackendAddress.h"
#include "core/Core/Server/Http/UrlPath.h"
#include "engine/app/Application.h"

namespace landrix {
namespace {

// The operator's deployment: one host per service and environment.
std::string Address(std::string_view service, std::string_view environment) {
    // The environment part brings its own trailing dot, as in "dev.", so an empty one yields the
    // release host without a stray dot.
    return "https://" + std::string(service) + "." + std::string(environment) + "landrix.example/";
}

// Returns the first match in list order and skips null entries. The comparison is a parameter
// because currencies match exactly while on/off items ignore case.
template <class Equal>
std::shared_ptr<CurrencySettings> FindByName(const std::vector<std::shared_ptr<CurrencySettings>>& list,
                                             std::string_view name, Equal equal) {
    for (const auto& settings : list)
        if (settings && equal(settings->Name, name)) return settings;
    return nullptr;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Ranges of different length compare unequal. The characters are taken as unsigned char
    // because std::tolower is undefined for negative values other than EOF.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

}  // namespace

// Members are initialized in the order they are declared, not in the order of this list. The
// analytics addresses copy the profile ones, so the profile members must stay declared before them
// in the header.
CommonConfig::CommonConfig()
    : DebugAuthAddress(Address("auth", "dev.")),
      PrereleaseAuthAddress(Address("auth", "stage.")),
      ReleaseAuthAddress(Address("auth", "")),
      DebugGameStateAddress(Address("gamestate", "dev.")),
      PrereleaseGameStateAddress(Address("gamestate", "stage.")),
      ReleaseGameStateAddress(Address("gamestate", "")),
      DebugProfileAddress(Address("profile", "dev.")),
      PrereleaseProfileAddress(Address("profile", "stage.")),
      ReleaseProfileAddress(Address("profile", "")),
      DebugAnalyticsAddress(DebugProfileAddress),
      PrereleaseAnalyticsAddress(PrereleaseProfileAddress),
      ReleaseAnalyticsAddress(ReleaseProfileAddress),
      DebugConfigAddress(Address("config", "dev.")),
      PrereleaseConfigAddress(Address("config", "stage.")),
      ReleaseConfigAddress(Address("config", "")) {
    // This is derived once from the default release profile address; changing
    // ReleaseProfileAddress later does not update it.
    CheckNetworkAddress = ReleaseProfileAddress + "status";
    NonConsumables.push_back(std::make_shared<CurrencySettings>(std::string(NoAdsName)));
}

// Without an override the configured addresses stay as loaded. With one, this object itself is
// modified, so later GetAddress calls need no special case.
void CommonConfig::OnConfigLoaded() {
    if (const auto& backend = BackendAddress::Overridden()) BackendAddress::PointAt(*this, *backend);
}

void CommonConfig::OnConfigUpdated() { OnConfigLoaded(); }

// Returns the first problem found as a message, or an empty string when every check passes. The
// table pairs each address with its member name so that the message can say which one is wrong.
std::string CommonConfig::ValidateValues() const {
    const std::pair<const char*, const std::string*> bases[] = {
        {"DebugAuthAddress", &DebugAuthAddress},
        {"PrereleaseAuthAddress", &PrereleaseAuthAddress},
        {"ReleaseAuthAddress", &ReleaseAuthAddress},
        {"DebugGameStateAddress", &DebugGameStateAddress},
        {"PrereleaseGameStateAddress", &PrereleaseGameStateAddress},
        {"ReleaseGameStateAddress", &ReleaseGameStateAddress},
        {"DebugProfileAddress", &DebugProfileAddress},
        {"PrereleaseProfileAddress", &PrereleaseProfileAddress},
        {"ReleaseProfileAddress", &ReleaseProfileAddress},
        {"DebugAnalyticsAddress", &DebugAnalyticsAddress},
        {"PrereleaseAnalyticsAddress", &PrereleaseAnalyticsAddress},
        {"ReleaseAnalyticsAddress", &ReleaseAnalyticsAddress},
        {"DebugConfigAddress", &DebugConfigAddress},
        {"PrereleaseConfigAddress", &PrereleaseConfigAddress},
        {"ReleaseConfigAddress", &ReleaseConfigAddress},
    };
    // The emptiness test must come before back(), which is undefined on an empty string.
    for (const auto& [name, address] : bases)
        if (!UrlPath::IsAllowedAddress(*address) || address->empty() || address->back() != '/')
            return std::string(name) + " is not an https address ending with \"/\"";
    if (!UrlPath::IsAllowedAddress(CheckNetworkAddress)) return "CheckNetworkAddress is not an https address";
    if (!UrlPath::IsSafeSegment(ServerProjectName)) return "ServerProjectName is not a plain path part";
    return {};
}

std::shared_ptr<CurrencySettings> CommonConfig::GetCurrencySettings(std::string_view currency) const {
    return FindByName(Currencies, currency, std::equal_to<>());
}

std::shared_ptr<CurrencySettings> CommonConfig::GetNonConsumableSettings(std::string_view name) const {
    return FindByName(NonConsumables, name, EqualsIgnoringAsciiCase);
}

const std::string& CommonConfig::GetAddress(ServerAddressKind kind, BuildEnvironment environment,
                                            bool isEditor) const {
    // The fields are references to the members, not copies, so the reference finally returned
    // stays valid after this local object is gone.
    struct Triple {
        const std::string& Debug;
        const std::string& Prerelease;
        const std::string& Release;
    };
    const Triple addresses = [&]() -> Triple {
        switch (kind) {
            case ServerAddressKind::Auth:
                return {DebugAuthAddress, PrereleaseAuthAddress, ReleaseAuthAddress};
            case ServerAddressKind::GameState:
                return {DebugGameStateAddress, PrereleaseGameStateAddress, ReleaseGameStateAddress};
            case ServerAddressKind::Profile:
                return {DebugProfileAddress, PrereleaseProfileAddress, ReleaseProfileAddress};
            case ServerAddressKind::Analytics:
                return {DebugAnalyticsAddress, PrereleaseAnalyticsAddress, ReleaseAnalyticsAddress};
            // Config leaves the switch and takes the return below it, which also gives a result
            // for a value outside the enumeration.
            case ServerAddressKind::Config:
                break;
        }
        return {DebugConfigAddress, PrereleaseConfigAddress, ReleaseConfigAddress};
    }();
    // The editor flag is tested first, so an editor on the Stage environment still gets the Debug
    // address.
    if (isEditor || environment == BuildEnvironment::Development) return addresses.Debug;
    if (environment == BuildEnvironment::Stage) return addresses.Prerelease;
    return addresses.Release;
}

const std::string& CommonConfig::GetAddress(ServerAddressKind kind) const {
    // With no main application the pointer is null and the call counts as running outside the
    // editor.
    const auto* application = Application::TryMain();
    return GetAddress(kind, BuildInfo::Environment(), application && application->IsEditor());
}

}  // namespace landrix
