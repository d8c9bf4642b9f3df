/*
 * Runs an HTTP server whose handlers check a request, read or write the Database and reply, mostly
 * in JSON. Each handler first calls Record, which logs the request and may answer it with a
 * scripted reply; routes tied to a user then check the bearer token, and the body is checked
 * before anything is stored. _mutex guards the route records and the stop flag, which server
 * threads share with the owner's calls, while the Database has its own lock. Start or Run binds
 * the port before listening, and Stop frees hanging handlers before it stops the server.
 */
#include "server/LocalBackend.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/crypto/Md5.h"
#include "server/Database.h"

namespace landrix::backend {

struct LocalBackend::ServerHolder {
    httplib::Server server;
};

namespace {

using Json = nlohmann::ordered_json;

// One path segment of 1 to 128 characters; it cannot match a slash. The parentheses capture it, so
// a handler reads the first segment as matches[1] and the second as matches[2].
constexpr const char* Segment = "([A-Za-z0-9._~-]{1,128})";
// Request bodies kept per route for tests to read; older ones are dropped.
constexpr std::size_t MaxKeptBodies = 256;
const char* const EmptyConfigHash = "local-empty";

std::string Route(std::initializer_list<std::string_view> parts) {
    std::string pattern;
    for (std::string_view part : parts) pattern += part;
    return pattern;
}

// With an empty body just the status is set, and the content type goes unused.
void Reply(httplib::Response& response, int status, const std::string& body = {},
           const char* contentType = "application/json") {
    response.status = status;
    if (!body.empty()) response.set_content(body, contentType);
}

void BadRequest(httplib::Response& response, std::string_view why) {
    Reply(response, 400, Json{{"error", why}}.dump());
}

std::optional<Json> ParseObject(const std::string& body) {
    // With exceptions off, malformed text gives a discarded value instead of a throw. Arrays and
    // plain values are refused too, so callers can look up keys right away.
    Json json = Json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

// The key is tested first because operator[] on a const object must not be given a missing key.
bool IsString(const Json& object, const char* key) { return object.contains(key) && object[key].is_string(); }

// Absent, or a list of texts.
bool IsTextList(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_array()) return false;
    for (const Json& item : *found)
        if (!item.is_string()) return false;
    return true;
}

// Wants an object whose values are all texts; an empty one passes. The handlers that call this
// check the profile's shape but do not store it.
bool IsProfileObject(const Json& object) {
    if (!object.contains("profile") || !object["profile"].is_object()) return false;
    for (const auto& [key, value] : object["profile"].items()) {
        if (!value.is_string()) return false;
    }
    return true;
}

std::string TokenReply(const IssuedTokens& tokens) {
    return Json{{"access_token", tokens.AccessToken},
                {"refresh_token", tokens.RefreshToken},
                {"expires_in", tokens.ExpiresAt}}
        .dump();
}

std::string UtcTimeText(std::int64_t unixSeconds) {
    std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    // gmtime_r fills the caller's struct rather than a shared one, which matters with several
    // server threads. Second 0 gives "1970-01-01T00:00:00+00:00", 25 characters, well within the
    // buffer; the offset can be fixed text because the time is UTC.
    gmtime_r(&time, &parts);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+00:00", &parts);
    return text;
}

}  // namespace

LocalBackend::LocalBackend(LocalBackendSettings settings)
    : _settings(std::move(settings)),
      _database(std::make_unique<Database>(_settings.DatabasePath)),
      _server(std::make_unique<ServerHolder>()) {
    // httplib itself refuses larger bodies, so they do not reach the handlers or their records.
    _server->server.set_payload_max_length(_settings.MaxBodyBytes);
    // One request a connection: a worker never idles on a kept-alive socket, so Stop ends at once.
    _server->server.set_keep_alive_max_count(1);
    InstallRoutes();
}

// The server thread uses this object's members, so it has to be joined before they go; destroying
// a thread that is still joinable would end the process.
LocalBackend::~LocalBackend() { Stop(); }

// The offset shifts the clock for token expiry and for the time sent with messages alike, so both
// can be moved without waiting.
std::int64_t LocalBackend::NowUnixSeconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() + _clockOffsetSeconds.load();
}

// Meaningful only once Bind has set the port.
std::string LocalBackend::BaseAddress() const {
    return "http://" + _settings.Host + ":" + std::to_string(_port) + "/";
}

