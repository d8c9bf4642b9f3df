#pragma once

#include "core/Core/App/Audio/Config/AudioType.h"
#include "engine/meta/Attribute.h"

namespace landrix {

// Marks an enumeration as an audio category: its name is the category's and its members are the
// category's sounds (AudioConfig::ReloadCategories reads it).
class AudioCategoryContainerAttribute : public Attribute {
public:
    AudioCategoryContainerAttribute(AudioType soundType, bool singleMode)
        : SoundType(soundType), SingleMode(singleMode) {}

    AudioType SoundType;
    bool SingleMode;
};

}  // namespace landrix
