#pragma once

#include <set>
#include <vector>

#include "engine/async/PlayerLoop.h"
#include "engine/input/IInputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// The input state of the current frame. One instance is the input of the main loop while it
// lives (made after the PlayerLoop, destroyed before it). At the start of every frame's
// EarlyUpdate it polls its sources and turns their events into touches, keys and the
// accelerometer value, which then read the same for the whole frame.
// - Touches are listed in the order they began; a touch ends or is cancelled in one frame and is
//   gone in the next. A press and a release of one finger within one frame are seen over two
//   frames (Began, then Ended), and likewise a key tapped within one frame.
// - The mouse is finger 0; the mouse queries read the primary pointer, the first touch (only
//   button 0, the left button or the finger, is known).
// - With multi-touch off, a finger that comes down while another is down is ignored until it lifts.
class Input {
public:
    explicit Input(PlayerLoop& loop = PlayerLoop::Main());
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input& Main();
    static Input* TryMain();

    // Polls the source every frame, after those added before it, until the handle is disposed.
    Subscription AddSource(IInputSource& source);

    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // Throws std::out_of_range for an index outside the touches.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return _touches; }
    bool MultiTouchEnabled() const { return _multiTouchEnabled; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }

    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    // The primary pointer's position, or where the pointer was last seen.
    Vec2 MousePosition() const;

    bool GetKeyDown(KeyCode key) const { return _keysDown.count(key) > 0; }
    bool GetKey(KeyCode key) const { return _keysHeld.count(key) > 0; }
    bool GetKeyUp(KeyCode key) const { return _keysUp.count(key) > 0; }

    // The device's acceleration in g, as last reported.
    Vec3 Acceleration() const { return _acceleration; }
    // The mouse wheel's turn in this frame, in notches (y away from the player positive).
    Vec2 MouseScrollDelta() const { return _scrollDelta; }

private:
    void BeginFrame();
    // False when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    Touch* FindTouch(int fingerId);
    const Touch* Primary() const { return _touches.empty() ? nullptr : &_touches.front(); }

    std::vector<IInputSource*> _sources;
    std::vector<InputEvent> _deferred;
    std::vector<Touch> _touches;
    std::vector<Vec2> _frameStartPositions;  // per touch, where it was when the frame began
    std::set<int> _ignoredFingers;
    bool _multiTouchEnabled = true;
    Vec2 _pointerPosition;
    std::set<KeyCode> _keysDown;
    std::set<KeyCode> _keysHeld;
    std::set<KeyCode> _keysUp;
    Vec3 _acceleration;
    Vec2 _scrollDelta;
    Subscription _frameCallback;
};

}  // namespace landrix
