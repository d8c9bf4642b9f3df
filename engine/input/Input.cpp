/*
 * Turns the events that input sources report into touches, keys, scroll and acceleration. The
 * loop's EarlyUpdate callback runs BeginFrame, which clears last frame's changes, gathers the
 * events held over and then the newly polled ones, and offers them to Apply. Apply refuses an
 * event that would hide a state before it was seen for a frame, and BeginFrame keeps it for the
 * next one. The mouse queries are views of the first touch, and s_main leads to the single running
 * instance.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <string>

namespace landrix {
namespace {
Input* s_main = nullptr;

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

bool IsKey(const InputEvent& event) {
    return event.kind == InputEvent::Kind::KeyDown || event.kind == InputEvent::Kind::KeyUp;
}

// Events of one finger, or of one key, keep their order.
bool SameChannel(const InputEvent& a, const InputEvent& b) {
    const auto isUnordered = [](const InputEvent& e) {
        return e.kind == InputEvent::Kind::Acceleration || e.kind == InputEvent::Kind::Scroll;
    };
    // Key, scroll and acceleration events carry the default fingerId 0, so comparing finger ids
    // alone would tie them to finger 0.
    if (isUnordered(a) || isUnordered(b)) return false;
    if (IsKey(a) || IsKey(b)) return IsKey(a) && IsKey(b) && a.key == b.key;
    return a.fingerId == b.fingerId;
}
}  // namespace

Input::Input(PlayerLoop& loop) {
    if (s_main) throw std::logic_error("An Input already runs; destroy it before making another.");
    s_main = this;
    _frameCallback = loop.AddCallback(PlayerLoopTiming::EarlyUpdate, [this] { BeginFrame(); });
}

Input::~Input() {
    s_main = nullptr;
}

Input& Input::Main() {
    assert(s_main && "No Input runs: create one after the PlayerLoop.");
    if (!s_main) throw std::logic_error("No Input runs: create one after the PlayerLoop.");
    return *s_main;
}

Input* Input::TryMain() {
    return s_main;
}

Subscription Input::AddSource(IInputSource& source) {
    _sources.push_back(&source);
    // Only the pointer is kept, so the source must live until the handle removes it.
    return Subscription([this, source = &source] { std::erase(_sources, source); });
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("Touch index " + std::to_string(index) + " is out of range of " +
                                std::to_string(TouchCount()) + " touches");
    }
    return _touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) const {
    const Touch* primary = Primary();
    return button == 0 && primary && primary->phase == TouchPhase::Began;
}

bool Input::GetMouseButton(int button) const {
    const Touch* primary = Primary();
    return button == 0 && primary && !IsOver(primary->phase);
}

// A cancelled touch counts as released too. Once the primary touch is gone, the next in the list
// takes over in whatever phase it has.
bool Input::GetMouseButtonUp(int button) const {
    const Touch* primary = Primary();
    return button == 0 && primary && IsOver(primary->phase);
}

Vec2 Input::MousePosition() const {
    const Touch* primary = Primary();
    return primary ? primary->position : _pointerPosition;
}

Touch* Input::FindTouch(int fingerId) {
    auto found = std::find_if(_touches.begin(), _touches.end(),
                              [&](const Touch& t) { return t.fingerId == fingerId; });
    return found == _touches.end() ? nullptr : &*found;
}

void Input::BeginFrame() {
    // Finished touches go before the loop below, which refills _frameStartPositions so that its
    // indices match those of _touches.
    std::erase_if(_touches, [](const Touch& touch) { return IsOver(touch.phase); });
    _frameStartPositions.clear();
    for (auto& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2();
        _frameStartPositions.push_back(touch.position);
    }
    _keysDown.clear();
    _keysUp.clear();
    _scrollDelta = Vec2();

    // Held-over events go ahead of newly polled ones, so a waiting release is handled before a
    // later press of the same finger.
    std::vector<InputEvent> events = std::move(_deferred);
    _deferred.clear();
    for (auto* source : std::vector<IInputSource*>(_sources)) source->Poll(events);
    for (const auto& event : events) {
        // Once one event of a finger or key waits, the later ones wait behind it.
        const bool waitsBehind =
            std::any_of(_deferred.begin(), _deferred.end(),
                        [&](const InputEvent& waiting) { return SameChannel(waiting, event); });
        // Down, up, down of one key in one poll spreads over three frames. Without waiting behind
        // the refused up, the second down would be dropped, because the key is still held.
        if (waitsBehind || !Apply(event)) _deferred.push_back(event);
    }
}

bool Input::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown: {
            // A second down for a listed finger acts as a move. If that touch ended in this frame,
            // the move is refused, the original down waits, and it begins a new touch next frame.
            if (FindTouch(event.fingerId))
                return Apply(InputEvent::Pointer(Kind::PointerMove, event.fingerId, event.position));
            _pointerPosition = event.position;
            if (!_multiTouchEnabled && !_touches.empty()) {
                _ignoredFingers.insert(event.fingerId);
                return true;
            }
            _touches.push_back(Touch{event.fingerId, event.position, Vec2(), TouchPhase::Began});
            _frameStartPositions.push_back(event.position);
            return true;
        }
        case Kind::PointerMove:
        case Kind::PointerUp:
        case Kind::PointerCancel: {
            if (_ignoredFingers.count(event.fingerId)) {
                if (event.kind != Kind::PointerMove) _ignoredFingers.erase(event.fingerId);
                return true;
            }
            Touch* touch = FindTouch(event.fingerId);
            if (!touch) {
                if (event.fingerId == 0) _pointerPosition = event.position;
                return true;
            }
            if (IsOver(touch->phase)) return false;
            // Began must show for one frame, so the release waits; BeginFrame then makes the touch
            // Stationary and the release ends it.
            if (event.kind != Kind::PointerMove && touch->phase == TouchPhase::Began) return false;
            const auto index = static_cast<std::size_t>(touch - _touches.data());
            touch->position = event.position;
            _pointerPosition = event.position;
            if (touch->phase != TouchPhase::Began) {
                // Measured from the frame's start, so several moves add up: x going from 10 to 12
                // and then 15 gives a delta of 5, not 3.
                touch->deltaPosition = event.position - _frameStartPositions[index];
                touch->phase = event.kind == Kind::PointerUp       ? TouchPhase::Ended
                               : event.kind == Kind::PointerCancel ? TouchPhase::Canceled
                                                                   : TouchPhase::Moved;
            }
            return true;
        }
        case Kind::KeyDown:
            if (_keysHeld.count(event.key)) return true;
            if (_keysUp.count(event.key)) return false;
            _keysHeld.insert(event.key);
            _keysDown.insert(event.key);
            return true;
        case Kind::KeyUp:
            if (!_keysHeld.count(event.key)) return true;
            if (_keysDown.count(event.key)) return false;
            _keysHeld.erase(event.key);
            _keysUp.insert(event.key);
            return true;
        case Kind::Acceleration:
            _acceleration = event.acceleration;
            return true;
        case Kind::Scroll:
            // Scroll adds up within the frame and restarts at zero, while acceleration keeps its
            // latest value until another arrives.
            _scrollDelta += event.scroll;
            return true;
    }
    return true;
}

}  // namespace landrix
