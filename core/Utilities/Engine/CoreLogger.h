#pragma once

// A static logger with fixed prefixes: "[Custom Logs] " + message, or "[" + customKey + "] " +
// message. The forms with arguments fill the message's numbered placeholders ("{0}", "{1}" ...)
// with each argument serialized to JSON (3 gives 3, "x" gives "x" with its quotes; a placeholder
// without an argument becomes empty). Each level has eight forms:
//
//   CoreLogger::Log(message)                          CoreLogger::Log(message, args...)
//   CoreLogger::Log(customKey, message)               CoreLogger::Log(customKey, message, args...)
//   CoreLogger::Log(message, context)                 CoreLogger::Log(message, context, args...)
//   CoreLogger::Log(customKey, message, context)      CoreLogger::Log(customKey, context, message, args...)
//
// A second text argument always makes the first a key (as with overloads preferring the more
// specific parameter). The calls exist only when ENABLE_LOGS is defined; otherwise they compile to
// nothing and no argument is serialized. The two builds may be mixed in one program: each is its own
// inline namespace.

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"

namespace landrix {

namespace detail {

// Fills "{n}" (also "{n,width}" and "{n:format}", whose extras are ignored) with jsonArgs[n], or
// nothing when there is no such argument; "{{" and "}}" stand for single braces.
std::string FormatCoreLogMessage(std::string_view message, const std::vector<std::string>& jsonArgs);

// The argument as JSON text. Logging never throws: bytes that are not UTF-8 become U+FFFD, and an
// argument whose conversion fails is written as a note saying why.
std::string DumpCoreLogArgument(const nlohmann::json& json);
std::string CoreLogArgumentFailure(const std::exception& error);
template <class T>
std::string SerializeCoreLogArgument(const T& argument) {
    try {
        return DumpCoreLogArgument(nlohmann::json(argument));
    } catch (const std::exception& error) {
        return CoreLogArgumentFailure(error);
    }
}

template <class T>
concept CoreLogText = std::convertible_to<const T&, std::string_view>;
template <class T>
concept CoreLogContext = std::convertible_to<const T&, const ILogContext*>;
template <class T>
concept CoreLogArgument = !CoreLogText<T> && !CoreLogContext<T>;

}  // namespace detail

#ifdef ENABLE_LOGS
inline namespace core_logs_enabled {
#else
inline namespace core_logs_disabled {
#endif

// One level's eight forms.
template <LogType Level>
class CoreLoggerLevel {
public:
    void operator()(std::string_view message) const { Write(nullptr, message, nullptr); }
    void operator()(std::string_view customKey, std::string_view message) const {
        Write(&customKey, message, nullptr);
    }
    void operator()(std::string_view message, const ILogContext* context) const {
        Write(nullptr, message, context);
    }
    void operator()(std::string_view customKey, std::string_view message, const ILogContext* context) const {
        Write(&customKey, message, context);
    }

    template <detail::CoreLogArgument First, class... Rest>
    void operator()(std::string_view message, const First& first, const Rest&... rest) const {
        WriteFormatted(nullptr, message, nullptr, first, rest...);
    }
    template <class First, class... Rest>
    requires(!(sizeof...(Rest) == 0 && detail::CoreLogContext<First>)) void operator()(
        std::string_view customKey, std::string_view message, const First& first, const Rest&... rest) const {
        WriteFormatted(&customKey, message, nullptr, first, rest...);
    }
    template <detail::CoreLogArgument First, class... Rest>
    void operator()(std::string_view message, const ILogContext* context, const First& first,
                    const Rest&... rest) const {
        WriteFormatted(nullptr, message, context, first, rest...);
    }
    template <class... Args>
    void operator()(std::string_view customKey, const ILogContext* context, std::string_view message,
                    const Args&... args) const {
        WriteFormatted(&customKey, message, context, args...);
    }

private:
#ifdef ENABLE_LOGS
    static void Write(const std::string_view* customKey, std::string_view message,
                      const ILogContext* context) {
        std::string text = customKey ? "[" + std::string(*customKey) + "] " : std::string("[Custom Logs] ");
        text += message;
        if constexpr (Level == LogType::Info) {
            Log::Info(text, context);
        } else if constexpr (Level == LogType::Warning) {
            Log::Warning(text, context);
        } else {
            Log::Error(text, context);
        }
    }
    template <class... Args>
    static void WriteFormatted(const std::string_view* customKey, std::string_view message,
                               const ILogContext* context, const Args&... args) {
        const std::vector<std::string> jsonArgs{detail::SerializeCoreLogArgument(args)...};
        Write(customKey, detail::FormatCoreLogMessage(message, jsonArgs), context);
    }
#else
    static void Write(const std::string_view*, std::string_view, const ILogContext*) {}
    template <class... Args>
    static void WriteFormatted(const std::string_view*, std::string_view, const ILogContext*,
                               const Args&...) {}
#endif
};

struct CoreLogger {
    static constexpr CoreLoggerLevel<LogType::Info> Log{};
    static constexpr CoreLoggerLevel<LogType::Warning> Warning{};
    static constexpr CoreLoggerLevel<LogType::Error> LogError{};
};

}  // inline namespace
}  // namespace landrix
