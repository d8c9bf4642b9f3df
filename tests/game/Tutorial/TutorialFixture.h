/*
 * Builds real LinearTutorial objects out of scripted steps and lets a test drive them from
 * outside. TutorialWorld binds the tutorial services to its own members, then turns a list of
 * StepSpec values into a root object with one child per step, injects the tree and registers the
 * tutorial. The steps and the world's save subscription write to one journal, so step calls and
 * save requests can be compared in a single order. A waiting step holds a completion source that
 * either Finish or the cancelled token settles.
 */
#pragma once

// Tutorials played by hand: a container with the module's iterator, the progress profile, a
// recording analytics service and the played time on the manual clock, and steps that finish,
// fail or wait as a test says. Frames are 1/60 s.

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "Scripts/Tutorial/Core/ITutorialsIterator.h"
#include "Scripts/Tutorial/Core/LinearTutorial.h"
#include "Scripts/Tutorial/Core/StepsCompletedProfile.h"
#include "Scripts/Tutorial/Core/TutorialLinearIdCheckerRegister.h"
#include "Scripts/Tutorial/Core/TutorialsIterator.h"
#include "Scripts/CoreIntegration/Saving/ProfilesMediator.h"
#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/PlayedTimeProvider.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "engine/async/CompletionSource.h"
#include "engine/di/Container.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"
#include "support/RecordingAnalytics.h"

namespace landrix::testing {

// A step that records what happens to it in a shared journal: "name:run", "name:complete",
// "name:replay", "name:dispose". It finishes at once, fails, or waits for Finish() or its token.
class ScriptedStep final : public BaseTutorialStep {
public:
    enum class Kind { Instant, Waits, Fails };

    // Must be set before the step is played or disposed, as the hooks write through it without a
    // check.
    std::shared_ptr<std::vector<std::string>> journal;
    std::string name;
    Kind kind = Kind::Instant;
    bool isRunning = false;

    // The flag tells a step done in an earlier play from one completed now: s0 gives "s0:replay"
    // in the first case and "s0:complete" in the second.
    void OnCompletedTutorial(bool isAfterSavedCompleted) override {
        BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
        journal->push_back(name + (isAfterSavedCompleted ? ":replay" : ":complete"));
    }
    void Dispose() override { journal->push_back(name + ":dispose"); }
    void Finish() {
        // A fatal assertion leaves only this function, which is enough to keep the empty optional
        // from being dereferenced.
        ASSERT_TRUE(_run) << name << " is not waiting";
        _run->TrySetResult();
    }

protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken token) override {
        journal->push_back(name + ":run");
        if (kind == Kind::Fails) throw std::runtime_error("the step broke");
        if (kind == Kind::Instant) co_return;
        // A new source for each run: a step played twice would otherwise find the settled source
        // of its first run.
        _run.emplace();
        // The callback holds its own copy, so it does not depend on the member, which a later run
        // replaces.
        const CompletionSource<> run = *_run;
        // Kept in a named local so that the registration lasts as long as the wait.
        const Subscription cancel = token.Register([run] { run.TrySetCanceled(); });
        isRunning = true;
        auto wait = run.GetTask();
        co_await wait;
        isRunning = false;
    }

private:
    std::optional<CompletionSource<>> _run;
};

// Trailing values may be left out: {"c", Kind::Instant, true} is a saved, active step without
// analytics.
struct StepSpec {
    std::string name;
    ScriptedStep::Kind kind = ScriptedStep::Kind::Instant;
    bool save = false;
    bool analytics = false;
    bool active = true;
};

class TutorialWorld {
public:
    TutorialWorld() {
        played.Construct(common, profiles);
        container.BindInterfacesAndSelfTo<TutorialsIterator>().AsSingle();
        container.Bind<TutorialLinearIdCheckerRegister>().AsSingle();
        // Bound to the world's own member, so a test can prepare progress before a play and read
        // it afterwards.
        container.Bind<StepsCompletedProfile>().FromInstance(progress);
        container.Bind<IAnalyticsService>().FromInstance(analytics);
        container.Bind<PlayedTimeProvider>().FromInstance(played);
        // The callback captures this, so the world must stay where it was built. The subscription
        // is declared after the profile and the journal and is therefore destroyed before them.
        saves = progress.OnSaveRequested().Subscribe([this](ProfileSection*) { journal->push_back("progress:saved"); });
    }

    // A tutorial with these steps, one child object each, injected and registered.
    LinearTutorial& Tutorial(const std::string& id, const std::vector<StepSpec>& specs, bool firstMapOnly = false,
                             bool registered = true) {
        GameObject& root = GameObject::Create("Tutorial " + id);
        auto& tutorial = AddInjectedComponent<LinearTutorial>(root);
        tutorial._analyticAndSaveId = id;
        tutorial._isFirstMapOnly = firstMapOnly;
        for (const auto& spec : specs) {
            GameObject& child = GameObject::Create(spec.name, &root.GetTransform());
            auto& step = AddInjectedComponent<ScriptedStep>(child);
            step.journal = journal;
            step.name = spec.name;
            step.kind = spec.kind;
            step._isSaveStep = spec.save;
            step._isSendAnalytic = spec.analytics;
            step._analyticEventId = spec.analytics ? spec.name : "";
            child.SetActive(spec.active);
            // A name used again replaces the earlier entry, so Step returns the latest step of
            // that name.
            steps[spec.name] = &step;
        }
        // Injection comes after all children exist, so one call reaches the whole tree, and before
        // registration, which may start the play at once.
        InjectGameObject(container, root);
        if (registered) tutorial.RegisterTutorial();
        return tutorial;
    }
    // An unknown name throws std::out_of_range. The stored pointers do not own the steps and are
    // valid only while their objects live.
    ScriptedStep& Step(const std::string& name) { return *steps.at(name); }
    TutorialsIterator& Iterator() { return container.Resolve<TutorialsIterator>(); }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& logged : analytics.Events) {
            std::string line = logged.Name + " " + logged.Parameters.TextOf("id");
            if (logged.Name == "Tutorial Step Complete") line += " " + logged.Parameters.TextOf("step");
            names.push_back(line);
        }
        return names;
    }

    ManualLoop loop{1.0 / 60.0};
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Tutorials");
    CommonProfile common;
    ProfileService profiles;
    PlayedTimeProvider played;
    StepsCompletedProfile progress;
    RecordingAnalytics analytics;
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    Subscription saves;
    std::map<std::string, ScriptedStep*> steps;
    // Declared last, so it is destroyed first, while the instances bound to it still exist.
    Container container;
};

}  // namespace landrix::testing
