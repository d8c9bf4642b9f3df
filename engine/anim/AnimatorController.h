#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace landrix {

class AnimatorController;

// The hash the animator knows states and parameters by (32-bit FNV-1a of the name).
constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string Name;
    int Hash = 0;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float DefaultValue = 0.0f;  // a bool's or trigger's default is DefaultValue != 0
};

// If: a bool is true or a trigger is set; IfNot: a bool is false. The rest compare a float or int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    int Parameter = 0;  // hash
    float Threshold = 0.0f;
};

// A call an animation makes at a time of its state: `Time` in seconds from the state's start.
struct AnimationEvent {
    float Time = 0.0f;
    std::string FunctionName;
    std::string StringParameter;
    float FloatParameter = 0.0f;
    int IntParameter = 0;
};

struct AnimatorState {
    std::string Name;
    int Hash = 0;
    float Length = 0.0f;  // seconds at speed 1
    bool Loop = false;
    float Speed = 1.0f;
    std::vector<AnimationEvent> Events;

    AnimatorState& AddEvent(AnimationEvent event) {
        Events.push_back(std::move(event));
        return *this;
    }
};

// A move from one state (or from any state) to another, taken when every condition holds and, if
// it has an exit time, once the state has played that far (normalized time). Triggers its
// conditions use are consumed when it is taken. While it runs, for `Duration` seconds, the
// current state is still the one being left.
class AnimatorTransition {
public:
    AnimatorTransition(const AnimatorController& controller, int from, int to, bool fromAnyState)
        : From(from), To(to), FromAnyState(fromAnyState), _controller(&controller) {}

    AnimatorTransition& If(std::string_view parameter) {
        return When(AnimatorConditionMode::If, parameter, 0.0f);
    }
    AnimatorTransition& IfNot(std::string_view parameter) {
        return When(AnimatorConditionMode::IfNot, parameter, 0.0f);
    }
    AnimatorTransition& When(AnimatorConditionMode mode, std::string_view parameter, float threshold);
    AnimatorTransition& SetExitTime(float normalizedTime) {
        ExitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& SetDuration(float seconds) {
        Duration = seconds;
        return *this;
    }

    int From;  // state hash; unused for a transition from any state
    int To;
    bool FromAnyState;
    std::vector<AnimatorCondition> Conditions;
    std::optional<float> ExitTime;
    float Duration = 0.0f;

private:
    const AnimatorController* _controller;
};

// The content an animator plays: named states with their lengths and events, parameters, and
// the transitions between states. The first state added is where playing starts. Made in code;
// states and parameters must exist before transitions and conditions name them.
class AnimatorController {
public:
    explicit AnimatorController(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    AnimatorState& AddState(std::string name, float length, bool loop = false);
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);
    void SetDefaultState(std::string_view name);

    const std::deque<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::deque<AnimatorTransition>& Transitions() const { return _transitions; }
    const AnimatorState* FindState(int hash) const;
    const AnimatorParameter* FindParameter(int hash) const;
    int DefaultState() const { return _defaultState; }

private:
    int RequireState(std::string_view name) const;

    std::string _name;
    std::deque<AnimatorState> _states;
    std::vector<AnimatorParameter> _parameters;
    std::deque<AnimatorTransition> _transitions;
    int _defaultState = 0;
    bool _hasDefault = false;
};

}  // namespace landrix
