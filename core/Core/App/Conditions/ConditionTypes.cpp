/*
 * Registers the condition data classes with the type description system. DescribeConditionTypes is
 * the entry point: it describes the interface, the base class and the enumeration first, then the
 * two data classes that build on them. Those describe themselves in static members because their
 * fields are private.
 */
#include "core/Core/App/Conditions/ConditionTypes.h"

#include <mutex>

#include "core/Core/App/Conditions/CompositeConditionData.h"
#include "core/Core/App/Conditions/PermanentConditionData.h"
#include "engine/meta/Describe.h"
#include "engine/meta/FieldAttributes.h"

namespace landrix {

// The composite names itself as an element class, so composites can nest; its TypeOf is passed as
// a function, not called here.
void CompositeConditionData::DescribeType() {
    Describe<CompositeConditionData>("CompositeConditionData")
        .Base<BaseStaticConditionData>()
        .Field("_conditionMatchType", &CompositeConditionData::_conditionMatchType, NonPublic())
        .Field("_conditionsData", &CompositeConditionData::_conditionsData, NonPublic(),
               PolyElementAttribute(TypeOf<BaseStaticConditionData>(), {&TypeOf<CompositeConditionData>()}));
}

void PermanentConditionData::DescribeType() {
    Describe<PermanentConditionData>("PermanentConditionData")
        .Base<BaseStaticConditionData>()
        .Field("_isCompleted", &PermanentConditionData::_isCompleted, NonPublic());
}

void DescribeConditionTypes() {
    // Repeated or concurrent calls register the types once; later callers return after that has
    // finished.
    static std::once_flag once;
    std::call_once(once, [] {
        Describe<IConditionData>("IConditionData").Interface();
        Describe<BaseStaticConditionData>("BaseStaticConditionData").Implements<IConditionData>();
        Describe<MatchType>("MatchType").Value(MatchType::Any, "Any").Value(MatchType::All, "All");
        CompositeConditionData::DescribeType();
        PermanentConditionData::DescribeType();
    });
}

}  // namespace landrix
