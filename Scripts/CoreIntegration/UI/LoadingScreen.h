#pragma once

#include "core/Core/UI/SystemView/LoadingPanel.h"

namespace landrix {

class AssetCatalog;
class AudioInvoker;

// The game's loading screen between the menu and a level: the framework's loading panel that
// plays a sound as it comes up.
class LoadingScreen : public LoadingPanel {
public:
    // Catalog key of the screen's template.
    static constexpr const char* TemplateKey = "LoadingScreen";

    // Template content.
    AudioInvoker* _audioInvoker = nullptr;

    // Registers the screen's template, drawn with the UI kit, under TemplateKey.
    static void RegisterTemplate(AssetCatalog& catalog);

protected:
    void Initialize() override;
};

}  // namespace landrix
