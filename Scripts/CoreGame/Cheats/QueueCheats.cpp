/*
 * Draws the two debug buttons in one horizontal row and forwards clicks to the queue.
 */
#include "Scripts/CoreGame/Cheats/QueueCheats.h"

#include "Scripts/CoreGame/StackelQueue/FigureQueue.h"
#include "engine/gui/IGui.h"

namespace landrix {

DebugEntryResult QueueCheats::Draw(Prefs&) {
    Draw(*IGui::Current());
    return DebugEntryResult::Nothing;
}

void QueueCheats::Draw(IGui& gui) {
    gui.BeginHorizontal();
    // Button stands before the null test, so the row looks the same without a queue.
    if (gui.Button("Log queue") && _figureQueue) _figureQueue->Cheats_LogQueue();
    if (gui.Button("Next set") && _figureQueue) _figureQueue->Cheats_NextSet();
    gui.EndHorizontal();
}

}  // namespace landrix
