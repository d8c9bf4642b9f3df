/*
 * Shows one level on the map and reports taps on it. The marker (badge, colours, pin) and the
 * island's look are set by separate methods, so one can change while the other waits; the
 * completion animation switches only the island. Taps are passed on whatever the state, which
 * leaves it to subscribers to decide whether they count.
 */
#include "Scripts/MainMenu/Map/LevelArea.h"

#include <algorithm>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace landrix {
namespace {

void ApplyColors(const LevelViewInfo& view, SpriteRenderer* background, Text* number) {
    if (background) background->SetColor(view.BackgroundColor);
    if (number) number->SetColor(view.TextColor);
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

Vec3 LevelArea::PointForConnectLine() const {
    const Transform* point = _pointForConnectLine.Get();
    return point ? point->Position() : GetTransform().Position();
}

Bounds LevelArea::ClickAreaCollider() const {
    const Collider* collider = _clickAreaCollider.Get();
    // Without a collider the result is an empty box at the area's position.
    return collider ? collider->GetBounds() : Bounds(GetTransform().Position(), Vec3::zero);
}

void LevelArea::SetLevelNumber(int levelIndex) {
    if (Text* text = _currentLevelNumberText.Get()) text->SetText(std::to_string(levelIndex + 1));
}

void LevelArea::SetLevelState(LevelState state) {
    _levelState = state;
    switch (state) {
        case LevelState::Completed:
            ApplyColors(_completedViewInfo, _backgroundImageColoringRenderer.Get(), _currentLevelNumberText.Get());
            SetActive(_levelNumberRoot.Get(), true);
            SetActive(_activeMarkerRoot.Get(), false);
            break;
        case LevelState::Active:
            ApplyColors(_activeViewInfo, _backgroundImageColoringRenderer.Get(), _currentLevelNumberText.Get());
            SetActive(_levelNumberRoot.Get(), true);
            SetActive(_activeMarkerRoot.Get(), true);
            break;
        // The colours are left alone because the number is hidden.
        case LevelState::Locked:
            SetActive(_levelNumberRoot.Get(), false);
            SetActive(_activeMarkerRoot.Get(), false);
            break;
        case LevelState::None:
            break;
    }
}

// Active and Locked both give the blocked look; None changes nothing.
void LevelArea::SetLevelIslandState(LevelState state) {
    if (state == LevelState::None) return;
    const bool completed = state == LevelState::Completed;
    for (const auto& object : _blockedIslandObjects) SetActive(object.Get(), !completed);
    for (const auto& object : _completedIslandObjects) SetActive(object.Get(), completed);
}

Task<> LevelArea::PlayLevelCompletedAnimation(CancellationToken cancellationToken) {
    // Cancelled by the caller's token or by the destruction of this object, whichever comes first.
    // The source is a local so that it lives through the wait.
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, GetCancellationTokenOnDestroy()});
    // Without effects there is nothing to wait for.
    float longest = 0.0f;
    // The effects start together, so the longest one sets the wait: durations of 1.5 and 2 give 2.
    for (const auto& effect : _completeVfx) {
        if (const ParticleSystem* system = effect.Get()) longest = std::max(longest, system->Duration());
    }
    for (const auto& effect : _completeVfx) {
        if (ParticleSystem* system = effect.Get()) system->Play();
    }
    // Done before the wait, so the island is already completed if the wait is cancelled.
    SetLevelIslandState(LevelState::Completed);
    const CancellationToken token = linked.Token();
    // Cancellation ends the wait early and looks like a normal finish to the caller, who must
    // check their own token to tell the two apart.
    try {
        co_await Delay(longest, token);
    } catch (const OperationCanceled&) {
    }
}

void LevelArea::OnPointerClick(PointerEventData&) {
    _clicked.OnNext(Unit{});
}

}  // namespace landrix
