/*
 * Provides a debug menu in its own container, together with fakes for the entries, services and
 * reloader around it. A test adds entries and sets up state first, then calls Start(), which binds
 * everything and resolves the menu, and then draws with Pass(). The fake entries write their names
 * into one shared list, from which a test reads what was drawn and in which order. Objects are
 * bound as existing instances owned by the fixture, the scene or the test, so the container has to
 * go before them.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Core/Diagnostic/DebugMenu.h"
#include "core/Core/Extensions/ContainerExtensions.h"
#include "engine/app/Application.h"
#include "engine/di/Container.h"
#include "engine/gui/RecordingGui.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "support/FakeAdsMediator.h"
#include "support/ManualLoop.h"
#include "support/ScriptedModuleHistory.h"
#include "support/TempDir.h"

namespace landrix::testing {

// An entry that draws one label and reports each draw into a shared list.
class FakeEntry final : public IDebugEntry {
public:
    LANDRIX_INTERFACES(IDebugEntry);
    // The list is borrowed, not owned; it has to be alive whenever the entry is drawn.
    FakeEntry(std::string name, bool foldable, float weight, std::vector<std::string>* drawn)
        : _name(std::move(name)), _foldable(foldable), _weight(weight), _drawn(drawn) {}

    std::string Name() const override { return _name; }
    bool Foldable() const override { return _foldable; }
    float SortingWeight() const override { return _weight; }
    DebugEntryResult Draw(Prefs&) override {
        _drawn->push_back(_name);
        // Relies on a current GUI, so an entry can be drawn only during a pass. The added " body"
        // keeps this label apart from a title that shows the bare name.
        IGui::Current()->Label(_name + " body");
        return result;
    }

    // Public so that a test can choose what the menu gets back from the next draw.
    DebugEntryResult result = DebugEntryResult::Nothing;

private:
    std::string _name;
    bool _foldable;
    float _weight;
    std::vector<std::string>* _drawn;
};

// A service whose start succeeds, or fails when told to.
class StateService final : public Service {
public:
    LANDRIX_BASE(Service);
    explicit StateService(bool fails) : _fails(fails) {}
    // Stands in for the bootstrapper: dependencies are collected before loading, from a list that
    // holds only this service.
    void Start() {
        CollectDependencies({this});
        Load().Forget();
    }

protected:
    Task<> InitializeAsync() override {
        // The function is no coroutine, so the exception leaves the call itself and not a returned
        // task.
        if (_fails) throw std::runtime_error("no start");
        return Tasks::CompletedTask();
    }

private:
    bool _fails;
};

class CountingReloader final : public IAppReloader {
public:
    int reloads = 0;
    void ReloadApp() override { ++reloads; }
};

// The debug menu in a container of its own, over a phone-sized screen, with fake neighbours;
// Start() binds what the test prepared. Subclasses bind more in BindMore().
class DebugMenuFixture : public ::testing::Test {
protected:
    ManualLoop loop;
    TempDir dir;
    Application app{{.DataDirectory = dir.Path()}};
    SceneManager scenes;
    CommonProfile profile;
    UserInfo userInfo;
    FakeAdsMediator ads;
    ScriptedModuleHistory history;
    CountingReloader reloader;
    CanvasGroup* background = nullptr;
    std::vector<std::unique_ptr<FakeEntry>> entries;
    std::vector<std::string> drawn;
    RecordingGui gui;
    std::unique_ptr<Container> container;
    DebugMenu* menu = nullptr;

    void SetUp() override {
        Screen::SetResolution(1080, 2400);
        // The safe area is 120 pixels shorter than the 2400 pixel screen, so a layout that ignores
        // it gives different numbers.
        Screen::SetSafeArea(Rect(0, 0, 1080, 2280));
        DebugMenu::ForgetDetectShakeEnabled();
        scenes.CreateScene("Test");
        background = &GameObject::Create("DebugBackground").AddComponent<CanvasGroup>();
    }
    void TearDown() override {
        // The container goes first, while the objects bound into it still exist; menu must not be
        // used after this.
        container.reset();
        Screen::Reset();
        DebugMenu::ForgetDetectShakeEnabled();
    }

    FakeEntry& AddEntry(std::string name, bool foldable, float weight) {
        // Entries are held by pointer, so the returned reference stays valid when the vector
        // grows. Those added after Start() are not bound.
        entries.push_back(std::make_unique<FakeEntry>(std::move(name), foldable, weight, &drawn));
        return *entries.back();
    }

    // Binds the root entries added so far, the services given and the menu, then starts the container.
    void Start(std::vector<Service*> services = {}, bool withMediator = true, bool withReloader = false) {
        container = std::make_unique<Container>();
        for (Service* service : services) container->Bind<Service>().FromInstance(*service);
        for (auto& entry : entries) container->Bind<IDebugEntry>().FromInstance(*entry);
        container->Bind<UserInfo>().FromInstance(userInfo);
        container->Bind<CommonProfile>().FromInstance(profile);
        container->Bind<IModuleHistory>().FromInstance(history);
        // Left unbound on request, so that a test can see the menu without a mediator; the
        // reloader below is absent unless asked for.
        if (withMediator) container->Bind<IAdsMediator>().FromInstance(ads);
        if (withReloader) container->Bind<IAppReloader>().FromInstance(reloader);
        container->Bind<CanvasGroup>().FromInstance(*background).WithId(DebugMenu::BackgroundId);
        ContainerExtensions::BindCustomClass<DebugMenu>(*container);
        // Runs before the roots are resolved, so what a subclass binds is already there when the
        // container creates its objects.
        BindMore(*container);
        container->ResolveRoots();
        menu = &container->Resolve<DebugMenu>();
    }

    virtual void BindMore(Container&) {}

    void Pass(GuiEvent event = {}) {
        // Clearing first leaves only the entries drawn by this call, in the order they were drawn.
        drawn.clear();
        gui.RunPass([this](IGui&) { menu->RenderGui(); }, event);
    }

    // Opens every foldable entry, as a tester who unfolded them all before.
    void Unfold(const std::string& title) { Prefs("DebugMenu").SetBool(title + "_fold-state", true); }
};

}  // namespace landrix::testing
