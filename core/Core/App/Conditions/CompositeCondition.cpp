/*
 * Gathers the inner conditions from the controller and completes itself from their states. Each
 * one still incomplete is subscribed to for its first completion, which runs Evaluate again.
 */
#include "core/Core/App/Conditions/CompositeCondition.h"

#include <algorithm>

#include "core/Core/App/Conditions/GameConditionsController.h"

namespace landrix {
namespace {

bool IsComplete(const std::shared_ptr<IReadOnlyCondition>& condition) {
    return condition && condition->IsCompleted()->Value();
}

}  // namespace

void CompositeCondition::Initialize() {
    for (const auto& element : Data().ConditionsData()) {
        if (!element) continue;
        auto inner = _gameConditionsController->GetCondition(*element);
        // A refused element is stored as null, which keeps the count that Evaluate compares and
        // never counts as complete.
        _innerConditions.push_back(inner);
        if (!inner) continue;
        if (!inner->IsCompleted()->Value()) {
            inner->IsCompleted()
                ->AsObservable()
                .Where([](const bool& value) { return value; })
                .First()
                .Subscribe([this](const bool&) { Evaluate(); })
                .AddTo(_innerConditionsDisposables);
        } else if (Data().ConditionMatchType() == MatchType::Any) {
            SetCompleted(true);
            return;
        }
    }
    Evaluate();
}

void CompositeCondition::Evaluate() {
    const auto& elements = Data().ConditionsData();
    const auto expected =
        std::count_if(elements.begin(), elements.end(), [](const auto& e) { return e != nullptr; });
    // A subscription may fire while Initialize is still collecting. Without this check, an All
    // composite with one complete condition gathered out of three would complete too early.
    if (static_cast<std::ptrdiff_t>(_innerConditions.size()) < expected) return;
    if (Data().ConditionMatchType() == MatchType::All) {
        // With no elements, All is complete at once, while Any is not.
        SetCompleted(std::all_of(_innerConditions.begin(), _innerConditions.end(), IsComplete));
    } else {
        SetCompleted(std::any_of(_innerConditions.begin(), _innerConditions.end(), IsComplete));
    }
}

void CompositeCondition::DisposeInternal() {
    _innerConditionsDisposables.Dispose();
    _innerConditions.clear();
}

}  // namespace landrix
