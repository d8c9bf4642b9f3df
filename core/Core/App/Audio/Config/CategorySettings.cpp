/*
 * Copies a category's settings field by field for AudioConfig::ReloadCategories, which then
 * refills the sounds; a field added to the class must be added here, or a reload resets it.
 */
#include "core/Core/App/Audio/Config/CategorySettings.h"

namespace landrix {

CategorySettings CategorySettings::CopyWithoutSounds(const CategorySettings& other) {
    CategorySettings copy(other._categoryName, other._soundType, other._singleMode);
    copy._initialPoolSize = other._initialPoolSize;
    copy._maxPoolSize = other._maxPoolSize;
    copy._stopOnFocusLost = other._stopOnFocusLost;
    copy._defaultProvider = other._defaultProvider;
    return copy;
}

}  // namespace landrix
