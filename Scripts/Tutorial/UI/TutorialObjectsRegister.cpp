/*
 * Keeps one map from id to object, which registration fills, removal empties and lookups read;
 * refused calls are logged and leave the map unchanged. The map holds plain pointers and owns
 * nothing, so an object has to be removed before it is destroyed.
 */
#include "Scripts/Tutorial/UI/TutorialObjectsRegister.h"

namespace landrix {
namespace {

// Null when the object is not also a log context; the message is then logged without one.
const ILogContext* ContextOf(ITutorialObject& tutorialObject) {
    return dynamic_cast<const ILogContext*>(&tutorialObject);
}

}  // namespace

void TutorialObjectsRegister::Register(ITutorialObject& tutorialObject) {
    const std::string id = tutorialObject.Id();
    const std::string prefix = "TutorialObjectsRegister cannot register " + tutorialObject.Name() + " with id " + id;
    if (id == NONE_TUTORIAL_OBJECT_ID) {
        Log::Error(prefix + ", cause its id is none!", ContextOf(tutorialObject));
        return;
    }
    // emplace leaves an existing entry alone, so the first object with an id keeps it.
    if (!_tutorialObjects.emplace(id, &tutorialObject).second) {
        Log::Error(prefix + ", cause its id is duplicate!", ContextOf(tutorialObject));
    }
}

void TutorialObjectsRegister::UnRegister(ITutorialObject& tutorialObject) {
    // The id is read afresh, so it must still be the one used at registration for the entry to be
    // found.
    const auto found = _tutorialObjects.find(tutorialObject.Id());
    if (found != _tutorialObjects.end() && found->second == &tutorialObject) _tutorialObjects.erase(found);
}

ITutorialObject* TutorialObjectsRegister::Find(const std::string& id) const {
    if (id == NONE_TUTORIAL_OBJECT_ID) return nullptr;
    const auto found = _tutorialObjects.find(id);
    if (found == _tutorialObjects.end()) {
        Log::Error("TutorialObjectsRegister cannot find object with id " + id + "!");
        return nullptr;
    }
    return found->second;
}

}  // namespace landrix
