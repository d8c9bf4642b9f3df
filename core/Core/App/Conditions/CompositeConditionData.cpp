/*
 * Builds a composite's id from its match type and element ids in list order: All over a, an empty
 * slot and b gives composite_All_a_b.
 */
#include "core/Core/App/Conditions/CompositeConditionData.h"

namespace landrix {

std::string_view MatchTypeName(MatchType type) {
    return type == MatchType::All ? "All" : "Any";
}

std::string CompositeConditionData::GenerateSystemId() const {
    std::string id = "composite_";
    id += MatchTypeName(_conditionMatchType);
    for (const auto& element : _conditionsData) {
        if (!element) continue;
        id += '_';
        id += element->SystemId();
    }
    return id;
}

}  // namespace landrix
