#include <cstdio>
#include <string>

#include "app/BootstrapScene.h"
#include "core/Core/CoreTypes.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/StringTables.h"
#include "engine/async/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/json/EngineTypes.h"
#include "engine/scene/SceneManager.h"

namespace {

std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute(argv0) : path;
}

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
        landrix::PlayerLoop loop;
        landrix::Application application({.DataDirectory = options.DataDirectory.value_or(std::filesystem::path())});
        landrix::AssetCatalog catalog(
            {landrix::AssetCatalog::ShippedAssetsDirectory(ExecutablePath(argv[0]), LANDRIX_ASSETS_DIR)});
        landrix::StringTables strings(catalog);
        landrix::SceneManager scenes(loop);
        landrix::Input input(loop);
        auto focus = application.FocusChanged().Subscribe([&](bool hasFocus) { scenes.SendApplicationFocus(hasFocus); });
        auto pause = application.PauseChanged().Subscribe([&](bool paused) { scenes.SendApplicationPause(paused); });
        auto quit = application.Quitting().Subscribe([&] { scenes.SendApplicationQuit(); });
        landrix::RegisterBootstrapScene(scenes);
        auto bootstrap = scenes.LoadSceneAsync("Bootstrap");
        (void)bootstrap;
        const int frames = options.Frames.value_or(60);
        int ran = 0;
        for (; ran < frames && !application.IsQuitRequested(); ++ran) loop.RunFrame();
        application.NotifyQuitting();
        scenes.Shutdown();
        application.Preferences().Save();
        landrix::Log::Info("landrix: ran " + std::to_string(ran) + " frames");
        return application.ExitCode();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "landrix: %s\n", error.what());
        return 1;
    }
}