void LocalBackend::Bind() {
    auto& server = _server->server;
    // Port 0 lets the system pick a free one, which _port then holds. Failure on either path
    // leaves a value that is not positive, so one check covers both.
    if (_settings.Port == 0) {
        _port = server.bind_to_any_port(_settings.Host);
    } else {
        _port = server.bind_to_port(_settings.Host, _settings.Port) ? _settings.Port : -1;
    }
    if (_port <= 0) throw std::runtime_error("cannot bind " + _settings.Host + ":" + std::to_string(_settings.Port));
}

int LocalBackend::Start() {
    // Binding on the calling thread lets a failure throw to the caller and makes the port known
    // before the thread starts.
    Bind();
    _thread = std::thread([this] { _server->server.listen_after_bind(); });
    // A stop before the server runs would be lost, leaving the thread in accept for ever.
    while (!_server->server.is_running()) std::this_thread::yield();
    return _port;
}

// Serves on the calling thread and returns only when the server stops, so Stop has to come from
// another thread.
void LocalBackend::Run() {
    Bind();
    _server->server.listen_after_bind();
}

void LocalBackend::Stop() {
    {
        // The flag is set under the lock that HangUntilStopped waits with; otherwise the
        // notification could fall between a waiter's check and its sleep and be lost.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stopped.notify_all();
    // This comes after waking the hanging handlers, since the server waits for its workers before
    // listening ends, and the join waits for that. After Run, or on a second Stop, there is no
    // thread to join.
    _server->server.stop();
    if (_thread.joinable()) _thread.join();
}

// Routes go by the names the handlers give Record, such as "state", not by URL. The replies join
// the end of the route's queue and are used up one a request; a count of zero or less adds
// nothing.
void LocalBackend::Script(const std::string& route, ScriptedReply reply, int times) {
    std::lock_guard lock(_mutex);
    for (int i = 0; i < times; ++i) _routes[route].script.push_back(reply);
}

int LocalBackend::RequestCount(const std::string& route) const {
    std::lock_guard lock(_mutex);
    // Looking up with find keeps a mere question from creating a record; a route not yet seen
    // counts 0.
    auto found = _routes.find(route);
    return found == _routes.end() ? 0 : found->second.count;
}

std::vector<std::string> LocalBackend::Bodies(const std::string& route) const {
    std::lock_guard lock(_mutex);
    auto found = _routes.find(route);
    // The list is copied while the lock is held, oldest body first, since server threads may go on
    // adding to it.
    return found == _routes.end() ? std::vector<std::string>() : found->second.bodies;
}

std::string LocalBackend::LastBody(const std::string& route) const {
    std::lock_guard lock(_mutex);
    auto found = _routes.find(route);
    // An empty result can mean no request yet or a request without a body; RequestCount tells
    // which.
    return found == _routes.end() || found->second.bodies.empty() ? std::string() : found->second.bodies.back();
}

std::string LocalBackend::PushConfiguration(const std::map<std::string, std::string>& settings) {
    Json texts = Json::object();
    // The map is sorted by name, so equal settings give the same JSON text and thus the same hash,
    // whatever order they were added in.
    for (const auto& [name, text] : settings) texts[name] = text;
    const std::string hash = Md5::UpperHex(texts.dump());
    // Replaces the previous configuration as a whole: a setting missing from this push is gone.
    // The key is the one the configuration helper in InstallRoutes reads.
    _database->PutDocument("config", "", Json{{"configHash", hash}, {"settings", texts}}.dump());
    return hash;
}

std::string LocalBackend::PushCommand(const std::optional<std::string>& userId, const std::string& action,
                                      const std::string& message) {
    return _database->AddCommand(userId, action, message);
}

// An id drops out of this list once the user acknowledges the command, so it shows what a client
// has yet to confirm.
std::vector<std::string> LocalBackend::PendingCommandIds(const std::string& userId) const {
    std::vector<std::string> ids;
    for (const StoredCommand& command : _database->PendingCommands(userId)) ids.push_back(command.Uuid);
    return ids;
}

std::vector<std::string> LocalBackend::Events() const { return _database->Events(); }

std::string LocalBackend::LastAuthorization(const std::string& route) const {
    std::lock_guard lock(_mutex);
    auto found = _routes.find(route);
    return found == _routes.end() ? std::string() : found->second.lastAuthorization;
}

void LocalBackend::HangUntilStopped() {
    std::unique_lock lock(_mutex);
    // Waiting releases _mutex, so other requests are still recorded meanwhile. The predicate
    // covers false wake-ups and a stop that came first; as the flag is not reset, later calls
    // return at once.
    _stopped.wait(lock, [this] { return _stopping; });
}

// Returns true when the response is already filled in and the handler must return without touching
// it. Requests are logged before any check of token or body, so refused ones count as well.
bool LocalBackend::Record(const std::string& route, const void* requestPointer, void* responsePointer) {
    const auto& request = *static_cast<const httplib::Request*>(requestPointer);
    auto& response = *static_cast<httplib::Response*>(responsePointer);
    // The reply is copied out of the record so that the lock is free when it is sent.
    // HangUntilStopped locks the same mutex and would deadlock if it were still held.
    std::optional<ScriptedReply> scripted;
    {
        std::lock_guard lock(_mutex);
        RouteRecord& record = _routes[route];
        ++record.count;
        record.bodies.push_back(request.body);
        // At the 257th body the first is dropped, while the count goes on.
        if (record.bodies.size() > MaxKeptBodies) record.bodies.erase(record.bodies.begin());
        record.lastAuthorization = request.get_header_value("Authorization");
        if (!record.script.empty()) {
            scripted = record.script.front();
            record.script.pop_front();
        }
    }
    if (!scripted) return false;
    if (scripted->Hang) {
        HangUntilStopped();
        // Reached only during a stop, so the held request still gets an answer.
        Reply(response, 503);
        return true;
    }
    Reply(response, scripted->Status, scripted->Body, scripted->ContentType.c_str());
    return true;
}

void LocalBackend::InstallRoutes() {
    auto& server = _server->server;
    // Handlers run after this method has returned, so they capture this value and the helper
    // lambdas by copy; a reference to a local would dangle.
    const std::int64_t lifetime = _settings.AccessTokenLifetimeSeconds;

    // The user a protected request is for: 401 unless its bearer token is current and belongs to
    // the user named in the path.
    auto authorize = [this](const httplib::Request& request, httplib::Response& response,
                            const std::string& userId) {
        const std::string header = request.get_header_value("Authorization");
        constexpr std::string_view scheme = "Bearer ";
        std::optional<std::string> owner;
        // rfind from position 0 matches only at the start, so the scheme must open the header.
        // Anything else leaves no owner and ends in the 401 below.
        if (header.rfind(scheme, 0) == 0) owner = _database->UserOfAccessToken(header.substr(scheme.size()),
                                                                              NowUnixSeconds());
        // A valid token of another user gets the same answer as an unknown one. The response is
        // complete when this returns false, so the handler just returns.
        if (!owner || *owner != userId) {
            Reply(response, 401, Json{{"error", "unauthorized"}}.dump());
            return false;
        }
        return true;
    };

    server.Post(Route({"/registry/", Segment}), [this](const httplib::Request& request, httplib::Response& response) {
        if (Record("registry", &request, &response)) return;
        auto body = ParseObject(request.body);
        if (!body || !IsString(*body, "device_id") || !IsString(*body, "platform") || !IsProfileObject(*body))
            return BadRequest(response, "expected device_id, platform and profile");
        // The id and auth returned here are what the token route needs later, together with the
        // device id.
        auto [id, auth] = _database->Register((*body)["device_id"], (*body)["platform"]);
        Reply(response, 200, Json{{"user", id}, {"auth", auth}}.dump());
    });

    server.Post(Route({"/oauth/token/", Segment}),
                [this, lifetime](const httplib::Request& request, httplib::Response& response) {
                    if (Record("oauth", &request, &response)) return;
                    auto body = ParseObject(request.body);
                    if (!body || !IsString(*body, "user") || !IsString(*body, "auth") || !IsProfileObject(*body))
                        return BadRequest(response, "expected user, auth and profile");
                    auto user = _database->FindUser((*body)["user"]);
                    // The client proves itself with a digest of the device id followed directly by
                    // its auth: "d1" and "ab" are hashed as "d1ab". The comparison is exact, so
                    // letter case counts, and a wrong digest gets the same reply as an unknown
                    // user.
                    if (!user || Md5::UpperHex(user->first + user->second) != (*body)["auth"].get<std::string>())
                        return Reply(response, 401, Json{{"error", "unknown user or digest"}}.dump());
                    Reply(response, 200,
                          TokenReply(_database->IssueTokens((*body)["user"], NowUnixSeconds() + lifetime)));
                });

    server.Post("/auth/refresh-token", [this, lifetime](const httplib::Request& request, httplib::Response& response) {
        if (Record("refresh", &request, &response)) return;
        if (request.body.empty()) return BadRequest(response, "expected the refresh token");
        // The body is the bare refresh token, not JSON. On success the old pair is gone, so the
        // client must keep the new one from this reply.
        auto tokens = _database->Refresh(request.body, NowUnixSeconds() + lifetime);
        if (!tokens) return Reply(response, 401, Json{{"error", "unknown refresh token"}}.dump());
        Reply(response, 200, TokenReply(*tokens));
    });

    // Serves both methods. POST needs an "info" object and answers 201; PUT takes any object and
    // answers 200. They store under different kinds, so a PUT leaves the posted profile as it was.
    auto profileUpload = [this, authorize](const httplib::Request& request, httplib::Response& response) {
        if (Record("profile", &request, &response)) return;
        // matches[0] is the whole path, so index 2 is the second segment, which names the user.
        const std::string userId = request.matches[2];
        if (!authorize(request, response, userId)) return;
        auto body = ParseObject(request.body);
        const bool first = request.method == "POST";
        if (!body || (first && (!body->contains("info") || !(*body)["info"].is_object())))
            return BadRequest(response, first ? "expected the volatile profile with info" : "expected a profile");
        _database->PutDocument(first ? "profile" : "profile-volatile", userId, request.body);
        Reply(response, first ? 201 : 200);
    };
    server.Post(Route({"/profile/", Segment, "/", Segment}), profileUpload);
    server.Put(Route({"/profile/", Segment, "/", Segment}), profileUpload);

    server.Put(Route({"/state/", Segment, "/", Segment}),
               [this, authorize](const httplib::Request& request, httplib::Response& response) {
                   if (Record("state", &request, &response)) return;
                   const std::string userId = request.matches[2];
                   if (!authorize(request, response, userId)) return;
                   // Parsing only checks the form; the text is stored as received, and the GET
                   // below gives it back unchanged.
                   if (!ParseObject(request.body)) return BadRequest(response, "expected a game state object");
                   _database->PutDocument("state", userId, request.body);
                   Reply(response, 200);
               });
    server.Get(Route({"/state/", Segment, "/", Segment}),
               [this, authorize](const httplib::Request& request, httplib::Response& response) {
                   // Shares the "state" record with the PUT above, so counts and scripted replies
                   // apply to both together.
                   if (Record("state", &request, &response)) return;
                   const std::string userId = request.matches[2];
                   if (!authorize(request, response, userId)) return;
                   // A user who has not saved yet gets an empty object and a 200, not an error.
                   Reply(response, 200, _database->GetDocument("state", userId).value_or("{}"));
               });

    // The configuration every player gets: the one pushed last, else an empty one.
    auto configuration = [this] {
        const auto stored = _database->GetDocument("config", "");
        // The stored text was written by PushConfiguration, so it parses and has both keys that
        // the routes below read.
        return stored ? Json::parse(*stored)
                      : Json{{"configHash", EmptyConfigHash}, {"settings", Json::object()}};
    };
    server.Get(Route({"/config/current/", Segment, "/", Segment, "/", Segment}),
               [this, authorize, configuration](const httplib::Request& request, httplib::Response& response) {
                   if (Record("config-hash", &request, &response)) return;
                   // These configuration paths have three segments with the user last, hence index
                   // 3 where other routes use 2.
                   if (!authorize(request, response, request.matches[3])) return;
                   // Sends the bare hash as plain text, so a client can compare it with its own
                   // before asking for the settings.
                   Reply(response, 200, configuration()["configHash"].get<std::string>(), "text/plain");
               });
    server.Get(Route({"/config/", Segment, "/", Segment, "/", Segment}),
               [this, authorize, configuration](const httplib::Request& request, httplib::Response& response) {
                   if (Record("config", &request, &response)) return;
                   if (!authorize(request, response, request.matches[3])) return;
                   Reply(response, 200, configuration().dump());
               });

    server.Get(Route({"/message/", Segment, "/", Segment}),
               [this, authorize](const httplib::Request& request, httplib::Response& response) {
                   if (Record("message", &request, &response)) return;
                   const std::string userId = request.matches[2];
                   if (!authorize(request, response, userId)) return;
                   Json global = Json::array();
                   Json direct = Json::array();
                   // Splitting by whether a user is set keeps the stored order within each list.
                   // Reading does not acknowledge: the same commands come back until the client
                   // posts their ids.
                   for (const StoredCommand& command : _database->PendingCommands(userId)) {
                       const Json entry = {{"uuid", command.Uuid}, {"action", command.Action},
                                           {"message", command.Message}};
                       (command.UserId ? direct : global).push_back(entry);
                   }
                   Reply(response, 200,
                         Json{{"globalMessages", global},
                              {"directAdminMessages", direct},
                              {"time", UtcTimeText(NowUnixSeconds())}}
                             .dump());
               });
    server.Post(Route({"/message/", Segment, "/", Segment}),
                [this, authorize](const httplib::Request& request, httplib::Response& response) {
                    if (Record("message-ack", &request, &response)) return;
                    const std::string userId = request.matches[2];
                    if (!authorize(request, response, userId)) return;
                    auto body = ParseObject(request.body);
                    // Both lists are checked before the first acknowledgement, so a malformed body
                    // changes nothing. Either list may be absent.
                    if (!body || !IsTextList(*body, "globalMessages") || !IsTextList(*body, "directAdminMessages"))
                        return BadRequest(response, "expected the executed command ids");
                    // The flag picks both the list and the kind of command to match, so a direct
                    // command's id sent in the global list has no effect.
                    for (const bool global : {true, false})
                        if (auto ids = body->find(global ? "globalMessages" : "directAdminMessages"); ids != body->end())
                            for (const Json& id : *ids) _database->Acknowledge(userId, id.get<std::string>(), global);
                    Reply(response, 200);
                });

    server.Post("/event", [this](const httplib::Request& request, httplib::Response& response) {
        if (Record("event", &request, &response)) return;
        const std::string header = request.get_header_value("Authorization");
        std::optional<std::string> user;
        // This path names no user, so the token's owner is taken as the sender and authorize is
        // not used. 7 is the length of "Bearer " with its space.
        if (header.rfind("Bearer ", 0) == 0) user = _database->UserOfAccessToken(header.substr(7), NowUnixSeconds());
        if (!user) return Reply(response, 401, Json{{"error", "unauthorized"}}.dump());
        Json body = Json::parse(request.body, nullptr, false);
        if (body.is_discarded() || !body.is_array()) return BadRequest(response, "expected an array of events");
        // The whole array is stored as one row, so Events returns one text for each request, not
        // for each event.
        _database->AddEvent(*user, request.body);
        Reply(response, 200);
    });

    // Pushes from a developer or a test on this machine; nobody else may change what players get.
    auto fromLoopback = [](const httplib::Request& request, httplib::Response& response) {
        const std::string& peer = request.remote_addr;
        // The prefix covers the whole IPv4 loopback block, and the last form is how an IPv6 socket
        // reports an IPv4 loopback peer.
        if (peer.rfind("127.", 0) == 0 || peer == "::1" || peer == "::ffff:127.0.0.1") return true;
        Reply(response, 403, Json{{"error", "admin routes answer loopback only"}}.dump());
        return false;
    };
    server.Post("/admin/config", [this, fromLoopback](const httplib::Request& request, httplib::Response& response) {
        // Record comes first, so calls from elsewhere are logged too, and a scripted reply is
        // given before the peer is checked. Both admin routes share the "admin" record.
        if (Record("admin", &request, &response) || !fromLoopback(request, response)) return;
        auto body = ParseObject(request.body);
        if (!body || !body->contains("settings") || !(*body)["settings"].is_object())
            return BadRequest(response, "expected settings");
        // Settings are kept as texts, so other values are written out as JSON: 5 becomes "5" and
        // true becomes "true", while a string goes in without quotes.
        std::map<std::string, std::string> settings;
        for (const auto& [name, value] : (*body)["settings"].items())
            settings[name] = value.is_string() ? value.get<std::string>() : value.dump();
        Reply(response, 200, Json{{"configHash", PushConfiguration(settings)}}.dump());
    });
    server.Post("/admin/command", [this, fromLoopback](const httplib::Request& request, httplib::Response& response) {
        if (Record("admin", &request, &response) || !fromLoopback(request, response)) return;
        auto body = ParseObject(request.body);
        if (!body || !IsString(*body, "action") || !body->contains("message") ||
            (body->contains("user") && !IsString(*body, "user")))
            return BadRequest(response, "expected action and message, and user as text when given");
        // Stays empty when the body names no user, which makes the command one for everyone. A
        // user that is given but is not text was refused above, so a mistyped one cannot turn into
        // a broadcast.
        std::optional<std::string> user;
        if (body->contains("user")) user = (*body)["user"].get<std::string>();
        const Json& message = (*body)["message"];
        // A message may be any JSON value; one that is not a string is stored as its JSON text.
        const std::string text = message.is_string() ? message.get<std::string>() : message.dump();
        Reply(response, 200, Json{{"uuid", PushCommand(user, (*body)["action"], text)}}.dump());
    });

    // Needs no token and does not touch the database, so it answers as soon as the server is
    // listening.
    server.Get("/status", [this](const httplib::Request& request, httplib::Response& response) {
        if (Record("status", &request, &response)) return;
        Reply(response, 200, "ok", "text/plain");
    });
}

}  // namespace landrix::backend
