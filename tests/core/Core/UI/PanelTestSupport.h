#pragma once

// Panels in a headless scene: a back key pressed by hand, a localizer of keys, and animators on
// the panel controller the game's templates use.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/Animation/PanelAnimatorControllers.h"
#include "core/Core/UI/Panel.h"
#include "engine/anim/Animator.h"
#include "engine/app/Log.h"
#include "engine/async/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/KeyLocalizer.h"
#include "support/ManualLoop.h"

namespace landrix::testing {

// The back-key stack: each press goes to the newest registration only. A registration may be
// ended after the stack is gone (panels outliving a fixture's member).
class ScriptedNavigationStack final : public IPlatformNavigationStack {
public:
    Subscription Subscribe(std::function<void(KeyCode)> callback) override {
        auto entry = std::make_shared<std::function<void(KeyCode)>>(std::move(callback));
        _entries->push_back(entry);
        return Subscription([entries = std::weak_ptr(_entries), weak = std::weak_ptr(entry)] {
            if (auto list = entries.lock()) std::erase(*list, weak.lock());
        });
    }
    void PressBack() {
        if (!_entries->empty()) {
            auto top = _entries->back();
            (*top)(KeyCode::Escape);
        }
    }
    std::size_t Count() const { return _entries->size(); }

private:
    using Entries = std::vector<std::shared_ptr<std::function<void(KeyCode)>>>;
    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
};

class PanelFixture : public ::testing::Test {
protected:
    // The panels hold on to these until the scene goes, so they are made before it.
    ManualLoop loop;
    KeyLocalizer localizer;
    ScriptedNavigationStack navigation;
    LogCapture log;
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Panels");

    // A panel on a new root object, injected; `animators` animators of `seconds` each.
    template <class P = Panel>
    P& MakePanel(const std::string& name, int animators = 0, float seconds = 0.5f) {
        auto& object = GameObject::Create(name);
        auto& panel = object.AddComponent<P>();
        panel.Construct(localizer, nullptr, navigation);
        std::vector<PanelAnimator> entries;
        for (int i = 0; i < animators; ++i) {
            auto& child = GameObject::Create(name + ".anim" + std::to_string(i), &object.GetTransform());
            auto& animator = child.AddComponent<Animator>();
            animator.SetController(PanelAnimatorControllers::Make("panel", seconds));
            entries.emplace_back(Ref<Animator>(animator));
        }
        panel.SetAnimators(std::move(entries));
        return panel;
    }

    // Every state the panel publishes from now on.
    void Record(const Panel& panel) {
        auto states = std::make_shared<std::vector<PanelState>>();
        _recordings.push_back(states);
        _watches.push_back(panel.State().Subscribe([states](PanelState s) { states->push_back(s); }));
        states->clear();
    }
    const std::vector<PanelState>& Recorded(std::size_t index = 0) const { return *_recordings.at(index); }

    // Frames until `done` holds, at most `limit`; the number run.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            loop.Frame();
            ++frames;
        }
        return frames;
    }

private:
    std::vector<std::shared_ptr<std::vector<PanelState>>> _recordings;
    std::vector<Subscription> _watches;
};

}  // namespace landrix::testing
