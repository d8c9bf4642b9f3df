#pragma once

namespace landrix {

// Describes the condition data kept in configuration: IConditionData, BaseStaticConditionData (the
// base a game's condition data derives from), MatchType, and the composite and permanent data,
// with their serialized fields "_conditionMatchType", "_conditionsData" (elements by reference,
// each with its own type) and "_isCompleted". Ids are never serialized. Part of RegisterCoreTypes();
// calling it again does nothing.
void DescribeConditionTypes();

}  // namespace landrix
