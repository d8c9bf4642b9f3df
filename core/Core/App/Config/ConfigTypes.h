#pragma once

namespace landrix {

// Describes the configuration records (ConfigSection, CommonConfig, SocialConfig and the wallet
// and energy records they hold) for the JSON layer and the editors. Part of RegisterCoreTypes(),
// which also gives the currency icons, catalog references, their JSON form; calling it again does
// nothing.
void DescribeConfigTypes();

}  // namespace landrix
