/*
 * Exercises the backend over HTTP, from sign-in through profile, state, configuration, message and
 * admin routes, checking status codes and bodies. The tests share Send, which makes one request
 * and drives the loop until it is answered, and SignIn, whose access token becomes the bearer of
 * the player requests that follow. Steps inside a test depend on order: tokens are used before the
 * clock moves, and commands are queued before they are read and acknowledged. The last test runs a
 * second backend of its own, since it needs one reachable from a non-loopback address.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <httplib.h>
#include <ifaddrs.h>

#include <nlohmann/json.hpp>

#include "core/Core/Server/Http/HttpClient.h"
#include "engine/crypto/Md5.h"
#include "support/BackendLoop.h"

namespace landrix {
namespace {

// GoogleTest builds a new fixture for each test, so users, tokens, clock changes and pushed
// commands in env do not carry over from one test to the next.
class LocalBackendTest : public ::testing::Test {
protected:
    // Makes a new client for each request, so a bearer set for one call cannot leak into the next.
    // An empty bearer leaves the Authorization header out altogether, which is how the tests make
    // anonymous requests.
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
        // The digest covers the device id followed directly by the registered auth value, so "d1"
        // here must equal the device_id sent above. If auth were "abc", the hashed text would be
        // "d1abc".
        const std::string digest = Md5::UpperHex("d1" + registered["auth"].get<std::string>());
        const nlohmann::json exchange = {{"user", user}, {"auth", digest}, {"profile", nlohmann::json::object()}};
        const auto tokens = nlohmann::json::parse(Send("POST", {"oauth", "token", "Velmo"}, exchange.dump()).Body);
        return {user, tokens["access_token"], tokens["refresh_token"]};
    }

    testing::BackendLoop env;
};

TEST_F(LocalBackendTest, MalformedBodiesAreRefusedWith400) {
    // Each row breaks one thing: text that does not parse, an array for an object, a numeric
    // device_id, a numeric profile version, an absent auth field, and an empty refresh token.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"registry", "Velmo"}, "not json"},
        {{"registry", "Velmo"}, "[]"},
        {{"registry", "Velmo"}, R"({"device_id":1,"platform":"android","profile":{}})"},
        {{"registry", "Velmo"}, R"({"device_id":"d","platform":"android","profile":{"version":2}})"},
        {{"oauth", "token", "Velmo"}, R"({"user":"u"})"},
        {{"auth", "refresh-token"}, ""}};
    for (const auto& [path, body] : cases) {
        // All rows share one EXPECT, so the trace is what tells which body failed.
        SCOPED_TRACE(body);
        EXPECT_EQ(Send("POST", path, body).Status, 400);
    }
}

TEST_F(LocalBackendTest, TokensExpireRotateOnRefreshAndGuardTheirOwnUserOnly) {
    auto [user, access, refresh] = SignIn();
    const std::string volatileProfile = R"({"level":1})";
    EXPECT_EQ(Send("PUT", {"profile", "Velmo", user}, volatileProfile, access).Status, 200);
    EXPECT_EQ(Send("PUT", {"profile", "Velmo", user}, volatileProfile, "unknown").Status, 401);
    // Neither the bearer nor the body is acceptable here; expecting 401 rather than 400 pins that
    // authorization is decided before the body is parsed.
    EXPECT_EQ(Send("PUT", {"profile", "Velmo", user}, "{").Status, 401);
    // The body that PUT accepts is refused by POST. The POST that succeeds in the next test also
    // carries an "info" object.
    EXPECT_EQ(Send("POST", {"profile", "Velmo", user}, volatileProfile, access).Status, 400);

    // Signing in again with the same device id must give a different user, otherwise the second
    // token would be accepted for the first user's state.
    auto [other, otherAccess, otherRefresh] = SignIn();
    EXPECT_EQ(Send("PUT", {"state", "Velmo", user}, "{}", otherAccess).Status, 401);

    // Moves the backend's clock past the access token's lifetime without waiting. The refresh
    // token has to survive the same jump, as the next request shows.
    env.backend.AdvanceClock(3601);
    EXPECT_EQ(Send("PUT", {"profile", "Velmo", user}, volatileProfile, access).Status, 401);
    // The body is the bare refresh token, not a JSON object holding it.
    const HttpResponse renewed = Send("POST", {"auth", "refresh-token"}, refresh);
    ASSERT_EQ(renewed.Status, 200);
    const auto tokens = nlohmann::json::parse(renewed.Body);
    // Despite its name, expires_in is compared with the current Unix time, so it has to be a point
    // in time and not a number of seconds remaining.
    EXPECT_GT(tokens["expires_in"].get<std::int64_t>(), env.backend.NowUnixSeconds());
    EXPECT_EQ(Send("PUT", {"profile", "Velmo", user}, volatileProfile, tokens["access_token"]).Status, 200);
    // A refresh token is used once.
    EXPECT_EQ(Send("POST", {"auth", "refresh-token"}, refresh).Status, 401);

    // The request is well formed and names a real user, so the wrong digest must give 401, not the
    // 400 of a malformed body.
    const nlohmann::json wrongDigest = {{"user", user}, {"auth", "00"}, {"profile", nlohmann::json::object()}};
    EXPECT_EQ(Send("POST", {"oauth", "token", "Velmo"}, wrongDigest.dump()).Status, 401);
}

TEST_F(LocalBackendTest, EveryRouteTheClientCallsAnswersASignedInUser) {
    auto [user, access, refresh] = SignIn();
    const nlohmann::json permanent = {{"level", 1}, {"info", {{"device_id", "d1"}}}};
    EXPECT_EQ(Send("POST", {"profile", "Velmo", user}, permanent.dump(), access).Status, 201);
    EXPECT_EQ(Send("PUT", {"state", "Velmo", user}, R"({"Music":0})", access).Status, 200);
    // Compares the raw text, so the state stored by the PUT above must come back unchanged.
    EXPECT_EQ(Send("GET", {"state", "Velmo", user}, {}, access).Body, R"({"Music":0})");
    EXPECT_EQ(Send("GET", {"config", "current", "Velmo", "1.0", user}, {}, access).Status, 200);
    const auto config = nlohmann::json::parse(Send("GET", {"config", "Velmo", "1.0", user}, {}, access).Body);
    EXPECT_TRUE(config["settings"].is_object());
    const auto messages = nlohmann::json::parse(Send("GET", {"message", "Velmo", user}, {}, access).Body);
    EXPECT_TRUE(messages["globalMessages"].is_array());
    EXPECT_TRUE(messages["time"].is_string());
    // An acknowledgement may leave out directAdminMessages and may list no ids.
    EXPECT_EQ(Send("POST", {"message", "Velmo", user}, R"({"globalMessages":[]})", access).Status, 200);
    EXPECT_EQ(Send("POST", {"event"}, R"([{"event_name":"Game Open"}])", access).Status, 200);
    // The event route takes an array even for a single event; the same event as a bare object is
    // refused.
    EXPECT_EQ(Send("POST", {"event"}, R"({"event_name":"Game Open"})", access).Status, 400);
    EXPECT_EQ(Send("GET", {"status"}).Status, 200);
}

TEST_F(LocalBackendTest, PushedConfigurationAndCommandsReachThePlayerUntilAcknowledged) {
    auto [user, access, refresh] = SignIn();
    auto [other, otherAccess, otherRefresh] = SignIn();
    // "Common" is pushed as an object and "Social" as a string. Players receive both as strings:
    // the object is serialized, and the string is passed on without a second layer of quotes.
    const HttpResponse pushed =
        Send("POST", {"admin", "config"}, R"({"settings":{"Common":{"SpinnerMaxTime":9},"Social":"{}"}})");
    ASSERT_EQ(pushed.Status, 200);
    const std::string hash = nlohmann::json::parse(pushed.Body)["configHash"];
    // The current-configuration route answers the bare hash as its body, so a client can compare
    // it without parsing JSON.
    EXPECT_EQ(Send("GET", {"config", "current", "Velmo", "1.0", user}, {}, access).Body, hash);
    const auto config = nlohmann::json::parse(Send("GET", {"config", "Velmo", "1.0", user}, {}, access).Body);
    EXPECT_EQ(config["settings"]["Common"], R"({"SpinnerMaxTime":9})");
    EXPECT_EQ(config["settings"]["Social"], "{}");

    const auto id = [&](const std::string& body) {
        const HttpResponse reply = Send("POST", {"admin", "command"}, body);
        EXPECT_EQ(reply.Status, 200) << body;
        return nlohmann::json::parse(reply.Body)["uuid"].get<std::string>();
    };
    // A command without a user is global; the next one names a user and so goes to that player's
    // direct list only.
    const std::string global = id(R"({"action":"ADD_RESOURCE","message":"x"})");
    const std::string direct = id(R"({"user":")" + user + R"(","action":"SET_STATE","message":{"Music":1}})");
    for (const char* bad : {R"({"message":"x"})", R"({"action":"SET_STATE"})", R"({"user":7,"action":"A","message":""})"})
        EXPECT_EQ(Send("POST", {"admin", "command"}, bad).Status, 400) << bad;

    const auto messages = [&](const std::string& who, const std::string& token) {
        return nlohmann::json::parse(Send("GET", {"message", "Velmo", who}, {}, token).Body);
    };
    auto mine = messages(user, access);
    // Stops the test on a wrong size, because the next line indexes the first element.
    ASSERT_EQ(mine["globalMessages"].size(), 1u);
    EXPECT_EQ(mine["globalMessages"][0]["uuid"], global);
    ASSERT_EQ(mine["directAdminMessages"].size(), 1u);
    EXPECT_EQ(mine["directAdminMessages"][0]["message"], R"({"Music":1})");
    EXPECT_TRUE(messages(other, otherAccess)["directAdminMessages"].empty());

    // An id acknowledged in the wrong list, or another player's, changes nothing.
    const nlohmann::json wrongList = {{"globalMessages", {direct}}, {"directAdminMessages", {global}}};
    EXPECT_EQ(Send("POST", {"message", "Velmo", user}, wrongList.dump(), access).Status, 200);
    EXPECT_EQ(Send("POST", {"message", "Velmo", user}, R"({"globalMessages":[1]})", access).Status, 400);
    // Both commands are still pending, listed in the order they were sent.
    EXPECT_EQ(env.backend.PendingCommandIds(user), (std::vector<std::string>{global, direct}));
    const nlohmann::json acknowledged = {{"globalMessages", {global}}, {"directAdminMessages", {direct}}};
    EXPECT_EQ(Send("POST", {"message", "Velmo", user}, acknowledged.dump(), access).Status, 200);
    mine = messages(user, access);
    EXPECT_TRUE(mine["globalMessages"].empty());
    EXPECT_TRUE(mine["directAdminMessages"].empty());
    // Acknowledging a global command counts for one player only; the other still receives it.
    EXPECT_EQ(messages(other, otherAccess)["globalMessages"].size(), 1u);
}

TEST_F(LocalBackendTest, AdminRoutesAnswerNoPeerOutsideThisMachine) {
    // Listening on all interfaces is what lets the machine reach this backend through its own
    // outside address.
    backend::LocalBackend reachable(backend::LocalBackendSettings{.Host = "0.0.0.0"});
    const int port = reachable.Start();
    std::string outsideAddress;
    ifaddrs* interfaces = nullptr;
    ASSERT_EQ(getifaddrs(&interfaces), 0);
    for (ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text);
        if (std::string(text).rfind("127.", 0) != 0) outsideAddress = text;
    }
    // The list is freed before the skip below, which returns from the test.
    freeifaddrs(interfaces);
    if (outsideAddress.empty()) GTEST_SKIP() << "this machine has no address besides loopback";
    // From a non-loopback address of this machine the peer is not loopback.
    httplib::Client outside(outsideAddress, port);
    const auto refused = outside.Post("/admin/config", R"({"settings":{}})", "application/json");
    // The result converts to false when no response arrived, and reading its status would then be
    // invalid.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    // Same route and same body as above, so the peer's address is the only difference between 403
    // and 200.
    httplib::Client local("127.0.0.1", port);
    const auto accepted = local.Post("/admin/config", R"({"settings":{}})", "application/json");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, 200);
}

}  // namespace
}  // namespace landrix
