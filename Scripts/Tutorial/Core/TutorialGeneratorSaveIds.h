#pragma once

#include <string>

namespace landrix {

class ITutorialSaveId;

// Proposes save ids for tutorials being set up.
class TutorialGeneratorSaveIds {
public:
    TutorialGeneratorSaveIds() = delete;

    // A scene component's object name followed by its instance id ("Intro-1234"); for anything
    // else an error is logged and a random GUID returned, so the caller still gets a unique id.
    static std::string GenerateId(const ITutorialSaveId* tutorialSaveId);
};

}  // namespace landrix
