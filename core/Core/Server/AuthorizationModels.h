#pragma once

// The bodies and replies of the authorization service: registration, token exchange and refresh.

#include <string>

#include <nlohmann/json.hpp>

#include "core/Core/App/Profile/CommonProfile.h"
#include "engine/app/Application.h"

namespace landrix::AuthorizationModels {

// The platform name the authorization service knows; throws "Platform <name> unsupported".
std::string GetPlatformName(RuntimePlatform platform, bool isEditor);

// {"device_id", "platform", "version"} in this order.
nlohmann::ordered_json ProfileOf(const CommonProfile& profile, const std::string& platform);

// Stores "user" and "auth" of a registration reply; throws when either is missing or not text.
void StoreRegistration(const std::string& reply, CommonProfile& profile);
// Stores "access_token", "refresh_token" and "expires_in" (a Unix time) of a token reply; throws
// when one is missing or of the wrong type, leaving the profile unchanged.
void StoreTokens(const std::string& reply, CommonProfile& profile);

}  // namespace landrix::AuthorizationModels
