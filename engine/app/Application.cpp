/*
 * Holds the process-wide application object and the services reached through it. The constructor
 * registers the instance behind `Main()` and the destructor clears it, so one can be made after
 * another but not beside it. The device and the preference store are built on first request, and
 * both go through `PersistentDataPath`, which makes the directory before they use it. Addresses
 * pass a scheme check and then go to a replaceable opener, by default a detached child process.
 */
#include "engine/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "engine/app/Files.h"
#include "engine/app/Log.h"

// POSIX leaves this declaration to the program; it hands the child this process's environment.
extern char** environ;

namespace landrix {
namespace {

Application* s_main = nullptr;

class InMemoryClipboard final : public IClipboard {
public:
    std::string GetText() const override { return _text; }
    void SetText(std::string text) override { _text = std::move(text); }

private:
    std::string _text;
};

std::string Lowercase(std::string_view text) {
    std::string result(text);
    // The cast matters: `tolower` is undefined for a negative `char` other than EOF, which bytes
    // above 127 can be.
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
    }
    return "Unknown";
}

Application::Application(ApplicationSettings settings)
    : _settings(std::move(settings)), _urlOpener(SpawnDetached), _clipboard(std::make_unique<InMemoryClipboard>()) {
    // Throwing here leaves the first instance registered, since the destructor doesn't run for an
    // object whose constructor failed.
    if (s_main) throw std::logic_error("An Application exists already; destroy it before making another.");
    if (_settings.Version.empty()) _settings.Version = LANDRIX_VERSION;
    if (_settings.DataDirectory.empty()) _settings.DataDirectory = DefaultDataDirectory();
    s_main = this;
}

Application::~Application() {
    if (s_main == this) s_main = nullptr;
}

Application& Application::Main() {
    if (!s_main) throw std::logic_error("No Application exists: make one at start-up.");
    return *s_main;
}

Application* Application::TryMain() { return s_main; }

std::filesystem::path Application::DefaultDataDirectory(const char* xdgDataHome, const char* home) {
    // Relative values of XDG_DATA_HOME are to be ignored.
    if (xdgDataHome && *xdgDataHome == '/') return std::filesystem::path(xdgDataHome) / "landrix";
    // Also reached when XDG_DATA_HOME is empty or relative: "data" with HOME "/home/u" gives
    // "/home/u/.local/share/landrix".
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "landrix";
    throw std::runtime_error("No data directory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
}

std::filesystem::path Application::DefaultDataDirectory() {
    return DefaultDataDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

const std::filesystem::path& Application::PersistentDataPath() {
    if (!_dataDirectoryMade) {
        Files::CreateDirectories(_settings.DataDirectory);
        // Set after the call, so a creation that throws is tried again next time.
        _dataDirectoryMade = true;
    }
    return _settings.DataDirectory;
}

Device& Application::Device() {
    if (!_device) _device.emplace(PersistentDataPath());
    return *_device;
}

PreferenceStore& Application::Preferences() {
    if (!_preferences) _preferences.emplace(PersistentDataPath() / PreferenceStore::FileName);
    return *_preferences;
}

void Application::NotifyQuitting() {
    // The flag is raised before the handlers run, so a handler that calls this again returns at
    // once.
    if (std::exchange(_quitNotified, true)) return;
    _quitting.Invoke();
}

bool Application::IsOpenableUrl(std::string_view url) {
    const std::size_t colon = url.find(':');
    // Something must follow the colon: "mailto:" is refused, as is text with no colon at all.
    if (colon == std::string_view::npos || colon + 1 == url.size()) return false;
    static constexpr std::array<std::string_view, 4> Schemes = {"http", "https", "mailto", "market"};
    const std::string scheme = Lowercase(url.substr(0, colon));
    if (std::find(Schemes.begin(), Schemes.end(), scheme) == Schemes.end()) return false;
    // A control character (a NUL above all, which would cut the argument short) makes no address.
    return std::none_of(url.begin(), url.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("Refusing to open \"" + std::string(url) +
                   "\": only http, https, mailto and market addresses are opened");
        return false;
    }
    return _urlOpener({"xdg-open", std::string(url)});
}

// Records the request and returns; a later call replaces the exit code.
void Application::Quit(int exitCode) {
    _quitRequested = true;
    _exitCode = exitCode;
}

void Application::SetClipboard(std::unique_ptr<IClipboard> clipboard) {
    // Null brings back an empty in-process clipboard, so `_clipboard` can be used without a check.
    _clipboard = clipboard ? std::move(clipboard) : std::make_unique<InMemoryClipboard>();
}

int Spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    std::vector<char*> arguments;
    // These pointers borrow the strings of `argv`, which must stay unchanged until the spawn
    // returns. The cast is there because the call takes `char* const*`.
    for (const auto& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    // Returns the error number itself instead of setting `errno`, hence `strerror(error)` below.
    const int error = ::posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ);
    if (error != 0) {
        Log::Error("Can't start " + argv[0] + ": " + std::strerror(error));
        return -1;
    }
    return child;
}

bool SpawnDetached(const std::vector<std::string>& argv) {
    const int child = Spawn(argv);
    if (child < 0) return false;
    // A child that has ended stays a zombie until it is waited for; the detached thread does that
    // without holding up the caller. The result therefore tells that the program started, not how
    // it ended.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace landrix
