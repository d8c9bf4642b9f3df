#pragma once

namespace landrix {

// Describes the wallet's enumerations (with their markers and stored names). Part of
// RegisterCoreTypes().
void DescribeWalletTypes();

}  // namespace landrix
