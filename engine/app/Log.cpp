/*
 * Sends each log entry to stderr and to the listeners, all through one process-wide state guarded
 * by one mutex. The public Log functions only pick the type and text and pass them to Write, which
 * builds the entry and delivers it under the lock. LogCapture is built on the same public calls:
 * it mutes stderr, listens while it lives and then puts the earlier setting back.
 */
#include "engine/app/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/reactive/HandlerList.h"

namespace landrix {
namespace {

struct LogState {
    // Recursive because listeners run with the lock held: one that logs or calls Listen takes it
    // again on the same thread, which would deadlock with a plain mutex.
    std::recursive_mutex mutex;
    std::shared_ptr<detail::HandlerList<const LogEntry&>> listeners =
        std::make_shared<detail::HandlerList<const LogEntry&>>();
    bool stderrEnabled = true;
};

LogState& State() {
    // Constructed on first use, so logging already works while other static objects are being
    // initialised.
    static LogState state;
    return state;
}

const char* Label(LogType type) {
    switch (type) {
        case LogType::Info: return "info";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Exception: return "exception";
    }
    return "log";
}

void Write(LogType type, std::string_view message, const ILogContext* context) {
    // Built before the lock is taken, so LogContextName runs outside it. The copy also gives
    // fprintf the terminated string that a string_view doesn't promise.
    LogEntry entry{type, std::string(message), context ? context->LogContextName() : std::string()};
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.stderrEnabled) {
        if (entry.Context.empty()) {
            std::fprintf(stderr, "%s: %s\n", Label(type), entry.Message.c_str());
        } else {
            std::fprintf(stderr, "%s: %s (%s)\n", Label(type), entry.Message.c_str(), entry.Context.c_str());
        }
    }
    state.listeners->Invoke(entry);
}

}  // namespace

void Log::Info(std::string_view message, const ILogContext* context) { Write(LogType::Info, message, context); }
void Log::Warning(std::string_view message, const ILogContext* context) { Write(LogType::Warning, message, context); }
void Log::Error(std::string_view message, const ILogContext* context) { Write(LogType::Error, message, context); }

void Log::Exception(std::exception_ptr error, const ILogContext* context) {
    Write(LogType::Exception, Describe(error), context);
}

void Log::Exception(const std::exception& error, const ILogContext* context) {
    Write(LogType::Exception, error.what(), context);
}

std::string Log::Describe(const std::exception_ptr& error) {
    if (!error) return "no exception";
    // An exception_ptr can't be inspected directly; rethrowing it is the way to reach its message.
    // The text is copied into the returned string, so it doesn't depend on the exception staying
    // alive.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

Subscription Log::Listen(std::function<void(const LogEntry&)> listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.listeners->Add(std::move(listener));
}

void Log::SetStderrEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

bool Log::StderrEnabled() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.stderrEnabled;
}

// The old setting is read before stderr is turned off, so nested captures restore it correctly
// when they end in reverse order.
LogCapture::LogCapture() : _stderrWas(Log::StderrEnabled()) {
    Log::SetStderrEnabled(false);
    // The listener keeps a pointer to this object, so the capture must stay at one address while
    // it listens.
    _listening = Log::Listen([this](const LogEntry& entry) { _entries.push_back(entry); });
}

LogCapture::~LogCapture() {
    // Stops listening before the members go, since the listener appends to _entries.
    _listening.Dispose();
    Log::SetStderrEnabled(_stderrWas);
}

std::size_t LogCapture::Count(LogType type) const {
    std::size_t n = 0;
    for (const auto& entry : _entries) n += entry.Type == type ? 1 : 0;
    return n;
}

// Matches case-sensitively within single messages, not in context names; empty text matches as
// soon as one entry exists.
bool LogCapture::Contains(std::string_view text) const {
    for (const auto& entry : _entries) {
        if (entry.Message.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
    for (const auto& entry : _entries) {
        if (entry.Type == type && entry.Message.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace landrix
