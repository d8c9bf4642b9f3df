#pragma once

namespace landrix {

// Describes the tutorial's records (its progress profile) for JSON; part of RegisterGameTypes.
void DescribeTutorialTypes();

}  // namespace landrix
