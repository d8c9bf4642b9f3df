/*
 * Checks how a Popup turns the different ways of closing it into a result for the tasks waiting on
 * it, and which sounds are played. A typical test opens the popup, steps the loop until it is
 * shown, closes it and reads the task once it has completed. PopupTest extends the panel fixture
 * with a sound player that records what it is asked to play. Two small subclasses cover popups
 * opened with arguments and an override that leaves out its base call.
 */
#include "core/Core/UI/Popups/Popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "core/Core/UI/Popups/PopupWithArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

namespace landrix {
namespace {

using testing::PanelFixture;

class RecordingSounds final : public ICommonSoundPlayer {
public:
    std::vector<CommonSounds> played;
    void PlayCommonSound(CommonSounds sound, bool fromBeginning) override {
        // A mismatch is reported but the sound is still recorded, so the order checks keep
        // working.
        EXPECT_TRUE(fromBeginning);
        played.push_back(sound);
    }
};

struct Offer {
    int Price = 0;
};

// Logs the price at both hooks, so the events show their order and which arguments were in place
// at each.
class OfferPopup : public PopupWithArgs<Offer, int> {
public:
    std::vector<std::string> events;

protected:
    void ArgumentsUpdated() override { events.push_back("args " + std::to_string(Arguments().Price)); }
    void Initialize() override {
        PopupWithArgs::Initialize();
        events.push_back("init " + std::to_string(Arguments().Price));
    }
};

// Leaves out the base call on purpose, which the last test expects to be reported as an error.
class ForgetfulPopup : public Popup {
protected:
    void Initialize() override {}
};

// Calls the button's handler directly, so no canvas, raycast or real pointer is involved.
void Click(Button& button) {
    PointerEventData data;
    button.OnPointerClick(data);
}

class PopupTest : public PanelFixture {
protected:
    template <class P = Popup>
    P& MakePopup(const std::string& name, int animators = 0) {
        auto& popup = MakePanel<P>(name, animators, 0.25f);
        // MakePanel has already constructed the popup with a null sound player. This second call
        // puts the recording one in place, and must come before the popup is first shown.
        popup.Construct(localizer, &sounds, navigation);
        return popup;
    }
    template <class R>
    std::optional<R> Result(const Task<R>& task) const {
        // An unfinished or faulted task yields nullopt, so a comparison with an expected result
        // fails cleanly instead of GetResult throwing.
        if (!task.IsCompleted() || task.IsFaulted()) return std::nullopt;
        return task.GetResult();
    }

    RecordingSounds sounds;
};

TEST_F(PopupTest, EachWayOfClosingDeliversItsResultAndOnlyAResultPlaysTheCloseSound) {
    using R = PopupResult;
    struct Case {
        const char* name;
        std::function<void(Popup&, testing::ScriptedNavigationStack&, Button&)> close;
        R expected;
        std::vector<CommonSounds> sounds;
    };
    // Closing with an explicit result plays the close sound. The back key, the close button and
    // Terminate deliver Close and leave only the opening sound.
    const std::vector<Case> cases{
        {"result", [](Popup& p, auto&, Button&) { p.HideWithResult(R::Ok); }, R::Ok,
         {CommonSounds::OpenWindow, CommonSounds::CloseWindow}},
        {"ok", [](Popup& p, auto&, Button&) { p.Ok(); }, R::Ok, {CommonSounds::OpenWindow, CommonSounds::CloseWindow}},
        {"back key", [](Popup&, auto& nav, Button&) { nav.PressBack(); }, R::Close, {CommonSounds::OpenWindow}},
        {"close button", [](Popup&, auto&, Button& b) { Click(b); }, R::Close, {CommonSounds::OpenWindow}},
        {"terminate", [](Popup& p, auto&, Button&) { p.Terminate(); }, R::Close, {CommonSounds::OpenWindow}},
        {"ok then close button",
         [](Popup& p, auto&, Button& b) {
             // The first result wins: the click arrives while the popup is already hiding, and
             // neither replaces Ok nor adds a sound.
             p.HideWithResult(R::Ok);
             Click(b);
         },
         R::Ok, {CommonSounds::OpenWindow, CommonSounds::CloseWindow}},
    };
    for (const auto& c : cases) {
        // The player is shared by all cases, so its list is emptied before each one.
        sounds.played.clear();
        auto& popup = MakePopup(c.name, 1);
        // The back key case depends on this mode, since the press has to hide the popup.
        popup.SetHandleBackButtonClick(Panel::BackButtonHandle::Hide);
        auto& button = GameObject::Create("close", &popup.GetTransform()).AddComponent<Button>();
        popup.SetCloseButtons({Ref<Button>(button)});
        auto result = popup.ShowAndWaitForResult();
        FramesUntil([&] { return popup.State().Value() == PanelState::Show; });
        c.close(popup, navigation, button);
        FramesUntil([&] { return result.IsCompleted(); });
        EXPECT_EQ(Result(result), c.expected) << c.name;
        EXPECT_EQ(sounds.played, c.sounds) << c.name;
        EXPECT_FALSE(popup.HasResult()) << "an awaited popup drops its delivered result: " << c.name;
    }
}

TEST_F(PopupTest, OpenersArrivingWhileItIsOpenShareOneResult) {
    auto& popup = MakePopup("Shared", 1);
    auto first = popup.ShowAndWaitForResult();
    auto second = popup.ShowAndWaitForResult();
    FramesUntil([&] { return popup.State().Value() == PanelState::Show; });
    popup.HideWithResult(PopupResult::Ok);
    // The popup is hiding but its result is not delivered yet, so this caller joins the same wait
    // instead of opening the popup again.
    auto third = popup.ShowAndWaitForResult();
    FramesUntil([&] { return first.IsCompleted(); });
    EXPECT_EQ(Result(first), PopupResult::Ok);
    EXPECT_EQ(Result(second), PopupResult::Ok);
    EXPECT_EQ(Result(third), PopupResult::Ok) << "one arriving while it hides waits too";
    EXPECT_EQ(sounds.played.front(), CommonSounds::OpenWindow);
    // Three calls open one window, so the opening sound is heard once.
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), CommonSounds::OpenWindow), 1);
}

