#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "core/Core/App/Audio/AudioServiceSource.h"
#include "core/Core/App/Audio/Config/AudioPropertyContainer.h"
#include "core/Core/App/Audio/Descriptor/ISoundDescriptor.h"
#include "engine/async/Task.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Transform;

// The sources of one audio category: a pool of idle ones (taken from and returned to the front)
// and those handed out, each on its own "AudioServiceSource" object below the controller's
// object. A source returned while more exist than the maximum is destroyed instead of pooled.
// The controller's object must outlive it.
class AudioServiceSourcesController {
public:
    explicit AudioServiceSourcesController(Transform& rootTransform);
    ~AudioServiceSourcesController();
    AudioServiceSourcesController(const AudioServiceSourcesController&) = delete;
    AudioServiceSourcesController& operator=(const AudioServiceSourcesController&) = delete;

    // Keeps `maxElementsCount` (0 or less: no limit) and creates enough sources to have
    // `elementsCount`, at least one.
    Task<> PreparePool(int elementsCount, int maxElementsCount);
    // Plays a configured sound with its merged settings; completes once its fade-in has ended,
    // with null when the token was cancelled meanwhile (its source is then stopped at once).
    Task<std::shared_ptr<ISoundDescriptor>> PlaySound(const AudioPropertyContainer& propertiesContainer,
                                                      const CategoryPropertyProvider& properties,
                                                      CancellationToken token);
    // A bare clip with a 0.1 s fade-in.
    Task<std::shared_ptr<ISoundDescriptor>> PlaySound(std::shared_ptr<AudioClip> clip,
                                                      const CategoryPropertyProvider& properties,
                                                      CancellationToken token);
    void SetMuted(bool isMuted);
    bool IsMuted() const { return _isMuted; }
    void Dispose();

    int PooledCount() const { return static_cast<int>(_pool.size()); }
    int PlayingCount() const { return static_cast<int>(_playingSounds.size()); }

private:
    void AddElementsToPool(int count);
    void AddItemToPool();
    AudioServiceSource& Pop();
    void Push(AudioServiceSource& source);
    void ClipStopped(AudioServiceSource& source);
    void WatchForStop(AudioServiceSource& source);
    Task<> ApplySound(std::shared_ptr<AudioClip> audioClip, AudioServiceSource& audioServiceSource,
                      std::shared_ptr<ISoundDescriptor> descriptor, float inDuration, float outDuration,
                      bool playOneShot, CancellationToken token);

    std::vector<Ref<AudioServiceSource>> _playingSounds;
    std::deque<Ref<AudioServiceSource>> _pool;
    Ref<Transform> _rootTransform;
    int _maxElementsCount = -1;
    std::map<const AudioServiceSource*, Subscription> _disposables;
    bool _isMuted = false;
};

}  // namespace landrix
