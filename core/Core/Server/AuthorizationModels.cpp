/*
 * Builds the profile body for the authorization service and stores its replies in the common
 * profile. Replies pass through shared helpers that throw std::runtime_error naming the reply at
 * fault. The store functions read the members they need into locals before writing, so a refused
 * reply leaves no half-updated profile.
 */
#include "core/Core/Server/AuthorizationModels.h"

#include <stdexcept>

namespace landrix::AuthorizationModels {

namespace {

nlohmann::json ParseObject(const std::string& reply, const char* what) {
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value, so bad syntax and a non-object share one error.
    nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::runtime_error(std::string(what) + " is not a JSON object");
    return json;
}

// The returned reference points into json, so the callers copy it into their own strings.
const std::string& TextMember(const nlohmann::json& json, const char* key, const char* what) {
    auto found = json.find(key);
    if (found == json.end() || !found->is_string())
        throw std::runtime_error(std::string(what) + " has no text \"" + key + "\"");
    return found->get_ref<const std::string&>();
}

}  // namespace

std::string GetPlatformName(RuntimePlatform platform, bool /*isEditor*/) {
    switch (platform) {
        case RuntimePlatform::Android: return "android";
    }
    throw std::runtime_error("Platform " + std::string(RuntimePlatformName(platform)) + " unsupported");
}

nlohmann::ordered_json ProfileOf(const CommonProfile& profile, const std::string& platform) {
    // The profile's UserId is sent as the device id, and a missing version is sent as empty text
    // rather than left out.
    return {{"device_id", profile.UserId}, {"platform", platform}, {"version", profile.Version.value_or("")}};
}

void StoreRegistration(const std::string& reply, CommonProfile& profile) {
    const nlohmann::json json = ParseObject(reply, "Registration reply");
    std::string user = TextMember(json, "user", "Registration reply");
    std::string auth = TextMember(json, "auth", "Registration reply");
    profile.ServerUserId = std::move(user);
    profile.AuthToken = std::move(auth);
}

void StoreTokens(const std::string& reply, CommonProfile& profile) {
    const nlohmann::json json = ParseObject(reply, "Token reply");
    std::string access = TextMember(json, "access_token", "Token reply");
    std::string refresh = TextMember(json, "refresh_token", "Token reply");
    auto expires = json.find("expires_in");
    if (expires == json.end() || !expires->is_number_integer())
        throw std::runtime_error("Token reply has no integer \"expires_in\"");
    const std::int64_t unixSeconds = expires->get<std::int64_t>();
    // A value outside the calendar would make no date-time.
    if (unixSeconds < -62135596800 || unixSeconds > 253402300799)
        throw std::runtime_error("Token reply \"expires_in\" is outside the calendar");
    profile.AccessToken = std::move(access);
    profile.RefreshToken = std::move(refresh);
    // Despite its name, expires_in is taken as a point in time, not a duration: 86400 gives 2
    // January 1970, not one day from now.
    profile.AccessTokenExpireTime = DateTime::UnixEpoch + TimeSpan::FromSeconds(static_cast<double>(unixSeconds));
}

}  // namespace landrix::AuthorizationModels
