#pragma once

#include <string>

#include "core/Utilities/Random/IRandom.h"
#include "engine/anim/Tween.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "Scripts/CoreGame/Blocks/Block.h"
#include "Scripts/CoreGame/Buildings/ParachuteViewConfig.h"

namespace landrix {

// The parachute that carries a building off the board: it rises, then flies in a straight line to
// just beyond the edge of the screen. The block it carries moves with it. Its screen edges are the
// screen's size when the flight starts, so a resized screen is followed. Its two clips are part of
// the model the view draws: the start clip opens the canopy, the move clip sways it.
class ParachuteView {
public:
    ParachuteView(Vec3 position, Quaternion rotation);
    ParachuteView(const ParachuteView&) = delete;
    ParachuteView& operator=(const ParachuteView&) = delete;

    // The catalog key of the parachute's mesh; empty keeps the template's own.
    void Initialize(std::string mesh) { _mesh = std::move(mesh); }
    const std::string& Mesh() const { return _mesh; }

    Vec3 Position() const { return _position; }
    // Moves the carried block along.
    void SetPosition(Vec3 position);
    Quaternion Rotation() const { return _rotation; }

    // Hangs the block under the parachute, keeping its world placement. The block must outlive the
    // flight.
    void Carry(Block& block);

    // Seconds the start clip takes to open the canopy.
    static constexpr float StartClipLength = 0.35f;
    // 0 folded, 1 open.
    float CanopyOpening() const { return _canopyOpening; }
    // Whether the move clip plays (after the start clip).
    bool IsSwaying() const { return _swaying; }

    // Plays the start clip, then, unless cancelled, the move clip; ends with the start clip.
    Task<> PlayStart(CancellationToken cancellationToken);
    void PlayMove() { _swaying = true; }

    // The start clip with the rise, then the flight off the screen; the task ends when the flight does. Cancellation stops the
    // motion where it stands, quietly.
    Task<> FlyAway(CancellationToken cancellationToken, const ParachuteViewConfig& animationConfig, IRandom& random);
    // To the current position plus the go-up offset.
    Tween PlayGoUp(const ParachuteViewConfig& animationConfig);
    // To the main camera's screen edge along a random configured direction, plus the buffer distance,
    // keeping the height. An empty handle (no motion) when there is no main camera.
    Tween PlayFlyAway(const ParachuteViewConfig& animationConfig, IRandom& random);

    // The 2D cross product a.x·b.y − a.y·b.x.
    static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    // Where a ray meets a line; false when they are parallel or the meeting point lies behind the
    // ray's origin.
    static bool RayLineIntersection(Vec2 linePoint, Vec2 lineDir, Vec2 rayOrigin, Vec2 rayDir, Vec2& point);
    // Lowers `distance` to the distance from the ray's origin to where it meets the line, if nearer.
    static void CheckDistanceToLine(Vec2 linePoint, Vec2 lineDir, Vec2 rayOrigin, Vec2 rayDir, float& distance);

private:
    Vec3 _position;
    Quaternion _rotation;
    std::string _mesh;
    Block* _building = nullptr;
    Vec3 _buildingOffset;
    float _canopyOpening = 0.0f;
    bool _swaying = false;
};

}  // namespace landrix
