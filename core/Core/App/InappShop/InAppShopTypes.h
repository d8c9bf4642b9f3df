#pragma once

namespace landrix {

// Describes the shop's configuration records and its profile section with what it stores. Part of
// RegisterCoreTypes().
void DescribeInAppShopTypes();

}  // namespace landrix
