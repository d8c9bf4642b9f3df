#pragma once

// Remote configuration: once per run, asks the backend's configuration service for the hash of the
// configuration that applies to this player and version, and when it differs from the one last
// downloaded, downloads the configuration and reads each section's text into the bound section of
// the same name.
//
// Each section is read into a copy and checked before it replaces the section, so a section whose
// text does not fit (or names types, or sets an address the client may not use) is logged and
// keeps its values, while the good sections apply. The hash is stored even then, so a bad
// configuration is not downloaded and refused again at every start.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Core/Server/BaseStrategy.h"

namespace landrix {

class ConfigSection;
class ConfigService;

class RemoteConfigStrategy final : public BaseStrategy {
public:
    RemoteConfigStrategy(const StrategyContext& context, std::vector<ConfigSection*> configs,
                         ConfigService& configService, std::string appVersion);

    std::string EndPoint() const override { return "config/"; }
    void TokenRefreshed() override;

    // Faults on a transport error.
    Task<> TryUpdateConfigsFromServer();

    // Reads `text` into the section when the whole text fits it and its values pass its check;
    // otherwise logs why and leaves the section as it was. Nested records are read in place, lists
    // and dictionaries replaced, and a type name is refused.
    static bool UpdateSection(ConfigSection& section, std::string_view text);

private:
    // "current/P/V/U" for the hash, else "P/V/U".
    std::vector<std::string> ConfigPath(bool hash) const;
    // Whether the configuration must be downloaded.
    Task<bool> IsUpdateNeeded();
    Task<> UpdateConfigs();
    void ApplyConfigsMessage(const std::string& reply);

    HttpClient _client;
    std::vector<ConfigSection*> _configs;
    ConfigService* _configService;
    std::string _appVersion;
    std::optional<std::string> _cachedHash;
};

}  // namespace landrix
