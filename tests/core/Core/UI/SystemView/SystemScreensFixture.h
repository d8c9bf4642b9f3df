#pragma once

// The system screens over a headless catalog: the framework's panel bindings over templates the
// test registers (each counting its loads, and able to fail its next load), the static logo in
// the scene, and the services made by the container and loaded by hand.

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../PanelTestSupport.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/BaseApp.h"
#include "core/Core/Extensions/CoreExtensions.h"
#include "core/Core/Installers/CorePanelsInstaller.h"
#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "core/Core/UI/KnownGuids.h"
#include "core/Core/UI/SystemView/SystemView.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "support/ScriptedModuleHistory.h"

namespace landrix::testing {

class SystemScreensFixture : public PanelFixture {
protected:
    SystemScreensFixture() {
        container.Bind<ILocalizer>().FromInstance(localizer);
        container.Bind<IPlatformNavigationStack>().FromInstance(navigation);
        container.Bind<IModuleHistory>().FromInstance(history);
        container.Bind<PanelHelper>().AsSingle();
        container.Bind<RectTransform>().FromInstance(gameRoot).WithId(BaseApp::GAME_POPUPS_ROOT_ID);
        container.Bind<RectTransform>().FromInstance(systemRoot).WithId(BaseApp::SYSTEM_POPUPS_ROOT_ID);
        container.Bind<RectTransform>().FromInstance(overlayRoot).WithId(BaseApp::OVERLAY_POPUPS_ROOT_ID);
        auto& logo = GameObject::Create("StaticSplash", &systemRoot.GetTransform());
        logo.AddComponent<RectTransform>();
        staticSplash = &logo.AddComponent<Panel>();
        container.QueueForInject(*staticSplash);
    }

    // A template under `key` whose root carries a P, set up by `setup`; `animators` animators of
    // `seconds` each on its root.
    template <class P = Panel>
    void AddTemplate(const std::string& key, std::function<void(P&)> setup = {}, int animators = 0,
                     float seconds = 0.5f) {
        catalog.Register<Prefab>(key, [this, key, setup, animators, seconds] {
            ++templateLoads[key];
            if (failNextLoad.erase(key)) throw std::runtime_error("template " + key + " is broken");
            return std::make_shared<Prefab>(key, [key, setup, animators, seconds](GameObject& root) {
                root.AddComponent<RectTransform>();
                P& panel = AddInjectedComponent<P>(root);
                std::vector<PanelAnimator> entries;
                for (int i = 0; i < animators; ++i) {
                    auto& animator = GameObject::Create(key + ".anim", &root.GetTransform()).AddComponent<Animator>();
                    animator.SetController(PanelAnimatorControllers::Make(key.c_str(), seconds));
                    entries.emplace_back(Ref<Animator>(animator));
                }
                panel.SetAnimators(std::move(entries));
                if (setup) setup(panel);
            });
        });
    }

    // The framework's panel bindings, the static logo's loader and the system view.
    void InstallSystemView() {
        auto& installer = GameObject::Create("Panels").AddComponent<CorePanelsInstaller>();
        installer.InstallBindings(container);
        CoreExtensions::BindPanel<Panel>(container, staticSplash, PanelOptions::ShowAtStart, BaseApp::STATIC_SPLASH);
        CoreExtensions::BindService<SystemView>(container);
    }

    // Makes every bound object, then loads every service, each waiting for its dependencies.
    void Start() {
        container.ResolveRoots();
        const std::vector<Service*> all = container.ResolveAll<Service>();
        for (Service* service : all) service->CollectDependencies(all);
        for (Service* service : all) service->Load().Forget();
    }

    static void Click(Button& button) {
        PointerEventData data;
        button.OnPointerClick(data);
    }

    template <class T>
    T& Get(const std::string& id = {}) {
        return id.empty() ? container.Resolve<T>() : container.Resolve<T>(id);
    }

    AssetCatalog catalog;
    RectTransform& gameRoot = GameObject::Create("GameRoot").AddComponent<RectTransform>();
    RectTransform& systemRoot = GameObject::Create("SystemRoot").AddComponent<RectTransform>();
    RectTransform& overlayRoot = GameObject::Create("OverlayRoot").AddComponent<RectTransform>();
    ScriptedModuleHistory history;
    Panel* staticSplash = nullptr;
    std::map<std::string, int> templateLoads;
    std::set<std::string> failNextLoad;
    Container container;
};

}  // namespace landrix::testing
