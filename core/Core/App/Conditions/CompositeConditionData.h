#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Core/App/Conditions/BaseStaticConditionData.h"

namespace landrix {

enum class MatchType { Any = 0, All = 1 };

std::string_view MatchTypeName(MatchType type);

// Any or All of a list of other conditions' data. Null elements are empty slots: they take no part
// in the id nor in the evaluation.
class CompositeConditionData : public BaseStaticConditionData {
public:
    CompositeConditionData() = default;
    CompositeConditionData(MatchType matchType,
                           std::vector<std::shared_ptr<BaseStaticConditionData>> conditionsData)
        : _conditionMatchType(matchType), _conditionsData(std::move(conditionsData)) {}

    MatchType ConditionMatchType() const { return _conditionMatchType; }
    const std::vector<std::shared_ptr<BaseStaticConditionData>>& ConditionsData() const {
        return _conditionsData;
    }

    // Its description for the JSON layer and the editors (see ConditionTypes.h).
    static void DescribeType();

protected:
    // "composite_All_<first element's id>_<second element's id>..."
    std::string GenerateSystemId() const override;

private:
    MatchType _conditionMatchType = MatchType::Any;
    std::vector<std::shared_ptr<BaseStaticConditionData>> _conditionsData;
};

}  // namespace landrix
