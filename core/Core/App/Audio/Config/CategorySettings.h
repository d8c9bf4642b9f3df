#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Core/App/Audio/Config/AudioPropertyContainer.h"
#include "core/Core/App/Audio/Config/AudioType.h"
#include "core/Core/App/Audio/Config/CategoryPropertyProvider.h"

namespace landrix {

// One audio category: named after its enumeration, with its mute type, single mode (starting one
// of its sounds stops the others; one pooled source), pool sizes, focus-loss stop, default
// settings and its sounds. Two categories are equal when their names are.
class CategorySettings {
public:
    CategorySettings() = default;
    CategorySettings(std::string categoryName, AudioType soundType, bool singleMode)
        : _categoryName(std::move(categoryName)), _soundType(soundType), _singleMode(singleMode) {}
    // Everything but the sounds; the default settings object is shared with `other`.
    static CategorySettings CopyWithoutSounds(const CategorySettings& other);

    const std::string& Category() const { return _categoryName; }
    AudioType SoundType() const { return _soundType; }
    bool SingleMode() const { return _singleMode; }
    int InitialPoolSize() const { return _initialPoolSize; }
    // 0 or less: no limit.
    int MaxPoolSize() const { return _maxPoolSize; }
    bool StopOnFocusLost() const { return _stopOnFocusLost; }
    const std::shared_ptr<CategoryPropertyProvider>& DefaultProvider() const { return _defaultProvider; }
    const std::vector<AudioPropertyContainer>& SoundPropertyContainers() const { return _soundPropertyContainers; }
    std::vector<AudioPropertyContainer>& SoundPropertyContainers() { return _soundPropertyContainers; }

    bool operator==(const CategorySettings& other) const { return _categoryName == other._categoryName; }

private:
    friend void DescribeAudioConfigTypes();
    std::string _categoryName;
    AudioType _soundType = AudioType::Music;
    bool _singleMode = false;
    int _initialPoolSize = 0;
    int _maxPoolSize = 0;
    bool _stopOnFocusLost = true;
    std::shared_ptr<CategoryPropertyProvider> _defaultProvider = std::make_shared<CategoryPropertyProvider>();
    std::vector<AudioPropertyContainer> _soundPropertyContainers;
};

}  // namespace landrix
