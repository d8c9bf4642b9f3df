#pragma once

namespace landrix {

// Describes the profile sections of the framework, the records and enumerations they store, and
// the JSON forms of their reactive values and credentials. Part of RegisterCoreTypes().
void DescribeProfileTypes();

}  // namespace landrix
