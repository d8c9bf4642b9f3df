#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Device.h"
#include "engine/app/PreferenceStore.h"
#include "engine/reactive/Event.h"

namespace landrix {

// The platform the game runs on. The Linux desktop build stands in for the phone.
enum class RuntimePlatform { Android };

std::string_view RuntimePlatformName(RuntimePlatform platform);

// Runs the program that opens an address: `argv` is the program and its arguments, never a
// shell line. True when the program was started.
using UrlOpener = std::function<bool(const std::vector<std::string>& argv)>;

// The system clipboard; in-process text unless a backend installs its own.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(std::string text) = 0;
};

struct ApplicationSettings {
    // Where saved data goes; empty: DefaultDataDirectory(). Created on first use.
    std::filesystem::path DataDirectory{};
    // Empty: the project version the build was made from.
    std::string Version{};
    std::string Identifier = "com.landrix.game";
    std::string ProductName = "Landrix";
};

// The application services of the running process. One instance, made at start-up, is the
// application while it lives (Main()); it must outlive everything that uses it.
class Application {
public:
    explicit Application(ApplicationSettings settings = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Main();
    static Application* TryMain();

    // $XDG_DATA_HOME/landrix when XDG_DATA_HOME is an absolute path, else $HOME/.local/share/landrix.
    // Throws when neither is known.
    static std::filesystem::path DefaultDataDirectory(const char* xdgDataHome, const char* home);
    // The same from this process's environment.
    static std::filesystem::path DefaultDataDirectory();

    const std::string& Version() const { return _settings.Version; }
    const std::string& Identifier() const { return _settings.Identifier; }
    const std::string& ProductName() const { return _settings.ProductName; }
    RuntimePlatform Platform() const { return RuntimePlatform::Android; }
    bool IsEditor() const { return false; }

    // The persistent data directory; created (with its parents) the first time it is asked for.
    const std::filesystem::path& PersistentDataPath();

    landrix::Device& Device();
    // The key-value store kept in "prefs.json" of the data directory.
    PreferenceStore& Preferences();

    // Raised by the platform backend: focus gained (true) or lost (false); paused (true) or
    // resumed (false); the application is about to quit (once).
    const Event<bool>& FocusChanged() const { return _focusChanged; }
    const Event<bool>& PauseChanged() const { return _pauseChanged; }
    const Event<>& Quitting() const { return _quitting; }
    void NotifyFocusChanged(bool hasFocus) { _focusChanged.Invoke(hasFocus); }
    void NotifyPauseChanged(bool paused) { _pauseChanged.Invoke(paused); }
    void NotifyQuitting();

    // Opens an http, https, mailto or market address with the system's opener, passing the address
    // as one argument. Any other address is logged and refused (false).
    bool OpenURL(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    // Replaces the program runner (tests record the arguments instead of starting anything).
    void SetUrlOpener(UrlOpener opener) { _urlOpener = std::move(opener); }

    // Asks the main loop to stop after the current frame with the given exit code.
    void Quit(int exitCode = 0);
    bool IsQuitRequested() const { return _quitRequested; }
    int ExitCode() const { return _exitCode; }

    std::string ClipboardText() const { return _clipboard->GetText(); }
    void SetClipboardText(std::string text) { _clipboard->SetText(std::move(text)); }
    void SetClipboard(std::unique_ptr<IClipboard> clipboard);

private:
    ApplicationSettings _settings;
    bool _dataDirectoryMade = false;
    std::optional<landrix::Device> _device;
    std::optional<PreferenceStore> _preferences;
    Event<bool> _focusChanged;
    Event<bool> _pauseChanged;
    Event<> _quitting;
    bool _quitNotified = false;
    bool _quitRequested = false;
    int _exitCode = 0;
    UrlOpener _urlOpener;
    std::unique_ptr<IClipboard> _clipboard;
};

// Starts `argv` as a new process with posix_spawnp: the program is looked up on PATH and gets
// the arguments as they are, no shell sees them. The process id, or -1 (logged) on failure.
int Spawn(const std::vector<std::string>& argv);
// Spawn, with the child reaped in the background when it ends. True when it started.
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace landrix
