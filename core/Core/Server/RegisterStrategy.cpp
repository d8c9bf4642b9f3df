/*
 * Registers the installation with one POST and stores what the backend answers in the shared
 * profile. OauthStrategy reads the server user id and the authorization token from there, so
 * registration has to come before the exchange.
 */
#include "core/Core/Server/RegisterStrategy.h"

#include "core/Core/Server/AuthorizationModels.h"

namespace landrix {

RegisterStrategy::RegisterStrategy(const StrategyContext& context) : BaseStrategy(context) {}

Task<bool> RegisterStrategy::RequestUsedIdAndToken() {
    // The client is local to the coroutine and lives until the reply has been handled.
    HttpClient client(*Context().Transport, GetAddress(ServerAddressType::Auth) + EndPoint());
    client.SetDefaultHeader("Accept", CONTENT_TYPE_JSON);
    const std::string platform = AuthorizationModels::GetPlatformName(Context().Device->Platform, Context().IsEditor);
    // "device_id" carries the profile's UserId, the same value OauthStrategy puts in front of the
    // token it hashes.
    const nlohmann::ordered_json body = {{"device_id", Profile().UserId},
                                         {"platform", platform},
                                         {"profile", AuthorizationModels::ProfileOf(Profile(), platform)}};
    const std::vector<std::string> path{Config().ServerProjectName};
    const HttpResponse response = co_await client.Send("POST", path, body.dump(), JSON_BODY);
    if (!response.IsSuccess()) co_return false;
    AuthorizationModels::StoreRegistration(response.Body, Profile());
    co_return true;
}

}  // namespace landrix
