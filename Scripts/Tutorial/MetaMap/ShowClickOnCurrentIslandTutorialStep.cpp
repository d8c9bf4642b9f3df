/*
 * Finds the marker whose index equals the number of levels passed, places the hand there, and
 * finishes while a detached loop keeps the hand on it. Each placement records its position in
 * _placedHand, which the loop compares with the pointer's real position to see whether another
 * step has moved it.
 */
#include "Scripts/Tutorial/MetaMap/ShowClickOnCurrentIslandTutorialStep.h"

#include "Scripts/MainMenu/Map/LevelArea.h"
#include "Scripts/MainMenu/Map/MapView.h"
#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {

Task<> ShowClickOnCurrentIslandTutorialStep::DoAndWaitProtectedAsync(CancellationToken) {
    const auto alive = Ref<ShowClickOnCurrentIslandTutorialStep>(*this);
    TutorialScreen* screen = _tutorialScreenPanelLoader->Panel();
    if (!screen) {
        auto load = _tutorialScreenPanelLoader->LoadPanel();
        screen = co_await load;
        // The step may have been destroyed during the load, so it is checked before any member is
        // read again.
        if (!alive.Get() || !screen) co_return;
    }
    if (!_mapView) co_return;
    const auto levels = _mapView->Levels();
    const int current = _commonProfile->LevelsPassedCount.Value();
    // With 10 markers the valid indices are 0 to 9, so a count of 10 leaves nothing to point at.
    if (current < 0 || current >= static_cast<int>(levels.size())) co_return;
    LevelArea& marker = *levels[static_cast<std::size_t>(current)];
    PointAt(*screen, marker);
    FollowMarker(Ref<TutorialScreen>(*screen), Ref<LevelArea>(marker)).Forget();
}

void ShowClickOnCurrentIslandTutorialStep::PointAt(TutorialScreen& screen, const LevelArea& marker) {
    _placedHand = _worldToUIConverter->WorldToUIPosition(marker.PointForConnectLine() + _handPointOffset);
    const ClickArea area = _worldToUIConverter->WorldToUIClickArea(marker.ClickAreaCollider());
    screen.ShowUiPointerWithClickLimitations(_placedHand, area, false);
}

Task<> ShowClickOnCurrentIslandTutorialStep::FollowMarker(Ref<TutorialScreen> screen, Ref<LevelArea> marker) {
    const CancellationToken stepGone = GetCancellationTokenOnDestroy();
    while (true) {
        co_await NextFrame(stepGone);
        if (!screen || !marker || !screen->_pointerRoot) co_return;
        const Vec3 offset = screen->_pointerRoot->GetTransform().Position() - _placedHand;
        // The squared distance is compared: an offset of 0.4 along one axis gives 0.16 and the
        // loop goes on, while 0.5 gives 0.25 and ends it.
        const bool handStillOurs = screen->_pointerRoot->ActiveSelf() &&
                                   offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < 0.25f;
        if (!handStillOurs) co_return;
        PointAt(*screen, *marker);
    }
}

}  // namespace landrix
