/*
 * Sends scripted touches through the event system and checks which object receives them. The
 * touches are turned into events when the loop runs a frame, so the tests that press, move and
 * release by hand run one after each step. Buttons are watched through their click event, while
 * the two log components record the handler calls in order. Together the tests cover who is hit,
 * what blocks a hit, and when a press turns into a click or a drag.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace landrix {
namespace {

// Counts the clicks of a button.
struct Clicks {
    // Must be built before the subscription below, whose handler writes to it.
    int count = 0;
    // The handler holds a pointer to this object, so a Clicks must stay where it was built as long
    // as it is subscribed.
    Subscription subscription;
    explicit Clicks(Button& button) : subscription(button.OnClick().Subscribe([this] { ++count; })) {}
};

// Writes every pointer event it receives, with the pointer's position.
class PointerLog final : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    std::vector<std::string> seen;
    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Add("begin", e); }
    void OnDrag(PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Add("end", e); }

private:
    // Writes x cut to a whole number, and whether the event was marked as dragging when the
    // handler ran.
    void Add(const char* what, const PointerEventData& e) {
        seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.Position.x)) +
                       (e.Dragging ? " dragging" : ""));
    }
};

// Takes drags only, as a scrolling area does.
class DragLog final : public Component,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    std::vector<std::string> seen;
    void OnBeginDrag(PointerEventData&) override { seen.push_back("begin"); }
    void OnDrag(PointerEventData&) override { seen.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { seen.push_back("end"); }
};

class EventSystemTest : public testing::UiFixture {};

TEST_F(EventSystemTest, AClickGoesToTheTopMostButtonUnderThePointer) {
    // The buttons overlap from x = 300 to 400: the tap at 350 lies in both, the one at 150 only in
    // the lower.
    Button& below = Make<Button>("Below", canvas.GetTransform(), Rect(100, 100, 300, 100));
    Button& above = Make<Button>("Above", canvas.GetTransform(), Rect(300, 100, 300, 100));
    Clicks belowClicks(below), aboveClicks(above);
    Tap(Vec2(350, 150));
    EXPECT_EQ(aboveClicks.count, 1) << "the later sibling draws on top";
    EXPECT_EQ(belowClicks.count, 0);
    Tap(Vec2(150, 150));
    EXPECT_EQ(belowClicks.count, 1);

    // A canvas of higher sorting order is on top, whatever the hierarchy order.
    Canvas& popup = MakeCanvas("Popup", 10);
    Button& overlay = Make<Button>("Overlay", popup.GetTransform(), Rect(0, 0, 1080, 1920));
    Clicks overlayClicks(overlay);
    // As first sibling the popup would lie at the bottom if hierarchy decided; its order of 10
    // still puts it on top.
    popup.GetTransform().SetAsFirstSibling();
    Tap(Vec2(350, 150));
    EXPECT_EQ(overlayClicks.count, 1);
    EXPECT_EQ(aboveClicks.count, 1);
}

TEST_F(EventSystemTest, ACanvasGroupThatBlocksRaycastsStopsTheClickAndOneThatDoesNotLetsItThrough) {
    Button& button = Make<Button>("Button", canvas.GetTransform(), Rect(100, 100, 300, 100));
    Clicks clicks(button);
    // Created after the button and as large as the screen, so it lies over it. The image is what
    // the pointer hits.
    RectTransform& background = MakeRect("Background", canvas.GetTransform(), Rect(0, 0, 1080, 1920));
    background.GetGameObject().AddComponent<Image>();
    CanvasGroup& group = background.GetGameObject().AddComponent<CanvasGroup>();

    Tap(Vec2(150, 150));
    EXPECT_EQ(clicks.count, 0) << "the background catches the pointer and has nothing to do with it";
    group.SetBlocksRaycasts(false);
    Tap(Vec2(150, 150));
    EXPECT_EQ(clicks.count, 1);

    // A group that stops interaction still catches pointers: the button is hit but does not click.
    group.SetBlocksRaycasts(true);
    // With the background gone, only the button's own group can stop the click.
    background.GetGameObject().SetActive(false);
    CanvasGroup& own = button.GetGameObject().AddComponent<CanvasGroup>();
    own.SetInteractable(false);
    Tap(Vec2(150, 150));
    EXPECT_EQ(clicks.count, 1);
    own.SetInteractable(true);
    // The group allows interaction again, so now the button's own setting alone has to refuse.
    button.SetInteractable(false);
    Tap(Vec2(150, 150));
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(EventSystemTest, NothingIsDeliveredWhileTheEventSystemOrTheRaycasterIsOff) {
    Button& button = Make<Button>("Button", canvas.GetTransform(), Rect(100, 100, 300, 100));
    Clicks clicks(button);
    events.SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    Tap(Vec2(150, 150));
    EXPECT_EQ(clicks.count, 0);
    events.SetEnabled(true);
    EXPECT_EQ(EventSystem::Current(), &events);

    auto* raycaster = canvas.GetGameObject().GetComponent<GraphicRaycaster>();
    raycaster->SetEnabled(false);
    Tap(Vec2(150, 150));
    EXPECT_EQ(clicks.count, 0);
    raycaster->SetEnabled(true);

    // Switched off between press and release, the press is forgotten.
    touches.Press(0, Vec2(150, 150));
    loop.Frame();
    // Both switches fall between two frames, so looking at the enabled state once a frame would
    // not notice them. The press was already delivered by the frame above, and the release must
    // find nothing to click.
    events.SetEnabled(false);
    events.SetEnabled(true);
    touches.Release(0, Vec2(150, 150));
    loop.Frame();
    EXPECT_EQ(clicks.count, 0);

    // The button is found through its image; once that is no raycast target, the tap passes it by.
    button.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    Tap(Vec2(150, 150));
    EXPECT_EQ(clicks.count, 0);
    button.GetGameObject().GetComponent<Image>()->SetRaycastTarget(true);
    Tap(Vec2(150, 150));
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(EventSystemTest, OnlyTheCurrentEventSystemDeliversWhenAnotherIsEnabledToo) {
    Button& button = Make<Button>("Button", canvas.GetTransform(), Rect(100, 100, 300, 100));
    Clicks clicks(button);
    // The first system stays the current one. If both delivered, one tap would count twice.
    EventSystem& second = GameObject::Create("SecondEventSystem").AddComponent<EventSystem>();
    Tap(Vec2(150, 150));
    EXPECT_EQ(clicks.count, 1);

    // Switching the current one off hands delivery to the next.
    events.SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), &second);
    Tap(Vec2(150, 150));
    EXPECT_EQ(clicks.count, 2);
}

TEST_F(EventSystemTest, PressReleaseAndDragReachTheirHandlersInOrder) {
    auto& log = Make<PointerLog>("Pad", canvas.GetTransform(), Rect(0, 0, 500, 500));
    touches.Press(0, Vec2(100, 100));
    loop.Frame();
    // 5 pixels are too few to start a drag, so this frame logs nothing. The next move, 50 pixels
    // from the press, logs begin and drag in the same frame.
    touches.Move(0, Vec2(105, 100));
    loop.Frame();
    touches.Move(0, Vec2(150, 100));
    loop.Frame();
    touches.Release(0, Vec2(150, 100));
    loop.Frame();
    // The pad handles the drag itself, so it keeps the press and still gets its click. The events
    // of the release all carry the dragging mark, and the end of the drag comes last.
    EXPECT_EQ(log.seen,
              (std::vector<std::string>{"down 100", "begin 150 dragging", "drag 150 dragging",
                                        "up 150 dragging", "click 150 dragging", "end 150 dragging"}));

    log.seen.clear();
    touches.Press(0, Vec2(100, 100));
    loop.Frame();
    // The pad ends at x = 500. It still hears of the release because it took the press, but a
    // click needs the release to be over it as well.
    touches.Release(0, Vec2(700, 100));
    loop.Frame();
    EXPECT_EQ(log.seen, (std::vector<std::string>{"down 100", "up 700"})) << "released elsewhere: no click";

    log.seen.clear();
    touches.Press(0, Vec2(100, 100));
    loop.Frame();
    // The touch is cancelled right where it was pressed, so only the cancelling can be the reason
    // that no click follows.
    touches.Cancel(0, Vec2(100, 100));
    loop.Frame();
    EXPECT_EQ(log.seen, (std::vector<std::string>{"down 100", "up 100"}))
        << "a cancelled touch does not click";
}

TEST_F(EventSystemTest, DraggingWhatLiesBehindAButtonTakesThePressFromTheButton) {
    auto& scroller = Make<DragLog>("Scroller", canvas.GetTransform(), Rect(0, 0, 500, 500));
    // The button is a child of the scroller, which lets a drag begun on the button find the
    // scroller as its handler.
    RectTransform& buttonRect = MakeRect("Button", scroller.GetTransform(), Rect(0, 0, 200, 200));
    buttonRect.GetGameObject().AddComponent<Image>();
    Button& button = buttonRect.GetGameObject().AddComponent<Button>();
    Clicks clicks(button);
    touches.Press(0, Vec2(50, 50));
    loop.Frame();
    // 40 pixels are enough for a drag yet still inside the button, which is 200 wide. The click is
    // therefore lost to the drag and not to leaving the button.
    touches.Move(0, Vec2(90, 50));
    loop.Frame();
    touches.Release(0, Vec2(90, 50));
    loop.Frame();
    EXPECT_EQ(clicks.count, 0);
    EXPECT_EQ(scroller.seen, (std::vector<std::string>{"begin", "drag", "end"}));
}

TEST_F(EventSystemTest, ACameraCanvasIsHitThroughItsCamera) {
    GameObject& view = GameObject::Create("Camera");
    Camera& camera = view.AddComponent<Camera>();
    // Away from the origin, world positions no longer match screen pixels, so a hit test that left
    // out the camera would miss.
    view.GetTransform().SetPosition(Vec3(50, -20, 7));
    Canvas& world = MakeCanvas("CameraCanvas", 0);
    world.SetRenderMode(RenderMode::ScreenSpaceCamera);
    world.SetWorldCamera(&camera);
    world.SetPlaneDistance(10);
    // Leaves the camera canvas as the only one that can be hit.
    canvas.GetGameObject().SetActive(false);
    // Covers x from 440 to 640 and y from 860 to 1060, around the middle of the screen. The tap at
    // 540, 960 hits its centre, the one at 300 passes it on the left.
    Button& button = Make<Button>("Middle", world.GetTransform(), Rect(440, 860, 200, 200));
    Clicks clicks(button);
    Tap(Vec2(540, 960));
    EXPECT_EQ(clicks.count, 1);
    Tap(Vec2(300, 960));
    EXPECT_EQ(clicks.count, 1);
    auto* raycaster = world.GetGameObject().GetComponent<GraphicRaycaster>();
    EXPECT_EQ(raycaster->EventCamera(), &camera);
}

}  // namespace
}  // namespace landrix
