#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/Config/ConfigSection.h"
#include "core/Core/App/Config/ServerAddressKind.h"
#include "core/Core/App/EnergyMechanic/EnergyConfigModel.h"
#include "core/Core/App/Wallet/Data/CurrencySettings.h"
#include "core/Core/Info/BuildType.h"

namespace landrix {

// The values several subsystems read: the minimal application version, the network checks, the
// backend's base addresses and project tag, the support-chat ids, the wallet's items and the
// revive timings. Members are listed in the order they are written.
class CommonConfig : public ConfigSection {
public:
    LANDRIX_BASE(ConfigSection);

    // The name of the default on/off item.
    static constexpr std::string_view NoAdsName = "NoAds";

    CommonConfig();

    std::string Name() const override { return "Common"; }
    // Both put the backend of this run in place of the configured addresses (BackendAddress).
    void OnConfigLoaded() override;
    void OnConfigUpdated() override;
    // Every base address and the reachability address must be https (http only to a loopback
    // host), the base addresses end with "/", and the project tag must be a plain path part.
    std::string ValidateValues() const override;

    // Empty: no minimal version.
    std::string MinimalAppVersion;
    bool IsEditorSaveSystemEnabled = true;
    bool IsEditorSaveSystemSyncWithServer = true;
    // Seconds.
    std::int32_t InternetReachabilityCheckDelaySec = 10;
    std::int32_t RecheckReachabilitySec = 3;
    std::int32_t SpinnerMaxTime = 4;
    std::string CheckNetworkAddress;
    EnergyConfigModel EnergyConfig;
    std::vector<std::shared_ptr<CurrencySettings>> Currencies;
    std::vector<std::shared_ptr<CurrencySettings>> NonConsumables;

    // Base addresses, each ending in "/", to which request paths are appended.
    std::string DebugAuthAddress;
    std::string PrereleaseAuthAddress;
    std::string ReleaseAuthAddress;
    std::string DebugGameStateAddress;
    std::string PrereleaseGameStateAddress;
    std::string ReleaseGameStateAddress;
    std::string DebugProfileAddress;
    std::string PrereleaseProfileAddress;
    std::string ReleaseProfileAddress;
    std::string DebugAnalyticsAddress;
    std::string PrereleaseAnalyticsAddress;
    std::string ReleaseAnalyticsAddress;
    std::string DebugConfigAddress;
    std::string PrereleaseConfigAddress;
    std::string ReleaseConfigAddress;

    // The project tag of the backend's request paths.
    std::string ServerProjectName = "Velmo";
    std::string SupportChatAppId = "N/A";
    std::string SupportChatDomain = "N/A";
    // Seconds.
    float ReviveDuration = 3.0f;
    float ReviveShowRestartDuration = 1.0f;

    // The first entry whose name equals `currency` exactly (case-sensitive), or null.
    std::shared_ptr<CurrencySettings> GetCurrencySettings(std::string_view currency) const;
    // The first on/off item whose name equals `name` ignoring ASCII case, or null: the item is
    // configured as "NoAds" and stored by its enum member as "noads".
    std::shared_ptr<CurrencySettings> GetNonConsumableSettings(std::string_view name) const;

    // The one of a service's three addresses the backend client uses: Debug inside the editor or
    // on the Development environment, Prerelease on Stage, Release otherwise.
    const std::string& GetAddress(ServerAddressKind kind, BuildEnvironment environment, bool isEditor) const;
    // The same for this build (its build information and the running application).
    const std::string& GetAddress(ServerAddressKind kind) const;
};

}  // namespace landrix
