#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/Core/App/Conditions/ICondition.h"
#include "engine/app/Log.h"
#include "engine/meta/TypeName.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

// A condition kind made from data of class TData. A kind sets itself up in Initialize() (called
// once its data is stored and its description taken) and reports through UpdateProgress and
// SetCompleted. Conditions are made by a factory and owned by GameConditionsController.
template <class TData>
class BaseCondition : public ICondition {
    static_assert(std::is_base_of_v<IConditionData, TData>, "a condition's data implements IConditionData");

public:
    using DataType = TData;

    const std::string& SystemId() const override { return _systemId; }

    // Data of another class is logged and leaves the condition uninitialized.
    void Initialize(const IConditionData& data) final {
        const auto* typed = dynamic_cast<const TData*>(&data);
        if (!typed) {
            Log::Error("Game condition incorrect data type! Expected TData, got " + TypeNameOf(typeid(data)) +
                       "!");
            return;
        }
        _systemId = data.SystemId();
        _data.emplace(*typed);
        _isCompleted = std::make_shared<ReactiveProperty<bool>>(false);
        _currentProgress = std::make_shared<ReactiveProperty<int>>(0);
        _description = GetDescription();
        Initialize();
    }

    // Ends the reactive values' streams, then lets the kind release what it holds.
    void Dispose() final {
        _isCompleted->Dispose();
        _currentProgress->Dispose();
        DisposeInternal();
    }

    std::shared_ptr<const IReadOnlyReactiveProperty<bool>> IsCompleted() const override {
        return _isCompleted;
    }
    std::shared_ptr<const IReadOnlyReactiveProperty<int>> CurrentProgress() const override {
        return _currentProgress;
    }
    const std::string& Description() const override { return _description; }
    int TargetProgress() const override { return 1; }

    // The data; only after a successful Initialize(data).
    const TData& Data() const { return *_data; }

protected:
    virtual void Initialize() = 0;
    virtual void DisposeInternal() = 0;
    virtual std::string GetDescription() const = 0;

    // Clamped to 0 … TargetProgress; reaching the target completes the condition (never the reverse).
    void UpdateProgress(int progress) {
        _currentProgress->SetValue(std::clamp(progress, 0, TargetProgress()));
        if (_currentProgress->Value() == TargetProgress()) _isCompleted->SetValue(true);
    }
    // Completing also fills the progress; false makes the condition incomplete again and leaves
    // the progress as it is.
    void SetCompleted(bool isCompleted) {
        if (isCompleted) _currentProgress->SetValue(TargetProgress());
        _isCompleted->SetValue(isCompleted);
    }

private:
    std::string _systemId;
    std::string _description = "NONE";
    std::optional<TData> _data;
    std::shared_ptr<ReactiveProperty<bool>> _isCompleted = std::make_shared<ReactiveProperty<bool>>(false);
    std::shared_ptr<ReactiveProperty<int>> _currentProgress = std::make_shared<ReactiveProperty<int>>(0);
};

}  // namespace landrix
