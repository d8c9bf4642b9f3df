#include "Scripts/CoreGame/UI/HintChainHelpView.h"

#include "Scripts/CoreGame/GameResources/LevelGoalData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {

void HintChainHelpView::Initialize(const LevelGoalData& goal) {
    Transform& root = *_receiptsRoot;
    // Rows of an earlier goal are hidden at once, so that the new ones alone are laid out, and go
    // at the end of the frame.
    for (int i = root.ChildCount() - 1; i >= 0; --i) {
        GameObject& row = root.GetChild(i).GetGameObject();
        row.SetActive(false);
        Object::Destroy(&row);
    }
    for (const auto& entry : goal.ResourceToCollect) _receiptWidgetViewFactory->Create(root, entry.Type);
}

}  // namespace landrix
