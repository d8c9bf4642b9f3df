/*
 * Each call is serialized before the lock is taken, then appended through a freshly opened file.
 */
#include "engine/sdk/SdkCallLog.h"

#include <fstream>
#include <system_error>

#include "engine/app/Log.h"

namespace landrix {

SdkCallLog::SdkCallLog(std::filesystem::path directory, std::string name)
    : _path(std::move(directory) / (std::move(name) + ".jsonl")) {}

void SdkCallLog::Append(const nlohmann::ordered_json& call) {
    const std::string line = call.dump() + "\n";
    std::lock_guard lock(_mutex);
    std::error_code error;
    // The error goes unread because a missing directory makes the open below fail, which is
    // reported there.
    std::filesystem::create_directories(_path.parent_path(), error);
    std::ofstream file(_path, std::ios::app | std::ios::binary);
    if (file) file.write(line.data(), static_cast<std::streamsize>(line.size())).flush();
    // Covers a failed open as well as a failed write.
    if (!file && !_failureLogged) {
        _failureLogged = true;
        Log::Error("Can't write the SDK stand-in's record to " + _path.string());
    }
}

}  // namespace landrix
