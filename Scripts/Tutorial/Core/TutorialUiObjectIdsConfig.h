#pragma once

#include <string>
#include <vector>

namespace landrix {

// The ids tutorial UI objects and the steps that look them up may use; "none" stands for no object.
class TutorialUiObjectIdsConfig {
public:
    static constexpr const char* NoneKey = "none";

    std::vector<std::string> _keys;

    // "none" first, then the keys in their order.
    std::vector<std::string> GetKeys() const;
};

}  // namespace landrix
