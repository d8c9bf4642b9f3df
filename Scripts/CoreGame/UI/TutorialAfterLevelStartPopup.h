#pragma once

#include "Scripts/CoreGame/UI/HintChainHelpView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

struct LevelGoalData;

// The goal popup: how the level's goal resources are made, one recipe row each. Shown when a
// level begins that asks for it, and from the HUD's help button.
class TutorialAfterLevelStartPopup final : public Component {
public:
    // Scene content.
    Ref<HintChainHelpView> _chainHelpView;

    // Shows the goal's recipes; the popup keeps them while it is open.
    void Initialize(const LevelGoalData& goal) { _chainHelpView->Initialize(goal); }
};

}  // namespace landrix
