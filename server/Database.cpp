/*
 * Keeps the backend's data in SQLite over one connection, with _mutex held by each method that
 * queries it. Queries go through a Statement, which prepares, binds, steps and finalizes; the
 * schema is set up through Execute. Failures to prepare or step throw std::runtime_error, while a
 * lookup that finds no row answers nullopt. Statements are created after the lock is taken, so
 * they are finalized before it is released.
 */
#include "server/Database.h"

#include <openssl/rand.h>
#include <sqlite3.h>

#include <stdexcept>

namespace landrix::backend {

namespace {

// Owns one prepared statement. Parameters count from 1 and columns from 0, and columns may be read
// only after a Step that returned true.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        // The -1 has SQLite read the text up to its terminator. When preparing fails the handle
        // stays null, so throwing here leaks nothing although the destructor will not run.
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("sqlite prepare: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not live until
        // Step.
        sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(_statement, index, value);
        return *this;
    }
    // True while a row is available.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        // A broken constraint, such as a duplicate primary key, ends up here too.
        throw std::runtime_error(std::string("sqlite step: ") + sqlite3_errmsg(_db));
    }
    std::string Text(int column) const {
        // The text is fetched before its byte count, which then describes the UTF-8 form. SQL NULL
        // reads as an empty string; IsNull tells the two apart.
        const auto* text = sqlite3_column_text(_statement, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                    : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(_statement, column); }
    bool IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace

Database::Database(const std::string& path) {
    if (sqlite3_open(path.c_str(), &_db) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed;
        // it is null only when memory ran out. The message is copied before the close, and closing
        // happens here because a constructor that throws gets no destructor call.
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open database " + path + ": " + message);
    }
    Execute("PRAGMA journal_mode=WAL");
    // Existing tables are left as they are, so reopening a file keeps its rows, but a column added
    // to one of these statements would not reach an older file.
    Execute("CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, auth TEXT NOT NULL, device_id TEXT NOT NULL,"
            " platform TEXT NOT NULL)");
    Execute("CREATE TABLE IF NOT EXISTS tokens (access TEXT PRIMARY KEY, refresh TEXT NOT NULL UNIQUE,"
            " user_id TEXT NOT NULL, expires_at INTEGER NOT NULL)");
    Execute("CREATE TABLE IF NOT EXISTS documents (kind TEXT NOT NULL, user_id TEXT NOT NULL, body TEXT NOT NULL,"
            " PRIMARY KEY (kind, user_id))");
    // AUTOINCREMENT never reuses a number, so seq gives the order of adding. A null user_id marks
    // a command for everyone.
    Execute("CREATE TABLE IF NOT EXISTS commands (seq INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT NOT NULL UNIQUE,"
            " user_id TEXT, action TEXT NOT NULL, message TEXT NOT NULL)");
    Execute("CREATE TABLE IF NOT EXISTS acknowledgements (uuid TEXT NOT NULL, user_id TEXT NOT NULL,"
            " PRIMARY KEY (uuid, user_id))");
    Execute("CREATE TABLE IF NOT EXISTS events (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,"
            " body TEXT NOT NULL)");
}

Database::~Database() { sqlite3_close(_db); }

void Database::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocates the error text, so it is copied and then released with sqlite3_free.
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("sqlite: " + message);
    }
}

