/*
 * Draws the developer panel in immediate mode: a GUI pass reads the live state, shows it and
 * writes edits straight back. Open and Close switch the debug background, whose raycast flag is
 * the record of whether the menu is open, and RenderGui returns at once while it is off. Module
 * load and unload events maintain entry lists per container, which OrderedEntries merges with the
 * root list on each pass. Scroll position and the weights switch live in the menu's own store, the
 * shake switch in the application's preferences behind a cache. Construct must run before
 * Initialize, which subscribes and then closes the menu.
 */
#include "core/Core/Diagnostic/DebugMenu.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "core/Core/App/Audio/Helpers/AudioStateExtensions.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/App/Utility/IAppReloader.h"
#include "core/Core/Modules/IModuleHistory.h"
#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "core/Utilities/Engine/GUI/GUITools.h"
#include "engine/app/Application.h"
#include "engine/di/Container.h"
#include "engine/gui/IGui.h"
#include "engine/meta/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/LogConsole.h"
#include "engine/ui/CanvasGroup.h"

namespace landrix {
namespace {

// An empty optional means the preference has not been read yet. The reference lets the static
// accessors fill and clear the same process-wide value.
std::optional<bool>& DetectShakeCache() {
    static std::optional<bool> cached;
    return cached;
}

const char* NameOf(GdprState state) {
    switch (state) {
        case GdprState::NotAsked: return "NotAsked";
        case GdprState::Applied: return "Applied";
        case GdprState::Declined: return "Declined";
    }
    // Reached only by a value outside the enumerators, such as a bad cast. With no default case,
    // compilers that check enum switches can point out a state added later.
    return "";
}

const char* NameOf(AttState state) {
    switch (state) {
        case AttState::NotDetermined: return "NotDetermined";
        case AttState::Restricted: return "Restricted";
        case AttState::Denied: return "Denied";
        case AttState::Authorized: return "Authorized";
    }
    return "";
}

const char* NameOf(ServiceState state) {
    switch (state) {
        case ServiceState::Disabled: return "Disabled";
        case ServiceState::WaitingForDependencies: return "WaitingForDependencies";
        case ServiceState::Initializing: return "Initializing";
        case ServiceState::Failed: return "Failed";
        case ServiceState::Ready: return "Ready";
    }
    return "";
}

// A text row whose edits are dropped, so the next pass shows the live value again.
void ShowText(std::string_view label, const std::string& value) {
    (void)GUITools::DrawField<std::string>(label, value, 0.0f, 0.0f, GUITools::LABEL_SIZE);
}

void DrawMuteToggle(std::string_view label, ReactiveProperty<AudioState>& state) {
    // A temporary mute gets no row and no write: the toggle knows only Muted and Enabled, so
    // drawing it would overwrite the temporary state on the next pass.
    if (state.Value() == AudioState::TemporaryMuted) return;
    const bool muted = GUITools::DrawField<bool>(label, AudioStateExtensions::IsMuted(state.Value()), 0.0f, 0.0f, GUITools::LABEL_SIZE);
    state.SetValue(muted ? AudioState::Muted : AudioState::Enabled);
}

}  // namespace

DebugMenu::DebugMenu() : _prefs("DebugMenu") {}

// The mediator and the reloader may be null, and their users test for it. The menu keeps plain
// pointers and owns none of these objects, so they must outlive it.
void DebugMenu::Construct(std::vector<Service*> services, std::vector<IDebugEntry*> debugEntries, UserInfo& userInfo,
                          CommonProfile& profile, IModuleHistory& moduleHistory, IAdsMediator* adsMediator,
                          Id<"DEBUG_BACKGROUND", CanvasGroup> background, IAppReloader* reloader) {
    _services = std::move(services);
    _debugEntries = std::move(debugEntries);
    _userInfo = &userInfo;
    _profile = &profile;
    _moduleHistory = &moduleHistory;
    _adsMediator = adsMediator;
    _background = &background.Get();
    _reloader = reloader;
}

void DebugMenu::Initialize() {
    _moduleLoaded = _moduleHistory->OnModuleLoaded().Subscribe([this](Container& container) { AddEntries(container); });
    _moduleUnloaded =
        _moduleHistory->OnModuleUnloaded().Subscribe([this](Container& container) { RemoveEntries(container); });
    _showWeights = _prefs.GetBool("ShowWeights", false);
    _logsWidget = _profile->LogsWidgetEnabled.Subscribe([](const bool& enabled) {
        if (auto* console = LogConsole::Instance()) console->SetPopupEnabled(enabled);
    });
    _logs = Log::Listen([this](const LogEntry& entry) { LogsHandler(entry); });
    // Puts the background into the closed state whatever the scene left it in, since IsOpen reads
    // the background itself. It needs the pointer set by Construct.
    Close();
}

void DebugMenu::Dispose() {
    // If the menu is still open at this point, its hold on the banner ends here, because Close is
    // not called.
    if (_bannerDisposable) _bannerDisposable->Dispose();
    _logs.Dispose();
    _moduleLoaded.Dispose();
    _moduleUnloaded.Dispose();
    _logsWidget.Dispose();
}

// --- preferences ----------------------------------------------------------------------------------

bool DebugMenu::DetectShakeEnabled() {
    auto& cached = DetectShakeCache();
    // The store is asked once; later calls answer from the cache, which matters because the shake
    // detector asks on its ticks. A missing key reads as 1, so detection starts switched on.
    if (!cached)
        cached = Application::Main().Preferences().GetInt(std::string(KeyDetectShakeEnabled), 1) != 0;
    return *cached;
}

void DebugMenu::SetDetectShakeEnabled(bool enabled) {
    auto& cached = DetectShakeCache();
    // The diagnostic section calls this on each pass it draws, so an unchanged value must not
    // reach the store. With an empty cache the value is written even if the store already holds
    // it.
    if (cached && *cached == enabled) return;
    Application::Main().Preferences().SetInt(std::string(KeyDetectShakeEnabled), enabled ? 1 : 0);
    cached = enabled;
}

void DebugMenu::ForgetDetectShakeEnabled() {
    DetectShakeCache().reset();
}

Vec2 DebugMenu::ScrollPosition() {
    return _prefs.GetVector2("ScrollPosition", Vec2());
}

void DebugMenu::SetScrollPosition(Vec2 position) {
    _prefs.SetVector2("ScrollPosition", position);
}

// --- module entries and the log hook ---------------------------------------------------------------

void DebugMenu::AddEntries(Container& container) {
    // A module's container lists its parents' bindings first; its own entries lead here, so they
    // come before root entries of the same weight.
    auto entries = container.ResolveAll<IDebugEntry>();
    // Entries absent from the root list move to the front and both groups keep their order. With
    // root entries R1 and R2 and a module entry M1, the resolved R1, R2, M1 becomes M1, R1, R2.
    std::stable_partition(entries.begin(), entries.end(), [this](const IDebugEntry* entry) {
        return std::find(_debugEntries.begin(), _debugEntries.end(), entry) == _debugEntries.end();
    });
    // A container that is already known gets its list replaced in place, so it keeps its load
    // position and is not listed twice.
    for (auto& [owner, list] : _moduleEntries) {
        if (owner == &container) {
            list = std::move(entries);
            return;
        }
    }
    _moduleEntries.emplace_back(&container, std::move(entries));
}

// Drops the container's list so that no pass draws its entries after the unload event. An unknown
// container changes nothing.
void DebugMenu::RemoveEntries(Container& container) {
    std::erase_if(_moduleEntries, [&container](const auto& item) { return item.first == &container; });
}

void DebugMenu::LogsHandler(const LogEntry& entry) {
    if (entry.Type != LogType::Error && entry.Type != LogType::Exception) return;
    // The console hears only the main thread; so does this hook.
    const PlayerLoop* loop = PlayerLoop::TryMain();
    // Without a main loop there is no thread to compare with, so the entry is let through.
    if (loop && !loop->IsMainThread()) return;
    if (auto* console = LogConsole::Instance()) console->SetPopupEnabled(true);
}

// --- open and close --------------------------------------------------------------------------------

void DebugMenu::Open() {
    // A second open (the version panel's button does not ask) keeps one hold, not two.
    if (_bannerDisposable) _bannerDisposable->Dispose();
    // Cleared even when there is no mediator to refill it, so Close cannot dispose of an ended
    // hold again.
    _bannerDisposable.reset();
    if (_adsMediator) _bannerDisposable = _adsMediator->TemporaryDisableBanner();
    _background->GetGameObject().SetActive(true);
    _background->SetAlpha(1.0f);
    _background->SetBlocksRaycasts(true);
}

// May be called on a closed menu, as Initialize does: the banner hold is optional and the
// background calls just set the closed values again.
void DebugMenu::Close() {
    if (_bannerDisposable) {
        _bannerDisposable->Dispose();
        _bannerDisposable.reset();
    }
    _background->SetAlpha(0.0f);
    _background->SetBlocksRaycasts(false);
    _background->GetGameObject().SetActive(false);
}

// The null test makes this answer false before Construct has supplied the background, so WantsGui
// can be asked early.
bool DebugMenu::IsOpen() const {
    return _background && _background->BlocksRaycasts();
}

// --- the GUI pass ----------------------------------------------------------------------------------

void DebugMenu::RenderGui() {
    if (!IsOpen()) return;
    auto& gui = *IGui::Current();
    _rect = GUITools::ResizeGUI(Width, 0.0f);
    gui.Space(_rect.y);
    // The view leaves 35 units at the bottom for the button row, whose buttons are 25 high. A menu
    // rectangle 700 high gives a view of 665.
    const Vec2 scrolled = gui.BeginScrollView(ScrollPosition(), false, true,
                                              GuiLayout{.Width = _rect.width, .Height = _rect.height - 35.0f});
    // Stored before anything else in the pass, because TouchScrolling reads the position back and
    // moves it from there.
    SetScrollPosition(scrolled);
    DrawGeneralTab();
    // One service that is not Ready brings up the whole list, ready services included; the tab
    // goes away once all are Ready.
    if (std::any_of(_services.begin(), _services.end(),
                    [](const Service* service) { return service->State() != ServiceState::Ready; })) {
        DrawInitTab();
    }
    DrawDebugEntries();
    gui.EndScrollView();
    // Works on the last laid-out rectangle, so it has to run before the button row adds rectangles
    // of its own.
    TouchScrolling();

    gui.BeginHorizontal(GuiLayout{.Width = 372.0f});
    // Closing does not cut the pass short: the rest of the row is still drawn and the horizontal
    // group is ended.
    if (gui.Button("Close", GuiLayout{.Height = 25.0f})) Close();
    if (gui.Button("Restart", GuiLayout{.Height = 25.0f})) ReloadApp();
    const bool showWeights = gui.Toggle(_showWeights, "Wights", GuiLayout{.Width = 65.0f});
    // Written only on a change, which spares the store a write on each pass.
    if (showWeights != _showWeights) {
        _showWeights = showWeights;
        _prefs.SetBool("ShowWeights", showWeights);
    }
    gui.EndHorizontal();
}

void DebugMenu::DrawGeneralTab() {
    auto& gui = *IGui::Current();
    GUITools::BeginSection("General");
    gui.BeginHorizontal();
    gui.Label("User ID");
    if (gui.Button("Copy", GuiLayout{.Width = 80.0f})) Application::Main().SetClipboardText(_userInfo->Id());
    gui.EndHorizontal();
    GUITools::BeginSection();
    gui.Label(_userInfo->Id());
    GUITools::EndSection();
    ShowText("Country Code:", _userInfo->CountryCode.Value());
    ShowText("Session:", std::to_string(_profile->Session.Value()));
    gui.BeginHorizontal();
    ShowText("Gdpr: ", NameOf(_profile->Gdpr.Value()));
    if (gui.Button("Reset", GuiLayout{.Width = 85.0f})) _profile->Gdpr.SetValue(GdprState::NotAsked);
    gui.EndHorizontal();
    ShowText("Att: ", NameOf(_profile->Att.Value()));
    _profile->SkipAds.SetValue(
        GUITools::DrawField<bool>("Successfully Skip Ads", _profile->SkipAds.Value(), 0.0f, 0.0f, GUITools::LABEL_SIZE));
    DrawMuteToggle("Music muted", _profile->Music);
    DrawMuteToggle("Sounds muted", _profile->Sounds);
    GUITools::EndSection();
}

void DebugMenu::DrawInitTab() {
    auto& gui = *IGui::Current();
    GUITools::BeginSection("Initialization");
    for (const Service* service : _services) {
        gui.BeginHorizontal();
        // Service has virtual functions, so typeid on the dereferenced pointer names the concrete
        // class and not Service.
        gui.Label(TypeNameOf(typeid(*service)) + ":", GuiLayout{.Width = static_cast<float>(GUITools::LABEL_SIZE)});
        gui.Label(NameOf(service->State()));
        gui.EndHorizontal();
    }
    GUITools::EndSection();
}

// Builds a fresh list on each call, so loaded modules and changed weights show on the next pass. A
// module's list can repeat root entries; the set keeps the first occurrence and nulls are skipped.
// Module lists go in first and the sort is stable, so module entry M of weight 5 with root entries
// A of weight 5 and B of weight 1 gives B, M, A.
std::vector<IDebugEntry*> DebugMenu::OrderedEntries() const {
    std::vector<IDebugEntry*> entries;
    std::unordered_set<const IDebugEntry*> seen;
    auto add = [&](IDebugEntry* entry) {
        if (entry && seen.insert(entry).second) entries.push_back(entry);
    };
    for (const auto& [container, list] : _moduleEntries)
        for (IDebugEntry* entry : list) add(entry);
    for (IDebugEntry* entry : _debugEntries) add(entry);
    std::stable_sort(entries.begin(), entries.end(), [](const IDebugEntry* a, const IDebugEntry* b) {
        return a->SortingWeight() < b->SortingWeight();
    });
    return entries;
}

void DebugMenu::DrawDebugEntries() {
    for (IDebugEntry* entry : OrderedEntries()) {
        if (entry->Foldable()) {
            GUITools::BeginSection();
            // The title is also what IsFolded receives, so switching the weights on changes that
            // text, for example from "Name" to "Name (2.5)".
            const std::string title =
                _showWeights ? fmt::format("{} ({})", entry->Name(), entry->SortingWeight()) : entry->Name();
            // The body is drawn only when this call returns true. The section is already open
            // here, so skipping the body must still end it.
            if (!GUITools::IsFolded(title, _prefs)) {
                GUITools::EndSection();
                continue;
            }
        } else {
            GUITools::BeginSection(entry->Name());
        }
        const DebugEntryResult result = entry->Draw(_prefs);
        switch (result) {
            case DebugEntryResult::Restart: ReloadApp(); break;
            case DebugEntryResult::Quit: Application::Main().Quit(0); break;
            case DebugEntryResult::Close:
                // This path leaves the loop early, so it ends the section itself; RenderGui then
                // ends the scroll view as usual.
                GUITools::EndSection();
                Close();
                return;
            case DebugEntryResult::Nothing: break;
        }
        GUITools::EndSection();
    }
}

void DebugMenu::TouchScrolling() {
    auto& gui = *IGui::Current();
    const Rect area = gui.LastRect();
    GuiEvent& event = gui.CurrentEvent();
    const Vec2 at = event.MousePosition;
    // The right and bottom edges are excluded: an area at x 10 with width 100 takes 10 up to, but
    // not including, 110.
    const bool inside = at.x >= area.x && at.y >= area.y && at.x < area.x + area.width && at.y < area.y + area.height;
    if (inside && event.Button == 0 && event.Type == GuiEventType::MouseDrag) {
        // Content follows the pointer, so the delta is subtracted: at y 100 a delta of -10 stores
        // 110, which the next pass hands to the scroll view. Using the event up keeps later
        // controls from reacting to the same drag.
        SetScrollPosition(ScrollPosition() - event.Delta);
        event.Use();
    }
}

void DebugMenu::ReloadApp() {
    if (_reloader) {
        _reloader->ReloadApp();
        return;
    }
    // The load lands on a later frame, so the rest of this pass still runs on a live container.
    auto reload = SceneManager::Main().LoadSceneAsync("Bootstrap", LoadSceneMode::Single);
    (void)reload;
}

}  // namespace landrix
