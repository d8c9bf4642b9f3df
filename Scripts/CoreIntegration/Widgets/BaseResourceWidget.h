#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix {

struct ResourceWidgetSettings;

// A counter: an icon and a number. ResourceType names what it counts (a currency's or a resource's
// member name) and keys its animations.
class BaseResourceWidget : public Component {
public:
    // Scene content.
    Ref<Image> _icon;
    Ref<Text> _valueText;

    Image* IconImage() const { return _icon.Get(); }
    std::shared_ptr<const Sprite> Icon() const { return _icon ? _icon->GetSprite() : nullptr; }
    Text* ValueText() const { return _valueText.Get(); }

    virtual const std::string& ResourceType() const = 0;
    virtual void SetResourceType(std::string resourceType) = 0;
    virtual const ResourceWidgetSettings* Settings() const = 0;
    virtual void SetSettings(const ResourceWidgetSettings* settings) = 0;
};

}  // namespace landrix
