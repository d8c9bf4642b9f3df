#pragma once

#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Ref.h"

namespace landrix {

class AudioServiceSource;
class Object;

// The handle of one playing sound. It ends when its source stops, and can tie the sound's life to
// a target: when the target goes, the sound fades out over TriggeredFadeOutDelay seconds.
class ISoundDescriptor {
public:
    virtual ~ISoundDescriptor() = default;
    virtual bool IsDisposed() const = 0;
    // Null once the source has been destroyed.
    virtual AudioServiceSource* Source() const = 0;
    virtual float TriggeredFadeOutDelay() const = 0;
    virtual void SetTriggeredFadeOutDelay(float seconds) = 0;
    // One notification when the descriptor ends; a subscriber after that is told it completed.
    virtual Observable<Unit> ObserveDestroy() const = 0;
    virtual void SetTarget(Object& target) = 0;
    virtual void SetTarget(std::weak_ptr<const void> target) = 0;
};

}  // namespace landrix
