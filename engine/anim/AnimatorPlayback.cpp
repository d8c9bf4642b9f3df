/*
 * Plays a controller by moving playheads through its states, raising the events they pass and
 * switching state when a transition applies. Setters store parameter values by hash; Update
 * advances the playheads, then TakeTransition reads those values to choose the next move.
 * Playheads point into the controller, which the shared pointer keeps alive. Event handlers may
 * call back in, so a change of _generation tells a running Update to stop.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

namespace landrix {
namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

// Accepts both forms of a name: "Run" and "Base Layer.Run" match the same state.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = AnimatorHash(name);
    return hash == ShortNameHash || hash == FullPathHash;
}

void AnimatorPlayback::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == _controller) return;
    _controller = std::move(controller);
    ++_generation;
    _values.clear();
    _current = Playhead();
    _next = Playhead();
    if (!_controller) return;
    for (const auto& parameter : _controller->Parameters()) {
        // The single float default fills every representation, and the type decides which is read
        // later. A default of 2.7 gives Number 2.7, Integer 2 and Flag true.
        Value value{parameter.Type};
        value.Number = parameter.DefaultValue;
        value.Integer = static_cast<int>(parameter.DefaultValue);
        value.Flag = parameter.DefaultValue != 0.0f;
        _values[parameter.Hash] = value;
    }
    // Null when the controller has no states; Update then does nothing.
    _current.State = _controller->FindState(_controller->DefaultState());
}

AnimatorPlayback::Value* AnimatorPlayback::Find(int id, AnimatorParameterType type, const char* kind) {
    // Casting const away is allowed here because this overload runs on a non-const object.
    return const_cast<Value*>(std::as_const(*this).Find(id, type, kind));
}

const AnimatorPlayback::Value* AnimatorPlayback::Find(int id, AnimatorParameterType type,
                                                      const char* kind) const {
    if (!_controller) {
        Log::Warning("Animator is not playing an AnimatorController", LogContext());
        return nullptr;
    }
    auto it = _values.find(id);
    // Triggers are a kind of their own: SetBool does not set one, although both keep their state
    // in Flag.
    if (it == _values.end() || it->second.Type != type) {
        Log::Warning(fmt::format("The animator controller {} has no {} parameter with hash {} ({} wanted).",
                                 _controller->Name(), TypeName(type), id, kind),
                     LogContext());
        return nullptr;
    }
    return &it->second;
}

void AnimatorPlayback::SetBool(int id, bool value) {
    if (auto* v = Find(id, AnimatorParameterType::Bool, "SetBool")) v->Flag = value;
}

void AnimatorPlayback::SetInteger(int id, int value) {
    if (auto* v = Find(id, AnimatorParameterType::Int, "SetInteger")) v->Integer = value;
}

void AnimatorPlayback::SetFloat(int id, float value) {
    if (auto* v = Find(id, AnimatorParameterType::Float, "SetFloat")) v->Number = value;
}

void AnimatorPlayback::SetTrigger(int id) {
    if (auto* v = Find(id, AnimatorParameterType::Trigger, "SetTrigger")) v->Flag = true;
}

void AnimatorPlayback::ResetTrigger(int id) {
    if (auto* v = Find(id, AnimatorParameterType::Trigger, "ResetTrigger")) v->Flag = false;
}

bool AnimatorPlayback::GetBool(int id) const {
    const auto* v = Find(id, AnimatorParameterType::Bool, "GetBool");
    return v && v->Flag;
}

int AnimatorPlayback::GetInteger(int id) const {
    const auto* v = Find(id, AnimatorParameterType::Int, "GetInteger");
    return v ? v->Integer : 0;
}

float AnimatorPlayback::GetFloat(int id) const {
    const auto* v = Find(id, AnimatorParameterType::Float, "GetFloat");
    return v ? v->Number : 0.0f;
}

bool AnimatorPlayback::HasState(int layer, int stateHash) const {
    return layer == 0 && _controller && _controller->FindState(stateHash) != nullptr;
}

void AnimatorPlayback::Play(int stateHash, float normalizedTime) {
    const AnimatorState* state = _controller ? _controller->FindState(stateHash) : nullptr;
    if (!state) {
        Log::Warning(fmt::format("Animator has no state with hash {} to play.", stateHash), LogContext());
        return;
    }
    // Moves on even when the same state is replayed, so an Advance that is raising events stops.
    ++_generation;
    _next = Playhead();
    // Playheads count seconds: 0.5 in a state of length 2 starts at 1. Being fresh, it still
    // raises an event placed exactly there.
    _current = Playhead{state, normalizedTime * state->Length, true};
}

float AnimatorPlayback::Normalized(const Playhead& head) {
    // Reading as 1 lets a state of no length pass an exit time between 0 and 1 on its first
    // update.
    return head.State->Length > 0.0f ? head.Time / head.State->Length : 1.0f;
}

AnimatorStateInfo AnimatorPlayback::Info(const Playhead& head) {
    AnimatorStateInfo info;
    if (!head.State) return info;
    info.ShortNameHash = head.State->Hash;
    info.FullPathHash = AnimatorHash("Base Layer." + head.State->Name);
    info.NormalizedTime = Normalized(head);
    info.Length = head.State->Length;
    info.Speed = head.State->Speed;
    info.Loop = head.State->Loop;
    return info;
}

AnimatorStateInfo AnimatorPlayback::GetCurrentAnimatorStateInfo(int layer) const {
    return layer == 0 ? Info(_current) : AnimatorStateInfo();
}

AnimatorStateInfo AnimatorPlayback::GetNextAnimatorStateInfo(int layer) const {
    return layer == 0 ? Info(_next) : AnimatorStateInfo();
}

bool AnimatorPlayback::Advance(Playhead& head, float step) {
    const AnimatorState& state = *head.State;
    const float from = head.Time;
    const float to = from + step * state.Speed;
    const bool fresh = head.Fresh;
    head.Time = to;
    head.Fresh = false;
    // Moving backwards changes the time but raises no events.
    if (state.Events.empty() || to < from) return true;
    // Collected first: a handler may change the controller, and with it the state read here.
    std::vector<AnimationEvent> due;
    const float length = state.Length;
    const bool loops = state.Loop && length > 0.0f;
    const double firstLoop = loops ? std::floor(from / length) : 0.0;
    const double lastLoop = loops ? std::floor(to / length) : 0.0;
    // Checks each event once for every loop the step touches. With length 2 and an event at 0.5, a
    // step from 1.8 to 2.6 covers loops 0 and 1: 0.5 is already past, 2.5 is due.
    for (double loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const auto& event : state.Events) {
            const double at = loop * length + event.Time;
            // The start is excluded and the end included, so an event on the border of two updates
            // is raised once, by the earlier. A fresh playhead has no earlier update, so its start
            // counts.
            if ((fresh ? from <= at : from < at) && at <= to) due.push_back(event);
        }
    }
    const unsigned generation = _generation;
    for (const auto& event : due) {
        _events.Invoke(event);
        // After Play or SetController, `head` no longer describes what these events belong to, so
        // the rest are dropped. Setting a parameter does not count as such a change.
        if (_generation != generation) return false;
    }
    return true;
}

bool AnimatorPlayback::Holds(const AnimatorCondition& condition) const {
    auto it = _values.find(condition.Parameter);
    // An unknown parameter fails the condition, even for IfNot.
    if (it == _values.end()) return false;
    const Value& v = it->second;
    const float number = v.Type == AnimatorParameterType::Int ? static_cast<float>(v.Integer) : v.Number;
    switch (condition.Mode) {
        case AnimatorConditionMode::If:
            return v.Flag;
        case AnimatorConditionMode::IfNot:
            return !v.Flag;
        case AnimatorConditionMode::Greater:
            return number > condition.Threshold;
        case AnimatorConditionMode::Less:
            return number < condition.Threshold;
        case AnimatorConditionMode::Equals:
            return number == condition.Threshold;
        case AnimatorConditionMode::NotEqual:
            return number != condition.Threshold;
    }
    return false;
}

// `before` and `after` are the current state's normalized times on either side of this update. At
// most one transition is taken per call.
void AnimatorPlayback::TakeTransition(float before, float after) {
    const bool loops = _current.State->Loop;
    // Both kinds share one list, so two passes are needed to put those from any state first.
    for (int pass = 0; pass < 2; ++pass) {
        const bool anyState = pass == 0;
        for (const auto& transition : _controller->Transitions()) {
            if (transition.FromAnyState != anyState) continue;
            // Without the any-state check, a bool that stays true would restart its target on
            // every update.
            if (anyState ? transition.To == _current.State->Hash : transition.From != _current.State->Hash)
                continue;
            if (transition.ExitTime) {
                const float exit = *transition.ExitTime;
                // Tests for crossing the exit time in this update, so the conditions must hold in
                // that same update. A looping state crosses again in each loop: with exit 0.75,
                // going from 1.7 to 1.8 raises the floor from 0 to 1.
                const bool reached =
                    after >= exit &&
                    (before < exit || (loops && std::floor(after - exit) > std::floor(before - exit)));
                if (!reached) continue;
            } else if (transition.Conditions.empty()) {
                // With neither an exit time nor conditions a transition is not taken; an exit time
                // alone is enough.
                continue;
            }
            bool holds = true;
            for (const auto& condition : transition.Conditions) holds = holds && Holds(condition);
            if (!holds) continue;
            // Triggers are cleared only once every condition has held, so a transition that fails
            // leaves them set for another.
            for (const auto& condition : transition.Conditions) {
                auto& value = _values[condition.Parameter];
                if (value.Type == AnimatorParameterType::Trigger) value.Flag = false;
            }
            const AnimatorState* target = _controller->FindState(transition.To);
            // A timed transition starts the target beside the current state; otherwise the target
            // replaces it at once. Either way it first plays, and raises events at its time 0, on
            // the next update.
            if (transition.Duration > 0.0f) {
                _next = Playhead{target, 0.0f, true};
                _transitionElapsed = 0.0f;
                _transitionDuration = transition.Duration;
            } else {
                _current = Playhead{target, 0.0f, true};
            }
            return;
        }
    }
}

void AnimatorPlayback::Update(float deltaTime) {
    if (!_controller || !_current.State) return;
    const float step = deltaTime * _speed;
    // Read before Advance moves the time and clears Fresh. The -1 lies below an exit time of 0, so
    // that counts as crossed on the first update.
    float before = _current.Fresh ? -1.0f : Normalized(_current);
    if (_next.State) {
        // The state being left keeps playing, and raising its events, until the transition ends.
        if (!Advance(_current, step)) return;
        const float nextBefore = _next.Fresh ? -1.0f : Normalized(_next);
        if (!Advance(_next, step)) return;
        // This clock follows the playback's speed but not the states' own: at speed 2, a duration
        // of 0.5 passes in 0.25 seconds.
        _transitionElapsed += step;
        if (_transitionElapsed < _transitionDuration) return;
        _current = _next;
        _next = Playhead();
        // The entered state has already played in this update, so the exit-time test below needs
        // its earlier position, not that of the state just left.
        before = nextBefore;
    } else if (!Advance(_current, step)) {
        return;
    }
    // Runs after the events, so parameters set by their handlers already count.
    TakeTransition(before, Normalized(_current));
}

}  // namespace landrix
