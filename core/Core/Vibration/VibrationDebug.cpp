/*
 * Draws one labelled box with a row of buttons and forwards a click to the vibration service.
 */
#include "core/Core/Vibration/VibrationDebug.h"

#include <utility>

#include "engine/gui/IGui.h"

namespace landrix {

DebugEntryResult VibrationDebug::Draw(Prefs&) {
    Draw(*IGui::Current());
    return DebugEntryResult::Nothing;
}

void VibrationDebug::Draw(IGui& gui) {
    using Type = VibrationService::VibrationType;
    static constexpr std::pair<const char*, Type> Buttons[] = {
        {"Default", Type::Default}, {"Pop", Type::Pop}, {"Peek", Type::Peek}, {"Nope", Type::Nope}};
    gui.BeginVertical(GuiStyle::Box());
    gui.Label("Vibration");
    gui.BeginHorizontal();
    // Button comes before the pointer test, so every button is drawn even without a service; a
    // click then does nothing.
    for (const auto& [caption, type] : Buttons)
        if (gui.Button(caption) && _vibrationService) _vibrationService->Vibrate(type);
    gui.EndHorizontal();
    gui.EndVertical();
}

}  // namespace landrix
