#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/ManualLoop.h"

namespace landrix::testing {

// What the probes saw, as "label.Hook" entries in call order.
struct Trace {
    std::vector<std::string> events;

    void Add(std::string event) { events.push_back(std::move(event)); }
    // The entries so far, leaving the trace empty.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

// A component that writes every lifecycle call it receives to a trace. `onAwake` and `onUpdate`
// let a test act from inside the hooks.
class Probe : public Component {
public:
    Probe(Trace& trace, std::string label) : _trace(trace), _label(std::move(label)) {}

    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onUpdate;

protected:
    void Awake() override {
        Add("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override {
        Add("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationFocus(bool hasFocus) override { Add(hasFocus ? "Focus" : "FocusLost"); }
    void OnApplicationPause(bool paused) override { Add(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Add("Quit"); }

private:
    void Add(const char* hook) { _trace.Add(_label + "." + hook); }

    Trace& _trace;
    std::string _label;
};

// A frame loop on a manual clock with a scene manager and a trace (which outlives the scenes, as
// their objects write to it when they are destroyed).
class SceneFixture : public ::testing::Test {
protected:
    ManualLoop loop;
    Trace trace;
    SceneManager scenes;

    // A root object with a probe of the same label.
    Probe& MakeProbe(const std::string& label, Transform* parent = nullptr) {
        return GameObject::Create(label, parent).AddComponent<Probe>(trace, label);
    }
};

}  // namespace landrix::testing
