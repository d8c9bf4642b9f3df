/*
 * Plays the opening sound before the base panel sets itself up, and registers the prefab that
 * builds the screen. The prefab's builder draws the layout on the root, then adds the screen and
 * its audio component and links the two.
 */
#include "Scripts/CoreIntegration/UI/LoadingScreen.h"

#include <memory>

#include "core/Core/App/Audio/AudioService.h"
#include "core/Core/App/Audio/Components/AudioInvoker.h"
#include "core/Core/App/Audio/ICommonSoundPlayer.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/Templates/CorePanelTemplates.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace landrix {

void LoadingScreen::Initialize() {
    // The sound is optional: a screen with no invoker comes up silently.
    if (_audioInvoker) _audioInvoker->InvokeAudio();
    LoadingPanel::Initialize();
}

void LoadingScreen::RegisterTemplate(AssetCatalog& catalog) {
    catalog.Register<Prefab>(TemplateKey, [] {
        return std::make_shared<Prefab>(TemplateKey, [](GameObject& root) {
            DrawLoadingScreen(root);
            auto& screen = AddInjectedComponent<LoadingScreen>(root);
            screen.SetHandleBackButtonClick(BackButtonHandle::Block);
            auto& sound = AddInjectedComponent<AudioInvoker>(root);
            sound.Key = "CommonSounds.OpenWindow";
            // Has to be linked before Initialize runs, or no sound plays. Both components sit on
            // the same root.
            screen._audioInvoker = &sound;
        });
    });
}

}  // namespace landrix
