/*
 * Trades the profile's ids for tokens with a single POST to the auth address. The request proves
 * the authorization token through a hash instead of sending the token itself, and an accepted
 * reply is written straight into the shared profile, where the other strategies read it.
 */
#include "core/Core/Server/OauthStrategy.h"

#include "core/Core/Server/AuthorizationModels.h"
#include "engine/crypto/Md5.h"

namespace landrix {

OauthStrategy::OauthStrategy(const StrategyContext& context)
    : BaseStrategy(context), _client(*context.Transport, GetAddress(ServerAddressType::Auth) + EndPoint()) {
    _client.SetDefaultHeader("Accept", CONTENT_TYPE_JSON);
}

std::string OauthStrategy::CalculateMD5(const std::string& input) {
    std::string ascii;
    ascii.reserve(input.size());
    for (std::size_t i = 0; i < input.size();) {
        // Read as unsigned, since a plain char may be signed and bytes from 0x80 up would then
        // compare as below 0x80.
        const auto lead = static_cast<unsigned char>(input[i]);
        if (lead < 0x80) {
            ascii += static_cast<char>(lead);
            ++i;
            continue;
        }
        // One "?" per character: a UTF-8 sequence is its lead byte and the continuation bytes after it.
        ascii += '?';
        // The "é" of "é1" is the two bytes C3 A9: the lead gives the "?", A9 is skipped here, and
        // "?1" is hashed.
        ++i;
        while (i < input.size() && (static_cast<unsigned char>(input[i]) & 0xC0) == 0x80) ++i;
    }
    return Md5::UpperHex(ascii);
}

Task<bool> OauthStrategy::GetOauthToken() {
    const std::string platform = AuthorizationModels::GetPlatformName(Context().Device->Platform, Context().IsEditor);
    const nlohmann::ordered_json body = {
        {"user", Profile().ServerUserId.value_or("")},
        {"auth", CalculateMD5(Profile().UserId + Profile().AuthToken.value_or(""))},
        {"profile", AuthorizationModels::ProfileOf(Profile(), platform)}};
    const std::vector<std::string> path{Config().ServerProjectName};
    const HttpResponse response = co_await _client.Send("POST", path, body.dump(), JSON_BODY);
    // Leaves before StoreTokens, so the profile keeps the tokens it had.
    if (!response.IsSuccess()) co_return false;
    AuthorizationModels::StoreTokens(response.Body, Profile());
    co_return true;
}

}  // namespace landrix
