/*
 * Turns the command line into one run of the program and an exit code: 0 for help, 2 for a bad
 * command line, 1 for an exception or a failed screenshot, otherwise the application's own code.
 * The services are locals of one try block, so declaration order is also lifetime order: what is
 * declared later may point to what is declared earlier and is destroyed first. Application events
 * are forwarded to the scenes, and the runner then drives the platform, the loop and the
 * application frame by frame. After the run come the quit notice, the scene shutdown and the
 * saving of preferences, in that order.
 */
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/CoreIntegration/GameTypes.h"
#include "app/BootstrapScene.h"
#include "audio_sdl/SdlMixerAudioOutput.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/Server/BackendAddress.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/FontFile.h"
#include "engine/assets/StringTables.h"
#include "engine/async/PlayerLoop.h"
#include "engine/audio/AudioClipImporters.h"
#include "engine/audio/AudioListener.h"
#include "engine/gui/GuiRenderHost.h"
#include "engine/input/Input.h"
#include "engine/json/EngineTypes.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/SdlAssetImporters.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/TtfGlyphSource.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr const char* RegularFont = "Fonts/DejaVuSans.ttf";
constexpr const char* BoldFont = "Fonts/DejaVuSans-Bold.ttf";

// Asks the kernel which file is running; the error_code overload reports a failed read without
// throwing. Where the link cannot be read, argv0 is resolved against the current directory
// instead.
std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute(argv0) : path;
}

std::unique_ptr<landrix::IPlatform> MakePlatform(const landrix::CommandLineOptions& options,
                                                 landrix::Application& application,
                                                 const std::filesystem::path& assets) {
    // Headless runs return before any SDL setting is filled in, so the window size and the fonts
    // play no part in them.
    if (options.Headless) return std::make_unique<landrix::HeadlessPlatform>();
    landrix::SdlPlatformSettings settings;
    settings.Width = options.WindowWidth;
    settings.Height = options.WindowHeight;
    settings.Fonts = {assets / RegularFont, assets / BoldFont};
    try {
        return std::make_unique<landrix::SdlPlatform>(application, settings);
    } catch (const landrix::SdlError& error) {
        // Rethrown as a plain runtime_error so that the hint reaches main's last handler, which
        // prints it and exits with 1. Exceptions of other types pass through unchanged.
        throw std::runtime_error(std::string(error.what()) + " (without a display, run with --headless)");
    }
}

// The window draws text with the shipped faces; without them (logged) it keeps the fixed-width
// layout of headless runs.
std::unique_ptr<landrix::TtfGlyphSource> LoadGlyphs(landrix::AssetCatalog& catalog) {
    try {
        // Both faces are needed: if either one throws, the result is null and the fixed-width
        // layout stays in use for regular and bold alike.
        return std::make_unique<landrix::TtfGlyphSource>(catalog.LoadAsset<landrix::FontFile>(RegularFont).Result(),
                                                         catalog.LoadAsset<landrix::FontFile>(BoldFont).Result());
    } catch (const std::exception& error) {
        landrix::Log::Error(std::string("Text keeps the fixed-width font: ") + error.what());
        return nullptr;
    }
}

// Puts the glyph source in use while it lives.
class GlyphsInUse {
public:
    // Holds no ownership, so the source must be declared before this object and outlive it. A null
    // source is passed on as it is, which is what headless runs do.
    explicit GlyphsInUse(const landrix::IGlyphSource* source) { landrix::IGlyphSource::SetCurrent(source); }
    ~GlyphsInUse() { landrix::IGlyphSource::SetCurrent(nullptr); }
    GlyphsInUse(const GlyphsInUse&) = delete;
    GlyphsInUse& operator=(const GlyphsInUse&) = delete;
};

// The window build plays through SDL2_mixer; without an audio device (logged) it stays silent.
std::unique_ptr<landrix::SdlMixerAudioOutput> OpenAudio() {
    try {
        return std::make_unique<landrix::SdlMixerAudioOutput>();
    } catch (const std::exception& error) {
        landrix::Log::Error(std::string("No sound: ") + error.what());
        return nullptr;
    }
}

// Sends every source's sound to the output while it lives; declared before the scenes, so it
// outlives every source.
class AudioOutputInUse {
public:
    // Keeps the output that was set before and puts it back at the end, where GlyphsInUse resets
    // to null. Copying is deleted because a second copy would restore it twice.
    explicit AudioOutputInUse(landrix::IAudioOutput* output) : _previous(landrix::AudioListener::SetOutput(output)) {}
    ~AudioOutputInUse() { landrix::AudioListener::SetOutput(_previous); }
    AudioOutputInUse(const AudioOutputInUse&) = delete;
    AudioOutputInUse& operator=(const AudioOutputInUse&) = delete;

private:
    landrix::IAudioOutput* _previous;
};

}  // namespace

