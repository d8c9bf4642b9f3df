#pragma once

#include <string>

namespace landrix {

// What names a tutorial in the progress profile and in its analytics events.
class ITutorialSaveId {
public:
    virtual ~ITutorialSaveId() = default;
    virtual std::string SaveId() const = 0;
};

}  // namespace landrix
