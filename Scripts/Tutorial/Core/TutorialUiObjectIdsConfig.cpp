/*
 * Builds a new key list on every call.
 */
#include "Scripts/Tutorial/Core/TutorialUiObjectIdsConfig.h"

namespace landrix {

std::vector<std::string> TutorialUiObjectIdsConfig::GetKeys() const {
    std::vector<std::string> keys;
    // Two configured keys give three entries; duplicates are kept.
    keys.reserve(_keys.size() + 1);
    keys.emplace_back(NoneKey);
    keys.insert(keys.end(), _keys.begin(), _keys.end());
    return keys;
}

}  // namespace landrix
