#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace landrix {

// How many rounds of one hunt drop table have run. The table's name is fixed at construction;
// the profile's JSON reads it like any member.
class IterationsSaveModel {
public:
    IterationsSaveModel() = default;
    IterationsSaveModel(std::string configName, std::int32_t iterations)
        : Iterations(iterations), _configName(std::move(configName)) {}

    const std::string& ConfigName() const { return _configName; }
    std::int32_t Iterations = 0;

    // Registers the description of the record (its private name included).
    static void DescribeType();

private:
    std::string _configName;
};

}  // namespace landrix
