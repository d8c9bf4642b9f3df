/*
 * Describes the record's two fields by name; being a member, the function can reach the private
 * one.
 */
#include "core/Core/App/Hunt/Data/IterationsSaveModel.h"

#include "engine/meta/Describe.h"

namespace landrix {

void IterationsSaveModel::DescribeType() {
    Describe<IterationsSaveModel>("IterationsSaveModel")
        .Field("ConfigName", &IterationsSaveModel::_configName, NonPublicSetter())
        .Field("Iterations", &IterationsSaveModel::Iterations);
}

}  // namespace landrix
