/*
 * Collects log entries into a list through a subscription that lasts from Awake to OnDestroy, and
 * joins them into text on request.
 */
#include "engine/sdk/LogConsole.h"

#include "engine/async/PlayerLoop.h"

namespace landrix {
namespace {

LogConsole*& Current() {
    static LogConsole* console = nullptr;
    return console;
}

const char* TypeText(LogType type) {
    switch (type) {
        case LogType::Info: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

}  // namespace

LogConsole* LogConsole::Instance() {
    return Current();
}

void LogConsole::Awake() {
    Current() = this;
    _listening = Log::Listen([this](const LogEntry& entry) { Keep(entry); });
}

void LogConsole::OnDestroy() {
    // The listener captures this, so it is dropped before the console goes.
    _listening.Dispose();
    // A console that woke later has already taken the slot, and the older one must not clear it.
    if (Current() == this) Current() = nullptr;
}

void LogConsole::Keep(const LogEntry& entry) {
    // Entries of other threads would race the main thread's reads.
    const PlayerLoop* loop = PlayerLoop::TryMain();
    // With no main loop there is no thread to compare with, and the entry is kept.
    if (loop && !loop->IsMainThread()) return;
    _entries.push_back(entry);
}

std::string LogConsole::GetAllLogs() const {
    std::string text;
    for (const auto& entry : _entries) {
        text += '[';
        text += TypeText(entry.Type);
        text += "] ";
        text += entry.Message;
        text += '\n';
    }
    return text;
}

}  // namespace landrix
