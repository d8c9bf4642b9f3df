#pragma once

#include <vector>

#include "engine/input/IInputSource.h"

namespace landrix {

// An input source driven by a test (or a headless run): each call queues an event that the next
// frame's poll delivers, so it is seen from that frame's EarlyUpdate on, before its Update.
class ScriptedInput final : public IInputSource {
public:
    ScriptedInput& Press(int fingerId, Vec2 position) {
        return Queue(InputEvent::Pointer(InputEvent::Kind::PointerDown, fingerId, position));
    }
    ScriptedInput& Move(int fingerId, Vec2 position) {
        return Queue(InputEvent::Pointer(InputEvent::Kind::PointerMove, fingerId, position));
    }
    ScriptedInput& Release(int fingerId, Vec2 position) {
        return Queue(InputEvent::Pointer(InputEvent::Kind::PointerUp, fingerId, position));
    }
    ScriptedInput& Cancel(int fingerId, Vec2 position) {
        return Queue(InputEvent::Pointer(InputEvent::Kind::PointerCancel, fingerId, position));
    }
    ScriptedInput& KeyDown(KeyCode key) { return Queue(InputEvent::Key(InputEvent::Kind::KeyDown, key)); }
    ScriptedInput& KeyUp(KeyCode key) { return Queue(InputEvent::Key(InputEvent::Kind::KeyUp, key)); }
    // A key pressed and released: seen as down in the next frame and up in the one after.
    ScriptedInput& Tap(KeyCode key) { return KeyDown(key).KeyUp(key); }
    ScriptedInput& Tilt(Vec3 acceleration) { return Queue(InputEvent::Tilt(acceleration)); }
    ScriptedInput& Scroll(Vec2 notches) { return Queue(InputEvent::Scroll(notches)); }

    void Poll(std::vector<InputEvent>& events) override {
        events.insert(events.end(), _queued.begin(), _queued.end());
        _queued.clear();
    }

private:
    ScriptedInput& Queue(InputEvent event) {
        _queued.push_back(event);
        return *this;
    }

    std::vector<InputEvent> _queued;
};

}  // namespace landrix
