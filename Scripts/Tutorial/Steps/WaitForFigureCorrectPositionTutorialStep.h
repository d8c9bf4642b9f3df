#pragma once

#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"

namespace landrix {

class IFigureLandController;
class Prefab;
class StackelGridArea;

// Marks the cells a figure must be moved to and holds the tutorial until the dragged figure's
// landing position is there. Cells count from 1 as the content gives them.
class WaitForFigureCorrectPositionTutorialStep final : public BaseTutorialStep {
public:
    // The landing position counts as there within this share of a cell.
    static constexpr float PositionTolerance = 0.01f;

    // --- content --------------------------------------------------------------------------------
    const Prefab* _highlightObjectTemplate = nullptr;
    Vec2Int _desiredTopLeftCornerPosition{1, 1};
    Vec2Int _figureSize{1, 1};

    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   StackelGridArea& gridArea, IFigureLandController& figureLandController) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _gridArea = &gridArea;
        _figureLandController = &figureLandController;
    }

    // The midpoint of the first and last cell of the figure's box, at height 0.
    Vec3 TargetPosition() const;

protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken cancellationToken) override;

private:
    StackelGridArea* _gridArea = nullptr;
    IFigureLandController* _figureLandController = nullptr;
};

}  // namespace landrix
