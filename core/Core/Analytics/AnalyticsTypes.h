#pragma once

namespace landrix {

// Describes the analytics enumerations whose member names go out as parameter values, and the
// analytics configuration and profile records. Idempotent.
void DescribeAnalyticsTypes();

}  // namespace landrix
