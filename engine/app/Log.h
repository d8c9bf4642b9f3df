#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace landrix {

enum class LogType { Info, Warning, Error, Exception };

// Anything that can stand as a log entry's context (scene objects, services).
class ILogContext {
public:
    virtual ~ILogContext() = default;
    virtual std::string LogContextName() const = 0;
};

struct LogEntry {
    LogType Type;
    std::string Message;
    std::string Context;  // the context object's name, empty when none was given
};

// The engine log. Entries go to every listener and, unless turned off, to stderr. Safe to call
// from any thread; listeners are called on the logging thread, one entry at a time.
class Log {
public:
    static void Info(std::string_view message, const ILogContext* context = nullptr);
    static void Warning(std::string_view message, const ILogContext* context = nullptr);
    static void Error(std::string_view message, const ILogContext* context = nullptr);
    static void Exception(std::exception_ptr error, const ILogContext* context = nullptr);
    static void Exception(const std::exception& error, const ILogContext* context = nullptr);

    // The notification for each logged entry.
    static Subscription Listen(std::function<void(const LogEntry&)> listener);

    static void SetStderrEnabled(bool enabled);
    static bool StderrEnabled();

    static std::string Describe(const std::exception_ptr& error);
};

// Collects every entry logged while it lives, and keeps them off stderr; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    std::size_t Count(LogType type) const;
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    Subscription _listening;
    bool _stderrWas;
};

}  // namespace landrix
