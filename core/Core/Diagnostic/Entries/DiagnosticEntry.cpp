/*
 * Draws the diagnostic section and applies its edits to the live objects during the same pass.
 * Draw runs the scopes in order, and only the log scope can change the result the menu acts on.
 * Separately, Initialize starts a task that waits for the profiles and then subscribes the overlay
 * to the stored display states. The overlay grid therefore writes only to the profile, and the
 * subscriptions carry the change to the overlay.
 */
#include "core/Core/Diagnostic/Entries/DiagnosticEntry.h"

#include <csignal>
#include <stdexcept>

#include <fmt/format.h>

#include "core/Core/Diagnostic/DebugMenu.h"
#include "core/Core/UI/Controls/VersionPanel.h"
#include "core/Utilities/Engine/GUI/GUITools.h"
#include "core/Utilities/Engine/InputUtility.h"
#include "core/Utilities/Extensions/StringExtension.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/async/Time.h"
#include "engine/gui/IGui.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/FpsMemoryOverlay.h"
#include "engine/sdk/LogConsole.h"
#include "engine/sdk/ShareSheet.h"

namespace landrix {
namespace {

IGui& Gui() {
    return *IGui::Current();
}

using Module = FpsMemoryOverlay::Module;
using DisplayState = FpsMemoryOverlay::DisplayState;

const GuiLayout TallButton{.Height = 35.0f};

}  // namespace

DiagnosticEntry::DiagnosticEntry() {
    // Shortened captions keep the four overlay columns narrow. Their order has to match the
    // display states, because a caption's position is stored as the state's number.
    for (const char* name : FpsMemoryOverlay::DisplayStateNames) _content.push_back(StringExtension::Truncate(name, 6));
}

void DiagnosticEntry::Construct(ProfileService& profileService, CommonProfile& profile, VersionPanel& versionPanel,
                                IModuleHistory& history, NetworkService* networkService) {
    _profileService = &profileService;
    _profile = &profile;
    _versionPanel = &versionPanel;
    _history = &history;
    _network = networkService;
}

void DiagnosticEntry::Initialize() {
    // The task is kept in a member so that it lives as long as the entry, while Forget lets
    // Initialize return without waiting for it.
    _startUp = StartUp();
    _startUp.Forget();
}

Task<> DiagnosticEntry::StartUp() {
    // The stored display states are meaningful only after loading, so nothing is subscribed before
    // this point.
    co_await _profileService->LoadAwaiter();
    auto* overlay = FpsMemoryOverlay::Instance();
    // Without an overlay the task ends with no subscriptions; the grid still edits the profile.
    if (!overlay) co_return;
    overlay->SwitchOn();
    const std::pair<ReactiveProperty<std::int32_t>*, Module> states[] = {
        {&_profile->OverlayFpsState, Module::Fps},
        {&_profile->OverlayRamState, Module::Ram},
        {&_profile->OverlayAudioState, Module::Audio},
        {&_profile->OverlayAdvancedState, Module::Advanced},
    };
    for (const auto& [state, module] : states) {
        _overlaySubscriptions.push_back(state->Subscribe([module](const std::int32_t& value) {
            // The overlay is looked up on each change and not captured, so a notification after it
            // has gone does nothing.
            if (auto* live = FpsMemoryOverlay::Instance()) live->SetState(module, static_cast<DisplayState>(value));
        }));
    }
}

DebugEntryResult DiagnosticEntry::Draw(Prefs&) {
    auto& gui = Gui();
    DebugEntryResult result = DebugEntryResult::Nothing;

    const int rate = GUITools::DrawField<std::int32_t>("Target FPS:", Time::TargetFrameRate(), -1.0f, 90.0f,
                                                       GUITools::LABEL_SIZE);
    // The setter runs only when the field returned a different rate.
    if (rate != Time::TargetFrameRate()) Time::SetTargetFrameRate(rate);
    {
        const bool enabled = gui.Enabled();
        // The earlier enabled flag is combined with the service's presence and restored below, so
        // the greying covers this one row.
        gui.SetEnabled(enabled && _network);
        const bool emulate = GUITools::DrawField<bool>("Emulate Disable Network", _network && _network->ForceDisabled);
        // The pointer is tested again because the row is drawn even without a service; its value
        // is then dropped.
        if (_network) _network->ForceDisabled = emulate;
        gui.SetEnabled(enabled);
    }
    DebugMenu::SetDetectShakeEnabled(GUITools::DrawField<bool>("Open debug panel by shaking", DebugMenu::DetectShakeEnabled()));
    if (gui.Button("Force dispose all input lockers")) {
        InputUtility::ForceDebugDisposeEventSystem();
        InputUtility::ForceDebugUiRaycastingDispose();
    }
    const auto* overlay = FpsMemoryOverlay::Instance();
    // Shows 0 without an overlay; the cast drops the fraction, so 59.9 reads as 59.
    const int fps = overlay ? static_cast<int>(overlay->CurrentFps()) : 0;
    (void)GUITools::DrawField<std::string>("Current FPS:", std::to_string(fps));

    GUITools::BeginSection("Average Load Time");
    for (const auto& [scene, seconds] : _history->GetAverageLoadingTime())
        (void)GUITools::DrawField<std::string>(scene + ":", fmt::format("{}", seconds));
    GUITools::EndSection();

    _profile->LogsWidgetEnabled.SetValue(
        GUITools::DrawField<bool>("Enable Logs Widget", _profile->LogsWidgetEnabled.Value()));
    DrawProfileScope();
    DrawElseScope();
    DrawLogsScope(result);
    DrawOverlayScope();
    DrawExceptionsScope();
    return result;
}

void DiagnosticEntry::DrawProfileScope() {
    auto& gui = Gui();
    gui.BeginHorizontal();
    if (gui.Button("Reset all profiles")) _profileService->ResetAllSaves();
    gui.EndHorizontal();
}

void DiagnosticEntry::DrawElseScope() {
    auto& gui = Gui();
    gui.BeginHorizontal();
    const bool shown = _versionPanel->IsActiveAndEnabled();
    if (gui.Button(fmt::format("{} version panel", shown ? "Disable" : "Enable")))
        _versionPanel->GetGameObject().SetActive(!shown);
    gui.EndHorizontal();
}

// Leaves the result alone unless a button is pressed. Without a console the menu still closes, and
// the copy and share buttons pass on an empty text.
void DiagnosticEntry::DrawLogsScope(DebugEntryResult& result) {
    auto& gui = Gui();
    auto* console = LogConsole::Instance();
    GUITools::BeginSection("Logs");
    gui.BeginHorizontal();
    if (gui.Button("Open Console")) {
        if (console) console->ShowWindow();
        result = DebugEntryResult::Close;
    }
    if (gui.Button("Copy All")) {
        Application::Main().SetClipboardText(console ? console->GetAllLogs() : std::string());
        result = DebugEntryResult::Close;
    }
    if (gui.Button("Share All")) {
        ShareSheet::Share(console ? console->GetAllLogs() : std::string());
        result = DebugEntryResult::Close;
    }
    gui.EndHorizontal();
    GUITools::EndSection();
}

void DiagnosticEntry::DrawOverlayScope() {
    auto& gui = Gui();
    const std::pair<const char*, ReactiveProperty<std::int32_t>*> columns[] = {
        {"[FPS]", &_profile->OverlayFpsState},
        {"[RAM]", &_profile->OverlayRamState},
        {"[AUDIO]", &_profile->OverlayAudioState},
        {"[ADVANCED]", &_profile->OverlayAdvancedState},
    };
    GUITools::BeginSection("Overlay");
    gui.BeginHorizontal();
    for (const auto& [caption, state] : columns) {
        gui.BeginVertical();
        gui.Label(caption);
        // The profile holds the selected position as a plain integer, which StartUp's subscription
        // casts to a display state.
        state->SetValue(gui.SelectionGrid(state->Value(), _content, 1));
        gui.EndVertical();
    }
    gui.EndHorizontal();
    GUITools::EndSection();
}

void DiagnosticEntry::DrawExceptionsScope() {
    auto& gui = Gui();
    gui.BeginHorizontal();
    GUITools::BeginSection("Exceptions");
    gui.BeginHorizontal();
    // The press is only remembered here. Throwing at once would leave the layout groups of this
    // scope open, so the failure waits until they are all ended.
    const bool simple = gui.Button("Simple", TallButton);
    if (gui.Button("Threaded", TallButton)) {
        // An exception escaping a thread would end the process; it is reported from its thread.
        _threads.emplace_back([] {
            try {
                // Thrown and caught on the new thread, so the log call sees an exception raised
                // off the main thread.
                throw std::runtime_error("Threaded Exception");
            } catch (const std::exception& error) {
                Log::Exception(error);
            }
        });
    }
    gui.EndHorizontal();
    GUITools::EndSection();
    GUITools::BeginSection("Crashes");
    const bool fatal = gui.Button("Fatal", TallButton);
    GUITools::EndSection();
    gui.EndHorizontal();
    // Nothing in this entry or in the menu's drawing loop catches this, so it travels out through
    // RenderGui.
    if (simple) throw std::runtime_error("Simple Exception");
    // Raises the signal for real: unless a handler is installed, the default action ends the
    // process.
    if (fatal) std::raise(SIGSEGV);
}

}  // namespace landrix