TEST_F(PopupTest, ArgumentsArriveBeforeTheShowAndArgumentlessOpeningIsRefused) {
    auto& popup = MakePopup<OfferPopup>("Offer");
    auto first = popup.ShowAndWaitForResult(Offer{5});
    // The popup has no animators, so the show is already over and it can be closed without
    // stepping the loop.
    popup.HideWithResult(7);
    EXPECT_EQ(Result(first), 7);
    auto second = popup.ShowAndWaitForResult(Offer{9});
    popup.HideWithResult(1);
    // Arguments come before Initialize on both rounds, so an initializer can read them. The hide
    // in between de-initialized the popup, which is why init appears twice.
    EXPECT_EQ(popup.events, (std::vector<std::string>{"args 5", "init 5", "args 9", "init 9"}));
    // With only the two instant flags and no offer, the call itself throws instead of returning a
    // faulted task.
    EXPECT_THROW(popup.ShowAndWaitForResult(std::nullopt, std::nullopt), std::logic_error);
    try {
        (void)popup.ShowAndWaitForResult(std::nullopt, std::nullopt);
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Not valid use of popup with intent?");
    }
}

TEST_F(PopupTest, HideWithResultAsyncCompletesAfterTheResultWasDelivered) {
    auto& popup = MakePopup("Async", 1);
    auto result = popup.ShowAndWaitForResult();
    FramesUntil([&] { return popup.State().Value() == PanelState::Show; });
    bool deliveredFirst = false;
    [](Popup& p, const Task<PopupResult>& r, bool& seen) -> Task<> {
        co_await p.HideWithResultAsync(PopupResult::Ok);
        // This is true only if the opener's task had finished before the awaited hide resumed
        // here.
        seen = r.IsCompleted();
    }(popup, result, deliveredFirst)
                                                  .Forget();
    FramesUntil([&] { return result.IsCompleted(); });
    // One more frame lets the coroutine above resume in case the result arrived first.
    loop.Frame();
    EXPECT_TRUE(deliveredFirst);
}

TEST_F(PopupTest, APopupDestroyedWhileHidingStillDeliversItsStoredResult) {
    auto& popup = MakePopup("Doomed", 1);
    auto result = popup.ShowAndWaitForResult();
    FramesUntil([&] { return popup.State().Value() == PanelState::Show; });
    popup.HideWithResult(PopupResult::Ok);
    // One frame into a hide of about 15 (0.25 s at 60 a second), the result is stored but not yet
    // delivered.
    loop.Frame();
    Object::Destroy(&popup.GetGameObject());
    loop.Frames(2);
    ASSERT_TRUE(result.IsCompleted());
    // The stored Ok must survive the destruction and not be replaced by Close.
    EXPECT_EQ(Result(result), PopupResult::Ok);
}

TEST_F(PopupTest, InstantFlagsGivenToAnOpeningStayForLaterShows) {
    auto& popup = MakePopup("Instant", 1);
    // The first flag asks for an instant show, and the second is left unset.
    auto result = popup.ShowAndWaitForResult(true, std::nullopt);
    EXPECT_EQ(popup.State().Value(), PanelState::Show) << "an instant show is done within the call";
    EXPECT_TRUE(popup.InstantShow());
    popup.HideWithResult(PopupResult::Close);
    FramesUntil([&] { return result.IsCompleted(); });
    // No flag is passed this time, so finishing within the call proves that the earlier one stayed
    // on the popup.
    popup.ShowAsync().Forget();
    EXPECT_EQ(popup.State().Value(), PanelState::Show);
}

TEST_F(PopupTest, ASubclassThatSkipsTheBaseInitializeIsToldSo) {
    auto& popup = MakePopup<ForgetfulPopup>("Forgetful");
    auto result = popup.ShowAndWaitForResult();
    // The mistake surfaces as a fault on the opener's task, and the message names both the class
    // and the object.
    ASSERT_TRUE(result.IsFaulted());
    try {
        result.GetResult();
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Incorrect initialization panel ForgetfulPopup (Forgetful). Did you forget to call "
                  "base.Initialize() in child class?");
    }
}

}  // namespace
}  // namespace landrix
