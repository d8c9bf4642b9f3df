#pragma once

#include <cstdint>
#include <string>

#include "engine/app/Application.h"

namespace landrix {

// What the backend client reports about the device and the build, read once at start-up.
struct ClientDeviceInfo {
    RuntimePlatform Platform = RuntimePlatform::Android;
    std::string DeviceId;
    std::string DeviceModel;
    std::string OperatingSystem;
    std::string SystemLanguage;
    std::string AppVersion;
    std::int32_t VersionCode = 0;
    std::string AppId;
    std::string ProductName;

    // From the running application and the build information.
    static ClientDeviceInfo FromApplication();
};

}  // namespace landrix
