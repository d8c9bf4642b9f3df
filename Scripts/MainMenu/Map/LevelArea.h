#pragma once

#include <vector>

#include "Scripts/MainMenu/Map/LevelState.h"
#include "Scripts/MainMenu/Map/LevelViewInfo.h"
#include "engine/async/Task.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace landrix {

class Collider;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Text;
class Transform;

// One level's marker on the island map: its number badge, the island's look before and after the
// level is completed, the completion effects and the tap target. Taps reach whoever subscribed
// to Clicked; the menu subscribes the current level's marker only.
class LevelArea final : public Component, public IPointerClickHandler {
public:
    // --- number view -----------------------------------------------------------------------------
    Ref<Text> _currentLevelNumberText;
    Ref<SpriteRenderer> _backgroundImageColoringRenderer;
    LevelViewInfo _completedViewInfo;
    Ref<GameObject> _activeMarkerRoot;
    LevelViewInfo _activeViewInfo;
    Ref<GameObject> _levelNumberRoot;
    // --- line renderer ---------------------------------------------------------------------------
    Ref<Transform> _pointForConnectLine;
    // --- island views ----------------------------------------------------------------------------
    std::vector<Ref<GameObject>> _completedIslandObjects;
    std::vector<Ref<GameObject>> _blockedIslandObjects;
    // --- effects ---------------------------------------------------------------------------------
    std::vector<Ref<ParticleSystem>> _completeVfx;
    float _durationShowCompleteVfx = 0.0f;
    // --- system ----------------------------------------------------------------------------------
    Ref<Collider> _clickAreaCollider;

    const Subject<Unit>& Clicked() const { return _clicked; }
    LevelState GetLevelState() const { return _levelState; }
    float DurationShowCompleteVfx() const { return _durationShowCompleteVfx; }
    Vec3 PointForConnectLine() const;
    Bounds ClickAreaCollider() const;

    // Shows the level's number, one more than its index.
    void SetLevelNumber(int levelIndex);
    void SetLevelState(LevelState state);
    // Shows the island as before (Locked, Active) or after (Completed) the level.
    void SetLevelIslandState(LevelState state);
    // Plays every completion effect, shows the completed island and waits the longest effect's
    // duration (none without effects). A cancellation, or the marker's destruction, ends the wait
    // early and quietly.
    Task<> PlayLevelCompletedAnimation(CancellationToken cancellationToken);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    Subject<Unit> _clicked;
    LevelState _levelState = LevelState::None;
};

}  // namespace landrix
