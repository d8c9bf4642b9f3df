#pragma once

// The whole game in-process, as the executable runs it headless: the bootstrap scene over the
// shipped assets and a data folder, on a manual clock, with scripted pointer input. Every frame's
// requests to the backend are answered before the next frame, with the clock standing still.

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/StringTables.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"

namespace landrix {
class Container;
class RectTransform;
}  // namespace landrix

namespace landrix::testing {

class GameRun {
public:
    // The player has answered the consent question in an earlier run, so start-up does not hold
    // for it; the backend is the one BackendAddress names.
    explicit GameRun(const std::filesystem::path& dataDirectory);
    // Quits, if the test has not.
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    void Frames(int count);
    // Runs frames until `done` holds, at most `limit`; whether it held.
    bool RunUntil(const std::function<bool()>& done, int limit);
    // As the executable quits: every flow ends, then the preferences are saved.
    void Quit();

    const LogCapture& Logs() const { return _log; }
    ScriptedInput& Pointer() { return _pointer; }
    // The root container, once the bootstrap scene has installed it.
    Container* Root() const;
    // The container of the module scene that is loaded, once it has installed; null between
    // modules.
    Container* Module(const char* scene) const;

    // A finger pressed and lifted again at the point.
    void Tap(Vec2 point);
    // A finger pressed at `from`, moved to `to` over `frames` frames, held there `hold` frames,
    // then lifted.
    void Drag(Vec2 from, Vec2 to, int frames, int hold);
    // The centre of an element of an overlay canvas, in screen pixels.
    static Vec2 ScreenCenterOf(const RectTransform& rect);

private:
    LogCapture _log;
    Application _application;
    ManualLoop _loop;
    AssetCatalog _catalog;
    StringTables _strings;
    SceneManager _scenes;
    Input _input;
    ScriptedInput _pointer;
    Subscription _source;
    bool _quit = false;
};

}  // namespace landrix::testing
