#pragma once

#include <memory>
#include <string>

#include "Scripts/Tutorial/UI/ITutorialClickArea.h"
#include "Scripts/Tutorial/UI/TutorialObjectsRegister.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace landrix {

class Button;
class RectTransform;
class Transform;

// Marks an interface object a tutorial finds by id; it is in the module's register from its
// injection until it is destroyed.
class TutorialObject : public Component, public ITutorialObject {
public:
    // --- content --------------------------------------------------------------------------------
    std::string _tutorialObjectId = TutorialObjectsRegister::NONE_TUTORIAL_OBJECT_ID;

    // A module without tutorials has no register: the object is then in none.
    void Construct(TutorialObjectsRegister* tutorialObjectsRegister);

    std::string Id() const override { return _tutorialObjectId; }
    const std::string& Name() const override { return Component::Name(); }

protected:
    void OnDestroy() override;

private:
    TutorialObjectsRegister* _tutorialUIObjectsRegister = nullptr;
    std::weak_ptr<const bool> _registerLifetime;
};

// A tutorial object on a button, which tutorial steps switch on and off.
class TutorialButtonObject : public TutorialObject {
public:
    // --- content --------------------------------------------------------------------------------
    Button* _button = nullptr;

    Button* GetButton() const { return _button; }
    void ChangeInteractableState(bool isInteractable);
};

// The transform's position plus the offset times the canvas scale factor (1 without a converter).
Vec3 PointerScreenPosition(const Transform& pointer, Vec3 offset, const WorldToUIConverter* converter);

// A tutorial object the hand can point at: where the hand goes and whether it is mirrored.
template <class TObject>
class TutorialPointerTarget : public TObject, public ITutorialClickArea {
public:
    // --- content --------------------------------------------------------------------------------
    // Where the hand goes; the object's own transform when unset.
    Transform* _pointerTransform = nullptr;
    // The hand's offset from there, in canvas units before scaling.
    Vec3 _pointerOffset;
    bool _isReversePointerScaleByX = false;

    void Construct(TutorialObjectsRegister* tutorialObjectsRegister, WorldToUIConverter* worldToUIConverter) {
        TutorialObject::Construct(tutorialObjectsRegister);
        _worldToUIConverter = worldToUIConverter;
    }

    bool IsReversePointerScaleByX() const override { return _isReversePointerScaleByX; }
    Vec3 GetPointerScreenPosition() const override {
        return PointerScreenPosition(_pointerTransform ? *_pointerTransform : this->GetTransform(), _pointerOffset,
                                     _worldToUIConverter);
    }

private:
    WorldToUIConverter* _worldToUIConverter = nullptr;
};

// A button a tutorial points at and waits for the click of.
class TutorialHighlightableButtonObject : public TutorialPointerTarget<TutorialButtonObject> {
public:
    ClickArea GetScreenClickArea() const override;
    Task<> WaitForClick(CancellationToken cancellationToken) override;
};

// An area a tutorial points at; it cannot be clicked through, so its wait ends only with the
// tutorial's token.
class TutorialHighlightableObject : public TutorialPointerTarget<TutorialObject> {
public:
    // --- content --------------------------------------------------------------------------------
    RectTransform* _rootTransform = nullptr;

    ClickArea GetScreenClickArea() const override;
    Task<> WaitForClick(CancellationToken cancellationToken) override;
};

}  // namespace landrix
