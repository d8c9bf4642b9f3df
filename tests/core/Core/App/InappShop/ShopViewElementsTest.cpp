/*
 * Tests two pieces of the shop's view, the row of scroll dots and the title with its optional
 * timer, on objects built in code. The fixture sets up the dots view with a small prefab, and its
 * Dots helper reduces the row to widths and colours so that a whole row is compared at once. Time
 * passes only through the manual loop: two frames leave a 0.3 second animation midway and five
 * finish it. The title test needs no frames and runs through a table of cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Core/App/InappShop/BundleScrollDotIndicator.h"
#include "core/Core/App/InappShop/BundleScrollDotsIndicationView.h"
#include "core/Core/App/InappShop/InAppShopTitleComponent.h"
#include "engine/anim/Ease.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "support/KeyLocalizer.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

const Color Grey(0.5f, 0.5f, 0.5f, 1.0f);
const Color Gold(1.0f, 0.8f, 0.2f, 1.0f);

// Builds one dot: a layout element on the root and an image on a child, both wired into the
// indicator. Only the height is set here; the width and colour come from the view, which is why a
// later check can expect the height to remain 12.
void BuildDot(GameObject& root) {
    root.AddComponent<RectTransform>();
    auto& dot = root.AddComponent<BundleScrollDotIndicator>();
    auto& layout = root.AddComponent<LayoutElement>();
    layout.SetPreferredHeight(12);
    dot._rootLayout = Ref<LayoutElement>(layout);
    GameObject& icon = GameObject::Create("Icon", &root.GetTransform());
    icon.AddComponent<RectTransform>();
    dot._icon = Ref<Image>(icon.AddComponent<Image>());
}

class ShopViewElementsTest : public ::testing::Test {
protected:
    ShopViewElementsTest() {
        GameObject& object = GameObject::Create("Dots");
        object.AddComponent<RectTransform>();
        dots = &object.AddComponent<BundleScrollDotsIndicationView>();
        dots->_scrollDotIndicatorIndicatorTemplate = std::make_shared<const Prefab>("Dot", BuildDot);
        // The view's own transform serves as the items root, so its child count is the number of
        // dots.
        dots->_itemsRoot = Ref<RectTransform>(*object.GetComponent<RectTransform>());
        dots->_defaultItemWidth = 12;
        dots->_defaultItemColor = Grey;
        dots->_selectedItemWidth = 40;
        dots->_selectedItemColor = Gold;
    }

    // Each dot's preferred width and colour, in order.
    std::vector<std::pair<float, Color>> Dots() const {
        std::vector<std::pair<float, Color>> seen;
        for (const auto& dot : dots->Dots()) seen.emplace_back(dot->RootLayout()->PreferredWidth(), dot->Icon()->GetColor());
        return seen;
    }

    // The order of these members matters: the scene manager takes the loop, the scene comes from
    // the manager, and all of them exist before the constructor body creates its first object.
    testing::ManualLoop loop{0.1};
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Shop");
    BundleScrollDotsIndicationView* dots = nullptr;
};

using Dot = std::pair<float, Color>;

TEST_F(ShopViewElementsTest, DotsAreMadeWithTheSelectedOneWideAndColouredAndReplacedOnTheNextCount) {
    dots->SetItemsCount(3, 1);
    EXPECT_EQ(Dots(), (std::vector<Dot>{{12, Grey}, {40, Gold}, {12, Grey}}));
    EXPECT_EQ(dots->_itemsRoot->GetTransform().ChildCount(), 3);

    // The new row is reported at once, but the replaced dots may still be children of the root, so
    // a frame runs before the children are counted.
    dots->SetItemsCount(2, 0);
    EXPECT_EQ(Dots(), (std::vector<Dot>{{40, Gold}, {12, Grey}}));
    loop.Frame();
    EXPECT_EQ(dots->_itemsRoot->GetTransform().ChildCount(), 2) << "the old dots are gone at the frame's end";
}

TEST_F(ShopViewElementsTest, TheSelectionAnimationSwapsWidthAndColourBetweenTwoDotsOverItsDuration) {
    dots->SetItemsCount(3, 1);
    dots->PlaySelectingAnimation(2, 0.3f);
    loop.Frames(2);  // the tweens start in the frame after they were made
    const auto halfway = Dots();
    // Only the bounds are checked, so the test does not depend on the easing curve. Dot 1 is
    // shrinking from 40 and dot 2 is growing from 12, while dot 0 takes no part and has to stay
    // exactly as it was.
    EXPECT_GT(halfway[1].first, 12);
    EXPECT_LT(halfway[1].first, 40);
    EXPECT_GT(halfway[2].first, 12);
    EXPECT_LT(halfway[2].first, 40);
    EXPECT_EQ(halfway[0], Dot(12, Grey));
    loop.Frames(3);
    EXPECT_EQ(Dots(), (std::vector<Dot>{{12, Grey}, {12, Grey}, {40, Gold}}));
    EXPECT_EQ(dots->Dots()[2]->RootLayout()->PreferredHeight(), 12) << "the height stays";

    // The next selection starts from the dot selected last.
    dots->PlaySelectingAnimation(0, 0.3f);
    // Five frames in one go cover the starting frame and the whole 0.3 seconds.
    loop.Frames(5);
    EXPECT_EQ(Dots(), (std::vector<Dot>{{40, Gold}, {12, Grey}, {12, Grey}}));
}

TEST_F(ShopViewElementsTest, DisposeStopsTheSelectionWhereItIsAndAnIndexWithoutADotChangesNothing) {
    dots->SetItemsCount(3, 0);
    // Three dots have the indices 0 to 2, so 5 matches none; dot 0 must stay wide and gold instead
    // of shrinking with nothing to replace it.
    dots->PlaySelectingAnimation(5, 0.3f);
    loop.Frames(5);
    EXPECT_EQ(Dots(), (std::vector<Dot>{{40, Gold}, {12, Grey}, {12, Grey}}));

    dots->PlaySelectingAnimation(1, 0.3f);
    loop.Frames(2);
    dots->Dispose();
    // The row is captured right after Dispose, and the five frames that follow would be enough to
    // finish the animation if it were still running.
    const auto stopped = Dots();
    loop.Frames(5);
    EXPECT_EQ(Dots(), stopped);
    // Shows that Dispose stopped the dot partway and did not jump it to its final width of 40.
    EXPECT_LT(stopped[1].first, 40);
}

TEST_F(ShopViewElementsTest, TheShopTitleShowsItsTimerOnlyWhenItHasOneAndIsGivenAStream) {
    struct Case {
        const char* name;
        bool hasTimer;
        bool stream;
        std::string title;
        std::string caption;
        bool timerShown;
        std::string timer;
    };
    // The rows cover the four combinations of having a timer and getting a stream. With a timer
    // but no stream even the title stays empty, whereas without a timer the title is set and a
    // stream is ignored.
    const Case cases[] = {
        {"no timer", false, false, "shop_title", "", false, ""},
        {"no timer, a stream", false, true, "shop_title", "", false, ""},
        {"a timer without a stream", true, false, "", "", false, ""},
        {"a timer and its stream", true, true, "shop_title", "shop_timer", true, "01:02"},
    };
    testing::KeyLocalizer localizer;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject& object = GameObject::Create("Title");
        auto& title = object.AddComponent<InAppShopTitleComponent>();
        title._hasTimer = test.hasTimer;
        title._titleKey = "shop_title";
        title._timerKey = "shop_timer";
        title._title = Ref<Text>(GameObject::Create("Text", &object.GetTransform()).AddComponent<Text>());
        GameObject& timerRoot = GameObject::Create("TimerRoot", &object.GetTransform());
        // Starts hidden, so an active root afterwards can only be the work of Initialize.
        timerRoot.SetActive(false);
        title._timerRoot = Ref<GameObject>(timerRoot);
        title._timerText = Ref<Text>(GameObject::Create("Caption", &timerRoot.GetTransform()).AddComponent<Text>());
        title._timer = Ref<Text>(GameObject::Create("Timer", &timerRoot.GetTransform()).AddComponent<Text>());
        Subject<std::string> texts;
        title.Initialize(localizer, test.stream ? std::optional(texts.AsObservable()) : std::nullopt);
        // Sent after Initialize, when a title that uses the stream has subscribed to it.
        texts.OnNext("01:02");
        EXPECT_EQ(title._title->GetText(), test.title);
        EXPECT_EQ(title._timerText->GetText(), test.caption);
        EXPECT_EQ(timerRoot.ActiveSelf(), test.timerShown);
        EXPECT_EQ(title._timer->GetText(), test.timer);

        title.Dispose();
        // A different text from the first one, so a subscription that outlived Dispose would
        // change "01:02" to "00:59".
        texts.OnNext("00:59");
        EXPECT_EQ(title._timer->GetText(), test.timer) << "no texts after Dispose";
    }
}

}  // namespace
}  // namespace landrix
