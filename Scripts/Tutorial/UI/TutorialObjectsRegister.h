#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/app/Log.h"

namespace landrix {

// An interface object a tutorial finds by id.
class ITutorialObject {
public:
    virtual ~ITutorialObject() = default;
    virtual std::string Id() const = 0;
    virtual const std::string& Name() const = 0;
};

// The tutorial objects of one module, by id. Errors of the scripts (an id "none", a repeated id,
// an id no object carries) are logged and change nothing else.
class TutorialObjectsRegister {
public:
    static constexpr const char* NONE_TUTORIAL_OBJECT_ID = "none";

    void Register(ITutorialObject& tutorialObject);
    // Removes the object's entry, unless the id belongs to another object (a rejected duplicate).
    void UnRegister(ITutorialObject& tutorialObject);

    // False without a log for "none" or an object of another kind; false with a log for an id
    // no object carries.
    template <class T>
    bool TryGetTutorialObject(const std::string& id, T*& result) const {
        result = nullptr;
        ITutorialObject* found = Find(id);
        if (!found) return false;
        result = dynamic_cast<T*>(found);
        return result != nullptr;
    }

    const std::map<std::string, ITutorialObject*>& TutorialObjects() const { return _tutorialObjects; }
    // Expires with the register, so objects that outlive it do not reach it.
    std::weak_ptr<const bool> Lifetime() const { return _alive; }

private:
    ITutorialObject* Find(const std::string& id) const;

    std::map<std::string, ITutorialObject*> _tutorialObjects;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace landrix
