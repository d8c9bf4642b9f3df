#pragma once

// The local backend's store: users, tokens and per-user documents in one SQLite database. Every
// statement is prepared with bound parameters; values from requests never become SQL text.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace landrix::backend {

// A support command: for every player when it has no user.
struct StoredCommand {
    std::string Uuid;
    std::optional<std::string> UserId;
    std::string Action;
    std::string Message;
};

struct IssuedTokens {
    std::string AccessToken;
    std::string RefreshToken;
    std::int64_t ExpiresAt = 0;
};

class Database {
public:
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A new user with a fresh id and authorization token; answers (id, auth).
    std::pair<std::string, std::string> Register(const std::string& deviceId, const std::string& platform);
    // The device id and authorization token a user registered with.
    std::optional<std::pair<std::string, std::string>> FindUser(const std::string& userId);

    IssuedTokens IssueTokens(const std::string& userId, std::int64_t expiresAt);
    // Replaces the pair the refresh token belongs to; none when it is unknown.
    std::optional<IssuedTokens> Refresh(const std::string& refreshToken, std::int64_t expiresAt);
    // The user an access token belongs to, when it is known and not expired at `now`.
    std::optional<std::string> UserOfAccessToken(const std::string& accessToken, std::int64_t now);

    void PutDocument(const std::string& kind, const std::string& userId, const std::string& body);
    std::optional<std::string> GetDocument(const std::string& kind, const std::string& userId);

    // Stores a command; answers its new id.
    std::string AddCommand(const std::optional<std::string>& userId, const std::string& action,
                           const std::string& message);
    // The commands the user has not acknowledged: global ones first, each list in the order added.
    std::vector<StoredCommand> PendingCommands(const std::string& userId);
    // Marks the user's acknowledgement of a global (or of one of its direct) commands; ids of the
    // other kind, or unknown ones, are ignored.
    void Acknowledge(const std::string& userId, const std::string& uuid, bool global);

    void AddEvent(const std::string& userId, const std::string& body);
    std::vector<std::string> Events();

    static std::string RandomToken();

private:
    void Execute(const char* sql);

    sqlite3* _db = nullptr;
    std::mutex _mutex;
};

}  // namespace landrix::backend
