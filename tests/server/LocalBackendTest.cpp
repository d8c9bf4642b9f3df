#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Core/Server/Http/HttpClient.h"
#include "engine/crypto/Md5.h"
#include "support/BackendLoop.h"

namespace landrix {
namespace {

class LocalBackendTest : public ::testing::Test {
protected:
    HttpResponse Send(const std::string& method, std::vector<std::string> path, const std::string& body = {},
                      const std::string& bearer = {}) {
        HttpClient client(env.transport, env.backend.BaseAddress());
        if (!bearer.empty()) client.SetDefaultHeader("Authorization", "Bearer " + bearer);
        auto task = client.Send(method, path, body, "application/json; charset=utf-8");
        EXPECT_TRUE(env.RunUntilDone(task));
        return task.GetResult();
    }

    // Registers and exchanges; answers (user, access, refresh).
    std::tuple<std::string, std::string, std::string> SignIn() {
        const auto registered = nlohmann::json::parse(
            Send("POST", {"registry", "Velmo"},
                 R"({"device_id":"d1","platform":"android","profile":{"device_id":"d1","platform":"android","version":"1"}})")
                .Body);
        const std::string user = registered["user"];
        const std::string digest = Md5::UpperHex("d1" + registered["auth"].get<std::string>());
        const nlohmann::json exchange = {{"user", user}, {"auth", digest}, {"profile", nlohmann::json::object()}};
        const auto tokens = nlohmann::json::parse(Send("POST", {"oauth", "token", "Velmo"}, exchange.dump()).Body);
        return {user, tokens["access_token"], tokens["refresh_token"]};
    }

    testing::BackendLoop env;
};

TEST_F(LocalBackendTest, MalformedBodiesAreRefusedWith400) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"registry", "Velmo"}, "not json"},
        {{"registry", "Velmo"}, "[]"},
        {{"registry", "Velmo"}, R"({"device_id":1,"platform":"android","profile":{}})"},
        {{"registry", "Velmo"}, R"({"device_id":"d","platform":"android","profile":{"version":2}})"},
        {{"oauth", "token", "Velmo"}, R"({"user":"u"})"},
        {{"auth", "refresh-token"}, ""}};
    for (const auto& [path, body] : cases) {
        SCOPED_TRACE(body);
        EXPECT_EQ(Send("POST", path, body).Status, 400);
    }
}

TEST_F(LocalBackendTest, TokensExpireRotateOnRefreshAndGuardTheirOwnUserOnly) {
    auto [user, access, refresh] = SignIn();
    const std::string volatileProfile = R"({"level":1})";
    EXPECT_EQ(Send("PUT", {"profile", "Velmo", user}, volatileProfile, access).Status, 200);
    EXPECT_EQ(Send("PUT", {"profile", "Velmo", user}, volatileProfile, "unknown").Status, 401);
    EXPECT_EQ(Send("PUT", {"profile", "Velmo", user}, "{").Status, 401);
    EXPECT_EQ(Send("POST", {"profile", "Velmo", user}, volatileProfile, access).Status, 400);

    auto [other, otherAccess, otherRefresh] = SignIn();
    EXPECT_EQ(Send("PUT", {"state", "Velmo", user}, "{}", otherAccess).Status, 401);

    env.backend.AdvanceClock(3601);
    EXPECT_EQ(Send("PUT", {"profile", "Velmo", user}, volatileProfile, access).Status, 401);
    const HttpResponse renewed = Send("POST", {"auth", "refresh-token"}, refresh);
    ASSERT_EQ(renewed.Status, 200);
    const auto tokens = nlohmann::json::parse(renewed.Body);
    EXPECT_GT(tokens["expires_in"].get<std::int64_t>(), env.backend.NowUnixSeconds());
    EXPECT_EQ(Send("PUT", {"profile", "Velmo", user}, volatileProfile, tokens["access_token"]).Status, 200);
    // A refresh token is used once.
    EXPECT_EQ(Send("POST", {"auth", "refresh-token"}, refresh).Status, 401);

    const nlohmann::json wrongDigest = {{"user", user}, {"auth", "00"}, {"profile", nlohmann::json::object()}};
    EXPECT_EQ(Send("POST", {"oauth", "token", "Velmo"}, wrongDigest.dump()).Status, 401);
}

TEST_F(LocalBackendTest, EveryRouteTheClientCallsAnswersASignedInUser) {
    auto [user, access, refresh] = SignIn();
    const nlohmann::json permanent = {{"level", 1}, {"info", {{"device_id", "d1"}}}};
    EXPECT_EQ(Send("POST", {"profile", "Velmo", user}, permanent.dump(), access).Status, 201);
    EXPECT_EQ(Send("PUT", {"state", "Velmo", user}, R"({"Music":0})", access).Status, 200);
    EXPECT_EQ(Send("GET", {"state", "Velmo", user}, {}, access).Body, R"({"Music":0})");
    EXPECT_EQ(Send("GET", {"config", "current", "Velmo", "1.0", user}, {}, access).Status, 200);
    const auto config = nlohmann::json::parse(Send("GET", {"config", "Velmo", "1.0", user}, {}, access).Body);
    EXPECT_TRUE(config["settings"].is_object());
    const auto messages = nlohmann::json::parse(Send("GET", {"message", "Velmo", user}, {}, access).Body);
    EXPECT_TRUE(messages["globalMessages"].is_array());
    EXPECT_TRUE(messages["time"].is_string());
    EXPECT_EQ(Send("POST", {"message", "Velmo", user}, R"({"globalMessages":[]})", access).Status, 200);
    EXPECT_EQ(Send("POST", {"event"}, R"([{"event_name":"Game Open"}])", access).Status, 200);
    EXPECT_EQ(Send("POST", {"event"}, R"({"event_name":"Game Open"})", access).Status, 400);
    EXPECT_EQ(Send("GET", {"status"}).Status, 200);
}

}  // namespace
}  // namespace landrix
