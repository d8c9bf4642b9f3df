#pragma once

// The local backend: a small HTTP server that answers every request of the game's backend client
// (registration, token exchange and refresh, device profile, game state, configuration, support
// messages and their acknowledgements, events, status) with its data in SQLite. Access tokens
// expire and are renewed with their refresh token; malformed bodies get 400 and unknown or
// expired tokens 401.
//
// A configuration or a support command is pushed through the functions below (tests) or through
// the admin routes, which answer only requests from a loopback address:
//   POST /admin/config   {"settings":{"<section name>": <section JSON, as text or object>, ...}}
//                        -> {"configHash":"..."}; replaces the configuration every player gets
//   POST /admin/command  {"user":"<server user id, absent for every player>","action":"SET_STATE",
//                         "message": <text or object>} -> {"uuid":"..."}
//
// Tests start it in process on a free loopback port and script faults per route.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace landrix::backend {

class Database;

// One scripted answer for a route: a status and a raw body, or a hang until the backend stops.
struct ScriptedReply {
    int Status = 500;
    std::string Body;
    std::string ContentType = "text/plain";
    bool Hang = false;

    static ScriptedReply Hanging() {
        ScriptedReply reply;
        reply.Hang = true;
        return reply;
    }
};

struct LocalBackendSettings {
    std::string Host = "127.0.0.1";
    // 0 picks a free port.
    int Port = 0;
    // ":memory:" keeps the data for the life of the backend only.
    std::string DatabasePath = ":memory:";
    std::int64_t AccessTokenLifetimeSeconds = 3600;
    // Larger request bodies are refused with 413.
    std::size_t MaxBodyBytes = 1 << 20;
};

class LocalBackend {
public:
    explicit LocalBackend(LocalBackendSettings settings = {});
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // Binds and serves on a thread of its own; answers the port. Throws when it cannot bind.
    int Start();
    // Serves on the calling thread until Stop is called from elsewhere.
    void Run();
    void Stop();

    int Port() const { return _port; }
    // "http://host:port/"
    std::string BaseAddress() const;

    // Route names: "registry", "oauth", "refresh", "profile", "state", "config-hash", "config",
    // "message" (the GET), "message-ack" (the POST), "event", "status", "admin". Scripted replies
    // are used before the normal handling, in order.
    void Script(const std::string& route, ScriptedReply reply, int times = 1);
    // Requests a route has received, scripted ones included.
    int RequestCount(const std::string& route) const;
    // The request bodies of a route in the order they arrived, the last one, and the
    // Authorization header the last request carried.
    std::vector<std::string> Bodies(const std::string& route) const;
    std::string LastBody(const std::string& route) const;
    std::string LastAuthorization(const std::string& route) const;

    // Replaces the configuration: section name -> the section's JSON text. Answers its hash.
    std::string PushConfiguration(const std::map<std::string, std::string>& settings);
    // Adds a support command for one user, or for every player without one. Answers its id.
    std::string PushCommand(const std::optional<std::string>& userId, const std::string& action,
                            const std::string& message);
    // Ids of the commands the user has not acknowledged.
    std::vector<std::string> PendingCommandIds(const std::string& userId) const;
    // Every event body accepted, in the order received.
    std::vector<std::string> Events() const;

    // Moves the backend's clock, so issued tokens expire without waiting.
    void AdvanceClock(std::int64_t seconds) { _clockOffsetSeconds += seconds; }
    std::int64_t NowUnixSeconds() const;

private:
    struct RouteRecord {
        int count = 0;
        std::vector<std::string> bodies;
        std::string lastAuthorization;
        std::deque<ScriptedReply> script;
    };

    void InstallRoutes();
    void Bind();
    // Counts the request; answers true with the reply filled when a scripted reply applies.
    bool Record(const std::string& route, const void* request, void* response);
    void HangUntilStopped();

    LocalBackendSettings _settings;
    std::unique_ptr<Database> _database;
    struct ServerHolder;
    std::unique_ptr<ServerHolder> _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<std::int64_t> _clockOffsetSeconds{0};
    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stopping = false;
    std::map<std::string, RouteRecord> _routes;
};

}  // namespace landrix::backend
