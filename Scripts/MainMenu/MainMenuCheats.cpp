/*
 * Draws a number field with an Apply button that writes the level into both profiles. The field
 * takes the passed count once, in Construct, and then keeps its own value between draws.
 */
#include "Scripts/MainMenu/MainMenuCheats.h"

#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Utilities/Engine/GUI/GUITools.h"
#include "engine/gui/IGui.h"

namespace landrix {

void MainMenuCheats::Construct(CommonProfile& commonProfile, PlayerProgressProfile& playerProgressProfile) {
    _commonProfile = &commonProfile;
    _playerProgressProfile = &playerProgressProfile;
    _levelIndex = _commonProfile->LevelsPassedCount.Value();
}

DebugEntryResult MainMenuCheats::Draw(Prefs&) {
    Draw(*IGui::Current());
    return DebugEntryResult::Nothing;
}

void MainMenuCheats::Draw(IGui& gui) {
    gui.BeginHorizontal();
    _levelIndex = GUITools::DrawField<int>("Current level index", _levelIndex, 0.0f, 0.0f, 210);
    if (gui.Button("Apply")) {
        // The completion is marked as played first, so the new layout has none pending.
        _playerProgressProfile->LastLevelCleared = _levelIndex - 1;
        // With 5 entered, the last cleared level is already 4 when the count becomes 5, so the
        // menu controller compares 4 with 4 and finds no completion to play.
        _commonProfile->LevelsPassedCount.SetValue(_levelIndex);
    }
    gui.EndHorizontal();
}

}  // namespace landrix
