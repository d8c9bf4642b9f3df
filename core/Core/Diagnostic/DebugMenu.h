#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/App/Utility/IAppReloader.h"
#include "core/Core/Diagnostic/IDebugEntry.h"
#include "core/Core/Modules/IModuleHistory.h"
#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "engine/ui/CanvasGroup.h"
#include "core/Utilities/Engine/Prefs.h"
#include "engine/app/Log.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IGuiRenderable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Id.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class Container;
class Service;

// The developer panel over the running game: player and consent state, ad and audio switches, the
// services that are not ready, then every debug entry of the root container and of the loaded
// modules, lightest first. While it is open the debug background blocks pointer input to the
// game's UI and the advertising banner is held hidden.
class DebugMenu final : public IInitializable, public IDisposable, public IGuiRenderable {
public:
    LANDRIX_INTERFACES(IInitializable, IDisposable, IGuiRenderable);

    static constexpr std::string_view KeyDetectShakeEnabled = "Debug.DetectShakeEnabled";
    static constexpr int Width = 380;
    static constexpr const char* BackgroundId = "DEBUG_BACKGROUND";

    DebugMenu();

    void Construct(std::vector<Service*> services, std::vector<IDebugEntry*> debugEntries, UserInfo& userInfo,
                   CommonProfile& profile, IModuleHistory& moduleHistory, IAdsMediator* adsMediator,
                   Id<"DEBUG_BACKGROUND", CanvasGroup> background, IAppReloader* reloader);

    void Initialize() override;
    void Dispose() override;
    void RenderGui() override;
    bool WantsGui() const override { return IsOpen(); }

    void Open();
    void Close();
    // Open while the background blocks raycasts.
    bool IsOpen() const;

    void AddEntries(Container& container);
    void RemoveEntries(Container& container);
    void LogsHandler(const LogEntry& entry);

    // The menu rectangle of the last GUI pass, in GUI units.
    const Rect& MenuRect() const { return _rect; }

    // The process-wide shake switch, stored as the integer "Debug.DetectShakeEnabled" (default 1).
    static bool DetectShakeEnabled();
    static void SetDetectShakeEnabled(bool enabled);
    // Forgets the cached switch, so the next read asks the preference store (a new store in tests).
    static void ForgetDetectShakeEnabled();

private:
    Vec2 ScrollPosition();
    void SetScrollPosition(Vec2 position);

    void DrawGeneralTab();
    void DrawInitTab();
    void DrawDebugEntries();
    void TouchScrolling();
    void ReloadApp();
    std::vector<IDebugEntry*> OrderedEntries() const;

    Prefs _prefs;
    // Insertion order matters (module lists come first in their load order).
    std::vector<std::pair<Container*, std::vector<IDebugEntry*>>> _moduleEntries;
    bool _showWeights = false;
    std::vector<Service*> _services;
    UserInfo* _userInfo = nullptr;
    CommonProfile* _profile = nullptr;
    CanvasGroup* _background = nullptr;
    IModuleHistory* _moduleHistory = nullptr;
    std::vector<IDebugEntry*> _debugEntries;
    IAppReloader* _reloader = nullptr;
    IAdsMediator* _adsMediator = nullptr;
    std::optional<Subscription> _bannerDisposable;
    Rect _rect;

    Subscription _moduleLoaded;
    Subscription _moduleUnloaded;
    Subscription _logsWidget;
    Subscription _logs;
};

}  // namespace landrix
