#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace landrix {

// The desktop stand-ins of the vendor SDKs append what they would send to <dir>/<name>.jsonl, one
// JSON object a line, so a developer can read what would leave the device. A line is written with
// one call and flushed, so a line is there whole or not at all; a failed write is logged once.
class SdkCallLog {
public:
    SdkCallLog(std::filesystem::path directory, std::string name);

    const std::filesystem::path& Path() const { return _path; }
    void Append(const nlohmann::ordered_json& call);

private:
    std::filesystem::path _path;
    std::mutex _mutex;
    bool _failureLogged = false;
};

}  // namespace landrix
