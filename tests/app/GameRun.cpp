/*
 * Boots the game inside a test process and drives it frame by frame. The constructor prepares the
 * data folder, registers types and templates, and starts loading the bootstrap scene; that load
 * gets no frame until a test calls Frames, directly or through RunUntil, Tap or Drag. Each frame
 * ends by settling the HTTP transfers found through the root container. Quit shuts the scenes down
 * and saves the preferences.
 */
#include "app/GameRun.h"

#include <fstream>

#include "Scripts/CoreIntegration/GameTypes.h"
#include "app/BootstrapScene.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/Server/Http/CurlHttpTransport.h"
#include "core/Core/Server/Http/IHttpTransport.h"
#include "core/Utilities/Extensions/SceneExtension.h"
#include "engine/audio/AudioClipImporters.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/json/EngineTypes.h"
#include "engine/scene/RectTransform.h"
#include "support/BackendLoop.h"

namespace landrix::testing {
namespace {

ApplicationSettings SettingsFor(const std::filesystem::path& dataDirectory) {
    std::filesystem::create_directories(dataDirectory / "profiles");
    // The profile is seeded only when absent, so a second run over the same folder keeps what the
    // first one saved.
    if (!std::filesystem::exists(dataDirectory / "profiles" / "Common.json"))
        std::ofstream(dataDirectory / "profiles" / "Common.json") << R"({"Gdpr": {"Value": 1}})";
    return ApplicationSettings{.DataDirectory = dataDirectory};
}

AssetCatalog& WithGameImporters(AssetCatalog& catalog) {
    AddAudioClipImporters(catalog);
    RegisterBootstrapTemplates(catalog);
    return catalog;
}

}  // namespace

// Members are built in the header's order, so _pointer exists before _source registers it. The
// type registrations come before the bootstrap scene is asked for.
GameRun::GameRun(const std::filesystem::path& dataDirectory)
    : _application(SettingsFor(dataDirectory)),
      _catalog({LANDRIX_TEST_ASSETS_DIR}),
      _strings(WithGameImporters(_catalog)),
      _scenes(_loop.loop),
      _input(_loop.loop),
      _source(_input.AddSource(_pointer)) {
    RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterGameTypes();
    RegisterBootstrapScene(_scenes);
    auto bootstrap = _scenes.LoadSceneAsync("Bootstrap");
    (void)bootstrap;
}

GameRun::~GameRun() { Quit(); }

Container* GameRun::Root() const {
    auto* context = SceneExtension::FindFirstComponentOfType<SceneContext>(_scenes.GetSceneAt(0), true);
    return context && context->HasRun() ? &context->GetContainer() : nullptr;
}

Container* GameRun::Module(const char* scene) const {
    const Scene module = _scenes.GetSceneByName(scene);
    if (!module.IsValid()) return nullptr;
    auto* context = SceneExtension::FindFirstComponentOfType<SceneContext>(module, true);
    return context && context->HasRun() ? &context->GetContainer() : nullptr;
}

void GameRun::Tap(Vec2 point) {
    _pointer.Press(0, point);
    Frames(1);
    _pointer.Release(0, point);
    Frames(1);
}

// With frames = 4, t is 0.25, 0.5, 0.75 and 1, so the last move lands on `to`. Zero frames skips
// the moves, and the division with them.
void GameRun::Drag(Vec2 from, Vec2 to, int frames, int hold) {
    _pointer.Press(0, from);
    Frames(1);
    for (int frame = 1; frame <= frames; ++frame) {
        const float t = static_cast<float>(frame) / static_cast<float>(frames);
        _pointer.Move(0, from + (to - from) * t);
        Frames(1);
    }
    Frames(hold);
    _pointer.Release(0, to);
    Frames(1);
}

Vec2 GameRun::ScreenCenterOf(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return Vec2((corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f);
}

void GameRun::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        _loop.Frame();
        // Looked up anew each frame, since the root container is null until the bootstrap context
        // has run.
        Container* root = Root();
        auto* transport = root ? root->TryResolve<IHttpTransport>() : nullptr;
        if (auto* curl = dynamic_cast<CurlHttpTransport*>(transport)) SettleTransfers(*curl);
    }
}

// `done` is checked before each frame and once after the last, so a limit of 0 still checks it
// once.
bool GameRun::RunUntil(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

void GameRun::Quit() {
    if (_quit) return;
    // Set first, so the destructor's call after an explicit Quit does nothing.
    _quit = true;
    _application.NotifyQuitting();
    _scenes.Shutdown();
    // Saving comes after the shutdown so that preferences changed while the scenes close are
    // written too.
    if (_application.Preferences().HasUnsavedChanges()) _application.Preferences().Save();
}

}  // namespace landrix::testing