// Turns 24 random bytes into 48 hex digits, high half first: 0xA7 becomes "a7".
std::string Database::RandomToken() {
    unsigned char bytes[24];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes");
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::pair<std::string, std::string> Database::Register(const std::string& deviceId, const std::string& platform) {
    std::lock_guard lock(_mutex);
    // One letter and 16 hex digits, so 64 random bits. A repeated id would break the primary key
    // and throw.
    std::string id = "u" + RandomToken().substr(0, 16);
    std::string auth = RandomToken();
    Statement(_db, "INSERT INTO users (id, auth, device_id, platform) VALUES (?, ?, ?, ?)")
        .Bind(1, id).Bind(2, auth).Bind(3, deviceId).Bind(4, platform).Step();
    return {id, auth};
}

std::optional<std::pair<std::string, std::string>> Database::FindUser(const std::string& userId) {
    std::lock_guard lock(_mutex);
    Statement select(_db, "SELECT device_id, auth FROM users WHERE id = ?");
    select.Bind(1, userId);
    if (!select.Step()) return std::nullopt;
    return std::pair{select.Text(0), select.Text(1)};
}

// Takes _mutex itself, so it must not be called with the lock held.
IssuedTokens Database::IssueTokens(const std::string& userId, std::int64_t expiresAt) {
    std::lock_guard lock(_mutex);
    IssuedTokens tokens{RandomToken(), RandomToken(), expiresAt};
    Statement(_db, "INSERT INTO tokens (access, refresh, user_id, expires_at) VALUES (?, ?, ?, ?)")
        .Bind(1, tokens.AccessToken).Bind(2, tokens.RefreshToken).Bind(3, userId).Bind(4, expiresAt).Step();
    return tokens;
}

std::optional<IssuedTokens> Database::Refresh(const std::string& refreshToken, std::int64_t expiresAt) {
    std::string userId;
    {
        std::lock_guard lock(_mutex);
        Statement select(_db, "SELECT user_id FROM tokens WHERE refresh = ?");
        select.Bind(1, refreshToken);
        if (!select.Step()) return std::nullopt;
        userId = select.Text(0);
        Statement(_db, "DELETE FROM tokens WHERE refresh = ?").Bind(1, refreshToken).Step();
    }
    return IssueTokens(userId, expiresAt);
}

std::optional<std::string> Database::UserOfAccessToken(const std::string& accessToken, std::int64_t now) {
    std::lock_guard lock(_mutex);
    // The comparison is strict: a token with expires_at 1000 is good at 999 and no longer at 1000.
    Statement select(_db, "SELECT user_id FROM tokens WHERE access = ? AND expires_at > ?");
    select.Bind(1, accessToken).Bind(2, now);
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

void Database::PutDocument(const std::string& kind, const std::string& userId, const std::string& body) {
    std::lock_guard lock(_mutex);
    // The conflict target is the table's primary key, so a second write for the same kind and user
    // replaces the body; "excluded" is the row that could not be inserted.
    Statement(_db, "INSERT INTO documents (kind, user_id, body) VALUES (?, ?, ?)"
                   " ON CONFLICT (kind, user_id) DO UPDATE SET body = excluded.body")
        .Bind(1, kind).Bind(2, userId).Bind(3, body).Step();
}

std::optional<std::string> Database::GetDocument(const std::string& kind, const std::string& userId) {
    std::lock_guard lock(_mutex);
    Statement select(_db, "SELECT body FROM documents WHERE kind = ? AND user_id = ?");
    select.Bind(1, kind).Bind(2, userId);
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

}  // namespace landrix::backend

namespace landrix::backend {

std::string Database::AddCommand(const std::optional<std::string>& userId, const std::string& action,
                                 const std::string& message) {
    std::lock_guard lock(_mutex);
    std::string uuid = RandomToken().substr(0, 32);
    Statement insert(_db, "INSERT INTO commands (uuid, user_id, action, message) VALUES (?, ?, ?, ?)");
    insert.Bind(1, uuid).Bind(3, action).Bind(4, message);
    // A parameter left unbound is NULL in SQLite, which is how a command without a user is stored
    // as one for everyone.
    if (userId) insert.Bind(2, *userId);
    insert.Step();
    return uuid;
}

std::vector<StoredCommand> Database::PendingCommands(const std::string& userId) {
    std::lock_guard lock(_mutex);
    // ?1 stands in both conditions but is bound once. "user_id IS NOT NULL" is 0 for global
    // commands and 1 for direct ones, which puts the global ones first.
    Statement select(_db, "SELECT uuid, user_id, action, message FROM commands"
                          " WHERE (user_id IS NULL OR user_id = ?1)"
                          " AND NOT EXISTS (SELECT 1 FROM acknowledgements a WHERE a.uuid = commands.uuid"
                          " AND a.user_id = ?1)"
                          " ORDER BY user_id IS NOT NULL, seq");
    select.Bind(1, userId);
    std::vector<StoredCommand> commands;
    while (select.Step()) {
        StoredCommand command{select.Text(0), std::nullopt, select.Text(2), select.Text(3)};
        // The null check comes before Text reads the column, as a read may convert the value and
        // change its reported type.
        if (!select.IsNull(1)) command.UserId = select.Text(1);
        commands.push_back(std::move(command));
    }
    return commands;
}

void Database::Acknowledge(const std::string& userId, const std::string& uuid, bool global) {
    std::lock_guard lock(_mutex);
    // The row is inserted from a SELECT on commands, so an id that is unknown, of the other kind
    // or another user's selects nothing and adds nothing. OR IGNORE makes a repeated
    // acknowledgement harmless.
    Statement(_db, global ? "INSERT OR IGNORE INTO acknowledgements (uuid, user_id) SELECT uuid, ?2 FROM commands"
                            " WHERE uuid = ?1 AND user_id IS NULL"
                          : "INSERT OR IGNORE INTO acknowledgements (uuid, user_id) SELECT uuid, ?2 FROM commands"
                            " WHERE uuid = ?1 AND user_id = ?2")
        .Bind(1, uuid).Bind(2, userId).Step();
}

void Database::AddEvent(const std::string& userId, const std::string& body) {
    std::lock_guard lock(_mutex);
    Statement(_db, "INSERT INTO events (user_id, body) VALUES (?, ?)").Bind(1, userId).Bind(2, body).Step();
}

std::vector<std::string> Database::Events() {
    std::lock_guard lock(_mutex);
    // seq grows with each insert, so events come back in the order they were added.
    Statement select(_db, "SELECT body FROM events ORDER BY seq");
    std::vector<std::string> bodies;
    while (select.Step()) bodies.push_back(select.Text(0));
    return bodies;
}

}  // namespace landrix::backend
