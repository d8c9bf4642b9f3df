/*
 * Drives a rewarded show through the no-internet popup while the network is reported unreachable,
 * and checks the answer, the number of ads shown and that input is enabled afterwards. The rig
 * supplies the facade, the scripted mediator, the panel loader and the frame loop, while the test
 * polls the popup once a frame and plays the player's part. The cases share one rig, so
 * reachability, the recorded placements and the load count are put back between them.
 */
#include "core/Core/Monetization/Advertisement/AdsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Mediator/SpotEngineRig.h"

namespace landrix {
namespace {

// Offline with nothing loaded, the facade asks through the no-internet popup before it tries.
class AdsServiceOfflineTest : public testing::SpotEngineRig {
protected:
    AdsServiceOfflineTest() { reachability.SetValue(NetworkService::NetworkState::NotReachable); }

    // The panel can be null while none is loaded, which is why PopupUp tests the pointer before
    // reading the state.
    NoInternetPopup* Popup() { return container.Resolve<IPanelLoaderT<NoInternetPopup>>().Panel(); }
    bool PopupUp() { return Popup() && Popup()->State().Value() == PanelState::Show; }
};

TEST_F(AdsServiceOfflineTest, ThePopupAnswersNoInternetOnCloseAndRetriesOnOk) {
    struct Case {
        const char* name;
        // The player's answers to each popup shown, in order; the network returns before an Ok
        // when `backOnline` is set.
        std::vector<PopupResult> answers;
        bool backOnline;
        AdsResult expected;
        int shows;
    };
    const Case cases[] = {
        {"closed", {PopupResult::Close}, false, AdsResult::NoInternet, 0},
        {"retried online", {PopupResult::Ok}, true, AdsResult::Success, 1},
        {"retried offline, then closed", {PopupResult::Ok, PopupResult::Close}, false, AdsResult::NoInternet, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        reachability.SetValue(NetworkService::NetworkState::NotReachable);
        placements.clear();
        CancellationTokenSource cts;
        auto shown = ads.ShowRewarded(AdPlacementInfo("Spot", "Spot", 1, 0), cts);
        std::size_t answered = 0;
        for (int frame = 0; frame < 600 && !shown.IsCompleted(); ++frame) {
            // The size check keeps an unexpected extra popup from reading past the answers; that
            // popup stays open, and the show then fails the completion check after 600 frames.
            if (PopupUp() && answered < test.answers.size()) {
                EXPECT_EQ(mediator.RewardLoads, 0) << "nothing is loaded while the popup asks";
                // The network must be back before Ok is pressed, because the retry looks at it
                // again.
                if (test.backOnline) reachability.SetValue(NetworkService::NetworkState::Reachable);
                const PopupResult answer = test.answers[answered++];
                if (answer == PopupResult::Ok)
                    Popup()->Ok();
                else
                    Popup()->HideWithResult(PopupResult::Close);
            }
            loop.Frame();
        }
        ASSERT_TRUE(shown.IsCompleted());
        EXPECT_EQ(shown.GetResult(), test.expected);
        EXPECT_EQ(answered, test.answers.size()) << "the popup came once per answer";
        EXPECT_EQ(static_cast<int>(placements.size()), test.shows);
        EXPECT_TRUE(events->Enabled());
        // A retry that goes online loads an ad, and the next case expects a count of zero while
        // its popup asks.
        mediator.RewardLoads = 0;
    }
}

}  // namespace
}  // namespace landrix
