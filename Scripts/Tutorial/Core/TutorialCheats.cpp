/*
 * Draws two debug buttons and hands each press to the tutorials iterator, completing either the
 * current tutorial or the queued ones as well.
 */
#include "Scripts/Tutorial/Core/TutorialCheats.h"

#include "Scripts/Tutorial/Core/ITutorialsIterator.h"
#include "engine/gui/IGui.h"

namespace landrix {

DebugEntryResult TutorialCheats::Draw(Prefs&) {
    Draw(*IGui::Current());
    return DebugEntryResult::Nothing;
}

void TutorialCheats::Draw(IGui& gui) {
    gui.BeginVertical();
    try {
        if (gui.Button("Completed Current LinearTutorial")) _tutorialsIterator->CompletedThisLinearTutorial();
        if (gui.Button("Completed all detected LinearTutorial")) _tutorialsIterator->CompletedAllDetectedLinearTutorial();
    } catch (...) {
        // The rethrow skips the EndVertical below, so either path closes the group exactly once.
        gui.EndVertical();
        throw;
    }
    gui.EndVertical();
}

}  // namespace landrix
