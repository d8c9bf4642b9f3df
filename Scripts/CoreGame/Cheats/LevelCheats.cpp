/*
 * Draws two buttons side by side and passes a click on to the level's cheat provider.
 */
#include "Scripts/CoreGame/Cheats/LevelCheats.h"

#include "Scripts/CoreGame/CoreIntegration/CoreLevelController.h"
#include "engine/gui/IGui.h"

namespace landrix {

DebugEntryResult LevelCheats::Draw(Prefs&) {
    Draw(*IGui::Current());
    return DebugEntryResult::Nothing;
}

void LevelCheats::Draw(IGui& gui) {
    gui.BeginHorizontal();
    // The button is evaluated first, so it is drawn even with no provider set.
    if (gui.Button("Win level") && _levelCheatsProvider) _levelCheatsProvider->Cheats_Win();
    if (gui.Button("Lose level") && _levelCheatsProvider) _levelCheatsProvider->Cheats_Lose();
    gui.EndHorizontal();
}

}  // namespace landrix
