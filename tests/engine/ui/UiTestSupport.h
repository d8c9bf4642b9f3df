#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "support/ManualLoop.h"
#include "support/RenderScenes.h"
#include "support/ScopedScreen.h"

namespace landrix::testing {

// A frame loop with input fed by the test, a scene, an event system and an overlay canvas on a
// 1080 x 1920 screen, where canvas units are screen pixels.
class UiFixture : public ::testing::Test {
protected:
    testing::ScopedScreen scopedScreen;
    ManualLoop loop;
    Input input;
    ScriptedInput touches;
    Subscription source = input.AddSource(touches);
    SceneManager scenes;
    Scene scene = scenes.CreateScene("Main");
    EventSystem& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    Canvas& canvas = MakeCanvas("Canvas");

    static Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<RectTransform>();
        Canvas& made = object.AddComponent<Canvas>();
        made.SetSortingOrder(sortingOrder);
        object.AddComponent<GraphicRaycaster>();
        return made;
    }

    // An element hanging from the bottom-left corner of its parent, covering `area` of it.
    static RectTransform& MakeRect(const std::string& name, Transform& parent, Rect area) {
        return RenderScenes::MakeRect(name, parent, area);
    }

    // An element with an image (so that pointers hit it) and a component of type T.
    template <class T>
    T& Make(const std::string& name, Transform& parent, Rect area) {
        RectTransform& rect = MakeRect(name, parent, area);
        rect.GetGameObject().AddComponent<Image>();
        return rect.GetGameObject().AddComponent<T>();
    }

    // A press and a release at the point, over two frames.
    void Tap(Vec2 point, int finger = 0) {
        touches.Press(finger, point);
        loop.Frame();
        touches.Release(finger, point);
        loop.Frame();
    }
};

}  // namespace landrix::testing
