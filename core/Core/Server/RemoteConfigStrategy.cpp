/*
 * Compares the backend's configuration hash with the stored one and, if they differ, downloads the
 * settings and applies them section by section. IsUpdateNeeded leaves the new hash in _cachedHash,
 * and ApplyConfigsMessage moves it to the profile after the sections are done, so the check has to
 * run before the download. A section is changed through a checked copy, which keeps a bad text
 * from leaving it half updated.
 */
#include "core/Core/Server/RemoteConfigStrategy.h"

#include <fmt/format.h>

#include "core/Core/App/Config/ConfigService.h"
#include "engine/app/Log.h"
#include "engine/json/Json.h"
#include "engine/meta/ValueBox.h"

namespace landrix {

RemoteConfigStrategy::RemoteConfigStrategy(const StrategyContext& context, std::vector<ConfigSection*> configs,
                                           ConfigService& configService, std::string appVersion)
    : BaseStrategy(context),
      _client(*context.Transport, StepBase(ServerAddressType::Config, false)),
      _configs(std::move(configs)),
      _configService(&configService),
      _appVersion(std::move(appVersion)) {
    TokenRefreshed();
}

void RemoteConfigStrategy::TokenRefreshed() { _client.SetDefaultHeader("Authorization", BearerValue()); }

Task<> RemoteConfigStrategy::TryUpdateConfigsFromServer() {
    const bool needed = co_await IsUpdateNeeded();
    if (needed) co_await UpdateConfigs();
}

// For project "demo" and version "1.2.0" the hash path is "current", "demo", "1.2.0" and then the
// parts of the user path.
std::vector<std::string> RemoteConfigStrategy::ConfigPath(bool hash) const {
    std::vector<std::string> path;
    if (hash) path.push_back("current");
    path.push_back(Config().ServerProjectName);
    path.push_back(_appVersion);
    for (std::string& part : UserPath()) path.push_back(std::move(part));
    return path;
}

Task<bool> RemoteConfigStrategy::IsUpdateNeeded() {
    std::function<Task<HttpResponse>()> send = [this] { return _client.Send("GET", ConfigPath(true)); };
    const HttpResponse response = co_await SendRepeatingAfterUnauthorized(std::move(send));
    // Without a hash the configuration is downloaded anyway.
    if (!response.IsSuccess()) co_return true;
    if (Profile().LastDownloadedConfigsHash == response.Body) co_return false;
    // Kept aside and not yet stored in the profile: if the download fails, the old hash remains
    // and the next check asks for the configuration again.
    _cachedHash = response.Body;
    co_return true;
}

Task<> RemoteConfigStrategy::UpdateConfigs() {
    std::function<Task<HttpResponse>()> send = [this] { return _client.Send("GET", ConfigPath(false)); };
    const HttpResponse response = co_await SendRepeatingAfterUnauthorized(std::move(send));
    if (response.IsSuccess()) ApplyConfigsMessage(response.Body);
}

// Expects an object whose "settings" maps section names to texts, each text being JSON of its own.
void RemoteConfigStrategy::ApplyConfigsMessage(const std::string& reply) {
    JsonValue message;
    if (!Json::TryParse(reply, message) || !message.is_object() || !message.contains("settings") ||
        !message["settings"].is_object()) {
        // Nothing was applied, so the hash is not stored: the next start downloads again.
        Log::Error("Remote configuration is not a configuration message; nothing changes");
        return;
    }
    const JsonValue& settings = message["settings"];
    for (ConfigSection* section : _configs) {
        const std::string name = section->Name();
        auto text = settings.find(name);
        // A section the backend does not mention keeps its values and gets no notification.
        if (text == settings.end()) continue;
        if (!text->is_string()) {
            Log::Error(fmt::format("Remote configuration of {0} is not a text; the section keeps its values", name));
            continue;
        }
        if (UpdateSection(*section, text->get_ref<const std::string&>())) section->OnConfigUpdated();
    }
    // Saved once after the loop, so one write covers the sections that changed.
    _configService->SaveCurrentConfigOnDevice();
    // If no hash was received, this stores an empty optional, which equals no reply, so the next
    // check downloads again.
    Profile().LastDownloadedConfigsHash = _cachedHash;
}

bool RemoteConfigStrategy::UpdateSection(ConfigSection& section, std::string_view text) {
    static const JsonReadOptions options{.Strict = false, .Objects = ObjectCreation::Reuse, .TypeNames = false};
    // The description of the actual derived type is needed here; that of ConfigSection would miss
    // the fields the derived section adds.
    const TypeDescription& type = detail::DynamicDescription(typeid(section), TypeOf<ConfigSection>());
    // dynamic_cast to void* gives the start of the most derived object, the address that matches
    // the description above even if the ConfigSection base lies elsewhere in it.
    void* live = dynamic_cast<void*>(&section);
    ValueBox copy(type);
    // The copy starts from the live values, so fields the text leaves out survive: with A=1 and
    // B=2, the text {"B":5} gives A=1 and B=5.
    type.CopyAssign(copy.Get(), live);
    const JsonReport report = Json::PopulateValueFromText(type, copy.Get(), text, options, false);
    if (!report) {
        Log::Error(fmt::format("Remote configuration of {0} does not fit; the section keeps its values:\n{1}",
                               section.Name(), report.ToString()));
        return false;
    }
    // The box holds a derived object, so its address has to be converted to the base before
    // ValidateValues can be called on it.
    const auto* parsed = static_cast<const ConfigSection*>(type.CastTo(TypeOf<ConfigSection>(), copy.Get()));
    // An empty text means the values are accepted; otherwise it holds the reason for the refusal.
    if (const std::string refused = parsed->ValidateValues(); !refused.empty()) {
        Log::Error(fmt::format("Remote configuration of {0} is refused; the section keeps its values: {1}",
                               section.Name(), refused));
        return false;
    }
    // The live section is first written here, after both checks have passed.
    type.CopyAssign(live, copy.Get());
    return true;
}

}  // namespace landrix
