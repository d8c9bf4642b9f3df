/*
 * Gathers facts about the machine for the game. Names and language are read once, when a Device is
 * constructed, while the identifier is loaded or made on the first call that asks for it and then
 * cached. NewUuid and IsUuid must agree on the text form, since what one writes to disk the other
 * checks on the next run.
 */
#include "engine/app/Device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "engine/app/Files.h"
#include "engine/app/Log.h"

namespace landrix {
namespace {

std::string SystemLocaleName() {
    // The order is the POSIX precedence for messages: LC_ALL overrides LC_MESSAGES, which
    // overrides LANG. A variable set to nothing counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

// The identifier file ends in a line break, which would make the text 37 characters long and fail
// IsUuid. The casts matter because isspace is undefined for negative char values.
std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

}  // namespace

Device::Device(std::filesystem::path dataDirectory)
    : _dataDirectory(std::move(dataDirectory)), _systemLanguage(LanguageFromLocale(SystemLocaleName())) {
    utsname names{};
    if (::uname(&names) == 0) {
        _model = std::string(names.sysname) + " " + names.machine;
        _operatingSystem = std::string(names.sysname) + " " + names.release + " (" + names.version + ")";
    } else {
        _model = "Linux unknown";
        _operatingSystem = "Linux";
    }
}

const std::string& Device::UniqueIdentifier() {
    if (_uniqueIdentifier) return *_uniqueIdentifier;
    const auto file = _dataDirectory / IdentifierFileName;
    if (Files::Exists(file)) {
        try {
            std::string stored = Trimmed(Files::ReadAllText(file));
            if (IsUuid(stored)) return _uniqueIdentifier.emplace(std::move(stored));
            Log::Warning("The device identifier in " + file.string() + " is not a UUID; making a new one");
        } catch (const FileError& error) {
            Log::Warning(std::string(error.what()) + "; making a new device identifier");
        }
    }
    // Set before the file is written, so a failed save still leaves one identifier that stays the
    // same for the rest of the run.
    _uniqueIdentifier = NewUuid();
    try {
        Files::WriteAllTextAtomic(file, *_uniqueIdentifier + "\n");
    } catch (const std::exception& error) {
        Log::Error(std::string("The device identifier is kept for this run only: ") + error.what());
    }
    return *_uniqueIdentifier;
}

std::string Device::LanguageFromLocale(std::string_view localeName) {
    // "ru_RU.UTF-8" is cut at index 2 to "ru". Without a separator the whole name is kept, so
    // "POSIX" fails the length test below, and "C.UTF-8" becomes "c", which is excluded by name.
    const std::size_t end = localeName.find_first_of("_.@-");
    std::string language(localeName.substr(0, end));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool letters = !language.empty() && language.size() <= 3 &&
                         std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!letters || language == "c") return "en";
    return language;
}

void Device::SetScreen(int width, int height, float dpi) {
    _screenWidth = width;
    _screenHeight = height;
    _dpi = dpi;
}

std::string Device::NewUuid() {
    std::random_device source;
    unsigned char bytes[16];
    // Four 32-bit words fill the 16 bytes, each word split with its low byte first.
    for (std::size_t i = 0; i < sizeof bytes; i += 4) {
        const auto word = static_cast<std::uint32_t>(source());
        for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
    }
    // The low four bits stay random: 0xab becomes 0x4b. In byte 8 the low six stay, so 0xff
    // becomes 0xbf.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits, which puts them at
        // text positions 8, 13, 18 and 23, where IsUuid looks.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 0x0f];
    }
    return text;
}

bool Device::IsUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // One comparison refuses both a missing dash and a dash in the wrong place.
        if (dash != (text[i] == '-')) return false;
        if (!dash && !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace landrix
