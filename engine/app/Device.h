#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace landrix {

// What the game may ask about the device it runs on.
class Device {
public:
    // The device identifier is kept in `dataDirectory`, which must exist when it is first asked for.
    explicit Device(std::filesystem::path dataDirectory);

    // "<brand> <model>": the system name and the machine ("Linux x86_64").
    const std::string& Model() const { return _model; }
    // The system, its release and, in parentheses, its build ("Linux 6.1.0-18-amd64 (#1 SMP ...)").
    const std::string& OperatingSystem() const { return _operatingSystem; }

    // A random UUID made on the first run and read back from the data directory afterwards.
    const std::string& UniqueIdentifier();

    // The code of the system's language ("en", "ru") from LC_ALL, LC_MESSAGES or LANG.
    const std::string& SystemLanguage() const { return _systemLanguage; }
    // "ru_RU.UTF-8" gives "ru"; "C", "POSIX", an empty or unreadable name gives "en".
    static std::string LanguageFromLocale(std::string_view localeName);

    // The screen in pixels and its density in dots per inch; set by the platform backend.
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    float Dpi() const { return _dpi; }
    void SetScreen(int width, int height, float dpi);

    // A version 4 UUID in its lower-case text form, from std::random_device.
    static std::string NewUuid();
    static bool IsUuid(std::string_view text);

    static constexpr std::string_view IdentifierFileName = "device_id";

private:
    std::filesystem::path _dataDirectory;
    std::string _model;
    std::string _operatingSystem;
    std::string _systemLanguage;
    std::optional<std::string> _uniqueIdentifier;
    int _screenWidth = 1080;
    int _screenHeight = 1920;
    float _dpi = 420.0f;
};

}  // namespace landrix
