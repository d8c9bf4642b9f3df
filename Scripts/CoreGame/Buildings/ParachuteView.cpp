/*
 * Flies a parachute, and the building block it carries, up and then off the screen. FlyAway sets
 * the order: the canopy opens and the building rises, and once both are done a level flight leaves
 * in a random direction. The movement goes through SetPosition, which drags the block along. The
 * tweens capture this view, so it must outlive them.
 */
#include "Scripts/CoreGame/Buildings/ParachuteView.h"

#include <cfloat>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/app/Log.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Screen.h"
#include "Scripts/CoreGame/Vfx/AwaitQuietly.h"

namespace landrix {
ParachuteView::ParachuteView(Vec3 position, Quaternion rotation) : _position(position), _rotation(rotation) {}

void ParachuteView::SetPosition(Vec3 position) {
    _position = position;
    if (_building) _building->SetPosition(position + _buildingOffset);
}

void ParachuteView::Carry(Block& block) {
    _building = &block;
    // Records the gap at this moment, so the parachute must already be where it belongs above the
    // block.
    _buildingOffset = block.Position() - _position;
}

// The configuration and the random source are held by reference across the waits and must live
// until the task ends.
Task<> ParachuteView::FlyAway(CancellationToken cancellationToken, const ParachuteViewConfig& animationConfig,
                              IRandom& random) {
    // Both tasks are created before either is awaited, so the opening and the rise can overlap.
    auto start = PlayStart(cancellationToken);
    auto goUp = AwaitQuietly(PlayGoUp(animationConfig), cancellationToken);
    co_await goUp;
    co_await start;
    if (cancellationToken.IsCancellationRequested()) co_return;
    // Created only after the rise, because the flight's path and height are worked out from the
    // position at this moment.
    auto flight = AwaitQuietly(PlayFlyAway(animationConfig, random), cancellationToken);
    co_await flight;
}

Task<> ParachuteView::PlayStart(CancellationToken cancellationToken) {
    auto opening = AwaitQuietly(
        Tweens::To<float>([this] { return _canopyOpening; }, [this](float value) { _canopyOpening = value; }, 1.0f,
                          StartClipLength),
        cancellationToken);
    co_await opening;
    if (!cancellationToken.IsCancellationRequested()) PlayMove();
}

Tween ParachuteView::PlayGoUp(const ParachuteViewConfig& animationConfig) {
    return Tweens::To<Vec3>([this] { return _position; }, [this](Vec3 value) { SetPosition(value); },
                            _position + animationConfig.BuildingGoUpOffset, animationConfig.BuildingGoUpDuration)
        .SetEase(animationConfig.BuildingGoUpEase);
}

Tween ParachuteView::PlayFlyAway(const ParachuteViewConfig& animationConfig, IRandom& random) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        Log::Error("A building's parachute has no main camera to fly off the screen of");
        return {};
    }
    // Screen coordinates in pixels, with the depth kept in z for the way back to world space.
    const Vec3 origin = camera->WorldToScreenPoint(_position);
    const Vec3 direction = animationConfig.GetRandomDirection(random).normalized();
    const Vec2 rayOrigin(origin.x, origin.y);
    const Vec2 rayDirection(direction.x, direction.y);
    // The screen's edges as it is now: right, left, top, bottom.
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // The smallest hit among the four edge lines wins. On a 1000 by 500 screen, from (400, 200)
    // heading right, the right edge is 600 away, the left one lies behind and the other two are
    // parallel, so the distance is 600. The lines are endless, so the nearest hit is the way out
    // only while the start is on the screen.
    float distance = FLT_MAX;
    CheckDistanceToLine(Vec2(width, 0.0f), Vec2(0.0f, 1.0f), rayOrigin, rayDirection, distance);
    CheckDistanceToLine(Vec2(0.0f, 0.0f), Vec2(0.0f, 1.0f), rayOrigin, rayDirection, distance);
    CheckDistanceToLine(Vec2(0.0f, height), Vec2(1.0f, 0.0f), rayOrigin, rayDirection, distance);
    CheckDistanceToLine(Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), rayOrigin, rayDirection, distance);
    const Vec3 edgePoint = camera->ScreenToWorldPoint(origin + direction * distance);
    const float buffer = animationConfig.BufferDistanceToScreenEdge;
    // Keeps the current height and goes past the edge by the buffer. The screen's vertical
    // direction becomes world z here.
    const Vec3 end(edgePoint.x + direction.x * buffer, _position.y, edgePoint.z + direction.y * buffer);
    return Tweens::To<Vec3>([this] { return _position; }, [this](Vec3 value) { SetPosition(value); }, end,
                            animationConfig.BuildingFlyAwayDuration)
        .SetEase(animationConfig.BuildingFlyAwayEase);
}

bool ParachuteView::RayLineIntersection(Vec2 linePoint, Vec2 lineDir, Vec2 rayOrigin, Vec2 rayDir, Vec2& point) {
    const float denominator = Cross(lineDir, rayDir);
    // A denominator of practically zero means the ray runs parallel to the line. `point` is left
    // untouched whenever this returns false.
    if (std::fabs(denominator) < FLT_MIN) return false;
    const Vec2 w(rayOrigin.x - linePoint.x, rayOrigin.y - linePoint.y);
    const float t = (lineDir.y * w.x - lineDir.x * w.y) / denominator;
    // A negative t puts the crossing behind the ray's start.
    if (t < 0.0f) return false;
    const float s = (w.x * rayDir.y - w.y * rayDir.x) / denominator;
    point = Vec2(linePoint.x + lineDir.x * s, linePoint.y + lineDir.y * s);
    return true;
}

// Only ever lowers `distance`, and leaves it as it was when the ray misses, so the caller starts
// from FLT_MAX.
void ParachuteView::CheckDistanceToLine(Vec2 linePoint, Vec2 lineDir, Vec2 rayOrigin, Vec2 rayDir, float& distance) {
    Vec2 point;
    if (!RayLineIntersection(linePoint, lineDir, rayOrigin, rayDir, point)) return;
    const float dx = point.x - rayOrigin.x;
    const float dy = point.y - rayOrigin.y;
    distance = std::fmin(distance, std::sqrt(dx * dx + dy * dy));
}

}  // namespace landrix
