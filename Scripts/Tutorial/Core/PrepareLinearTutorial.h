#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Tutorial/Core/ILinearTutorial.h"
#include "engine/scene/Component.h"

namespace landrix {

class BaseTutorialStep;
class ITutorialsIterator;
class Transform;

// Steps that prepare a module for its tutorials (the tutorial screen, say), played once without
// progress or analytics. It queues itself when it is injected.
class PrepareLinearTutorial : public Component, public ILinearTutorial {
public:
    // --- content --------------------------------------------------------------------------------
    // Where the steps lie; the component's own object when unset.
    Transform* _prepareTutorialStepsRoot = nullptr;

    PrepareLinearTutorial();
    ~PrepareLinearTutorial() override;

    void Construct(ITutorialsIterator* tutorialsIterator);

    void CheatCompleted() override {}
    bool IsFirstMapOnly() const override { return false; }
    Task<> PlayAsync(CancellationToken cancellationToken) override;

protected:
    void OnDestroy() override;

private:
    std::vector<BaseTutorialStep*> _prepareTutorialSteps;
    std::optional<CancellationTokenSource> _playingCts;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace landrix
