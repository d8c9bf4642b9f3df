/*
 * Builds the graph of states, parameters and transitions that playback reads, turning names into
 * hashes as each piece is added. A transition or condition naming something not yet added throws
 * std::logic_error. States and transitions sit in deques, whose push_back leaves earlier elements
 * in place, so the references returned for chaining outlast later additions.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

namespace landrix {

AnimatorTransition& AnimatorTransition::When(AnimatorConditionMode mode, std::string_view parameter,
                                             float threshold) {
    const int hash = AnimatorHash(parameter);
    if (!_controller->FindParameter(hash)) {
        throw std::logic_error("The animator controller " + _controller->Name() + " has no parameter " +
                               std::string(parameter) + ".");
    }
    Conditions.push_back(AnimatorCondition{mode, hash, threshold});
    return *this;
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
    // Hashed first, because the name is moved away on the next line.
    const int hash = AnimatorHash(name);
    _parameters.push_back(AnimatorParameter{std::move(name), hash, type, defaultValue});
    return *this;
}

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop) {
    AnimatorState state;
    state.Hash = AnimatorHash(name);
    state.Name = std::move(name);
    state.Length = length;
    state.Loop = loop;
    // A flag marks the default as chosen, since 0 could also be a state's hash.
    if (!_hasDefault) {
        _defaultState = state.Hash;
        _hasDefault = true;
    }
    _states.push_back(std::move(state));
    return _states.back();
}

int AnimatorController::RequireState(std::string_view name) const {
    const int hash = AnimatorHash(name);
    if (!FindState(hash)) {
        throw std::logic_error("The animator controller " + _name + " has no state " + std::string(name) +
                               ".");
    }
    return hash;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    _transitions.emplace_back(*this, RequireState(from), RequireState(to), false);
    return _transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
    // The 0 is a filler: playback checks FromAnyState before it looks at From.
    _transitions.emplace_back(*this, 0, RequireState(to), true);
    return _transitions.back();
}

void AnimatorController::SetDefaultState(std::string_view name) {
    _defaultState = RequireState(name);
    _hasDefault = true;
}

const AnimatorState* AnimatorController::FindState(int hash) const {
    // The earliest match wins, so of two states with one name only the first is found.
    for (const auto& state : _states) {
        if (state.Hash == hash) return &state;
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(int hash) const {
    for (const auto& parameter : _parameters) {
        if (parameter.Hash == hash) return &parameter;
    }
    return nullptr;
}

}  // namespace landrix