int main(int argc, char** argv) {
    landrix::CommandLineOptions options;
    try {
        options = landrix::ParseCommandLine(argc, argv);
    } catch (const landrix::CommandLineError& error) {
        std::fprintf(stderr, "landrix: %s\n", error.what());
        return 2;
    }
    if (options.Help) {
        std::fputs(landrix::CommandLineUsage().c_str(), stdout);
        return 0;
    }
    try {
        // Descriptions are registered in a fixed order: engine, then framework, then game.
        landrix::RegisterEngineTypes();
        landrix::RegisterCoreTypes();
        landrix::RegisterGameTypes();
        landrix::Application application({.DataDirectory = options.DataDirectory.value_or(std::filesystem::path())});
        const auto assets = landrix::AssetCatalog::ShippedAssetsDirectory(ExecutablePath(argv[0]), LANDRIX_ASSETS_DIR);
        const auto platform = MakePlatform(options, application, assets);
        // The loop runs on the platform's clock, so the platform has to be declared first.
        landrix::PlayerLoop loop(platform->Clock());
        landrix::AssetCatalog catalog({assets});
        landrix::AddSdlAssetImporters(catalog);
        // Importers are added before the first load from the catalog, which is the fonts in
        // LoadGlyphs.
        landrix::AddAudioClipImporters(catalog);
        // Development builds talk to the local backend unless told where the backend is.
        landrix::BackendAddress::Override(
            options.Backend ? options.Backend
                            : landrix::BuildInfo::IsDevelopment()
                                  ? std::optional<std::string>(landrix::BackendAddress::DevelopmentDefault)
                                  : std::nullopt);
        landrix::RegisterBootstrapTemplates(catalog);
        const auto glyphs = options.Headless ? nullptr : LoadGlyphs(catalog);
        const GlyphsInUse glyphsInUse(glyphs.get());
        const auto audio = options.Headless ? nullptr : OpenAudio();
        // Destroyed after the scenes but before the audio object, so the listener lets go of the
        // output before the device is closed.
        const AudioOutputInUse audioInUse(audio.get());
        landrix::StringTables strings(catalog);
        landrix::SceneManager scenes(loop);
        landrix::Input input(loop);
        const auto inputSource = input.AddSource(platform->InputSource());
        // The handlers capture the scenes by reference; their handles are declared after the
        // scenes and therefore destroyed before them.
        auto focus = application.FocusChanged().Subscribe([&](bool hasFocus) { scenes.SendApplicationFocus(hasFocus); });
        auto pause = application.PauseChanged().Subscribe([&](bool paused) {
            landrix::AudioListener::SetPause(paused);
            scenes.SendApplicationPause(paused);
        });
        auto quit = application.Quitting().Subscribe([&] { scenes.SendApplicationQuit(); });
        // The scene is registered first because the load below finds it by name.
        landrix::RegisterBootstrapScene(scenes);
        auto bootstrap = scenes.LoadSceneAsync("Bootstrap");
        (void)bootstrap;

        bool screenshotFailed = false;
        landrix::DrawListBuilder frameBuilder;
        landrix::AppRunSettings run;
        run.Frames = options.Frames;
        // One builder serves all frames; it is captured by reference and lives as long as the run
        // settings do.
        run.BuildFrame = [&](landrix::DrawList& frame) { frameBuilder.Build(frame); };
        run.DrawGui = [](landrix::IGui& gui) { landrix::GuiRenderHost::RenderAll(gui); };
        run.GuiWanted = [] { return landrix::GuiRenderHost::Wanted(); };
        if (options.Screenshot) {
            // Frames must hold a value whenever Screenshot does, since it is dereferenced here.
            // With 10 frames requested, the screenshot frame is 10 as well.
            run.ScreenshotFrame = *options.Frames;
            run.TakeScreenshot = [&](const landrix::Texture& image) {
                // A failed write is caught inside the callback so the run still ends normally,
                // with shutdown and saving; the flag changes the exit code afterwards.
                try {
                    landrix::PngFile::Write(image, *options.Screenshot);
                } catch (const std::exception& error) {
                    landrix::Log::Error(error.what());
                    screenshotFailed = true;
                }
            };
        }
        landrix::AppRunner runner(*platform, loop, application);
        const int ran = runner.Run(run);
        // The quit notice goes out while the scenes still exist. Preferences are checked after
        // both steps, so values changed during either one are still saved.
        application.NotifyQuitting();
        scenes.Shutdown();
        // An unchanged store is not rewritten: its file already holds every value.
        if (application.Preferences().HasUnsavedChanges()) application.Preferences().Save();
        landrix::Log::Info("landrix: ran " + std::to_string(ran) + " frames");
        return screenshotFailed ? 1 : application.ExitCode();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "landrix: %s\n", error.what());
        return 1;
    }
}
