/*
 * Gathers platform, device and build values into one record; the braces fill the struct by
 * position, so their order must stay that of the fields in the header.
 */
#include "core/Core/Server/ClientDeviceInfo.h"

#include "core/Core/Info/BuildInfo.h"

namespace landrix {

ClientDeviceInfo ClientDeviceInfo::FromApplication() {
    Application& application = Application::Main();
    Device& device = application.Device();
    return {application.Platform(),
            device.UniqueIdentifier(),
            device.Model(),
            device.OperatingSystem(),
            device.SystemLanguage(),
            application.Version(),
            BuildInfo::VersionCode(),
            application.Identifier(),
            application.ProductName()};
}

}  // namespace landrix
