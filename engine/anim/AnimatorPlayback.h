#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/AnimatorController.h"
#include "engine/app/Log.h"
#include "engine/reactive/Event.h"

namespace landrix {

// Where a layer of an animator stands in one state.
struct AnimatorStateInfo {
    int ShortNameHash = 0;
    int FullPathHash = 0;  // of "Base Layer." and the name
    // Time in the state over its length: the whole part counts completed loops (or, for a state
    // that does not loop, keeps growing past 1). A state of no length is always at 1.
    float NormalizedTime = 0.0f;
    float Length = 0.0f;
    float Speed = 1.0f;
    bool Loop = false;

    bool IsName(std::string_view name) const;
};

// The running state of one animator controller: parameter values, the current state and its
// time, the transition in progress, and the events its states raise. The Animator component
// drives it from the frame loop; `Update` drives it by hand. There is one layer, layer 0.
//
// Each update plays the current state on (and, during a transition, the next one too), raises
// the events whose times it passed, then, when no transition runs, takes the first transition
// whose conditions hold: transitions from any state first (never into the current state), then
// those from the current state, in the order they were added.
class AnimatorPlayback {
public:
    virtual ~AnimatorPlayback() = default;

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Starts over with a new controller: its parameters at their defaults, its default state at
    // time 0 (the controller already playing changes nothing). Null stops playing.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Unknown parameters (or ones of another kind) are logged as warnings and left alone.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;

    bool HasState(int layer, int stateHash) const;
    // Jumps to the state at once, ending any transition; unknown states are logged and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0.0f) {
        Play(StringToHash(stateName), normalizedTime);
    }
    void Play(int stateHash, float normalizedTime = 0.0f);
    // During a transition: the state being left.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // During a transition: the state being entered; otherwise all zero.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const { return layer == 0 && _next.State != nullptr; }

    // Plays on by `deltaTime` seconds times Speed (0 evaluates parameters and transitions only).
    void Update(float deltaTime);

    // Raised for each animation event the playhead passes, in time order.
    const Event<const AnimationEvent&>& AnimationEvents() const { return _events; }

protected:
    // The object named in this animator's warnings.
    virtual const ILogContext* LogContext() const { return nullptr; }

private:
    struct Value {
        AnimatorParameterType Type;
        float Number = 0.0f;
        int Integer = 0;
        bool Flag = false;
    };
    struct Playhead {
        const AnimatorState* State = nullptr;
        float Time = 0.0f;
        bool Fresh = true;  // entered and not played yet: events at its start are still due
    };

    Value* Find(int id, AnimatorParameterType type, const char* kind);
    const Value* Find(int id, AnimatorParameterType type, const char* kind) const;
    static float Normalized(const Playhead& head);
    // Plays a state on; false when an event handler changed what plays.
    bool Advance(Playhead& head, float step);
    bool Holds(const AnimatorCondition& condition) const;
    void TakeTransition(float before, float after);
    static AnimatorStateInfo Info(const Playhead& head);

    std::shared_ptr<const AnimatorController> _controller;
    std::unordered_map<int, Value> _values;
    Playhead _current;
    Playhead _next;
    float _transitionElapsed = 0.0f;
    float _transitionDuration = 0.0f;
    float _speed = 1.0f;
    unsigned _generation = 0;  // moves on whenever Play or SetController changes what plays
    Event<const AnimationEvent&> _events;
};

}  // namespace landrix
