#pragma once

#include <memory>
#include <string>

#include "Scripts/CoreGame/GameResources/ResourceType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class AssetCatalog;
class Image;
class Prefab;
class Transform;
struct UIGameCoreConfig;

// One recipe row of the goal help: the building, the land it takes and the resource it makes.
class ReceiptWidgetView final : public Component {
public:
    // Scene content.
    Ref<Image> _resourceIcon;
    Ref<Image> _buildingIcon;
    Ref<Image> _blockIcon;

    // Makes the rows of resources the configuration pictures, from the row template.
    class Factory {
    public:
        // Both must outlive the factory.
        Factory(const UIGameCoreConfig& config, const Prefab& rowTemplate);
        // A row for the resource under the parent; nothing for a resource without a picture.
        void Create(Transform& parent, ResourceType type) const;

    private:
        const UIGameCoreConfig& _config;
        const Prefab& _rowTemplate;
    };

    static constexpr const char* TemplateKey = "UI/Level/ReceiptWidgetView";

    // The row template, drawn with the UI kit: building + land = resource.
    static void RegisterTemplate(AssetCatalog& catalog, const std::string& key);
};

}  // namespace landrix
