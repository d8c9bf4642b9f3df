/*
 * Takes a NoInternetPopup built from its template through whole rounds of showing, a Retry click
 * and closing, and checks the texts, the result and the sounds of each. ShowAndRetry is one round;
 * the test repeats it on the same popup to catch anything that piles up between shows.
 */
#include "core/Core/Network/NoInternetPopup.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Core/App/Audio/ICommonSoundPlayer.h"
#include "core/Core/Network/NoInternetPopupTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "tests/core/Core/UI/PanelTestSupport.h"

namespace landrix {
namespace {

// Keeps the sounds in the order they were played, so a test can compare the whole sequence.
struct RecordingSounds final : ICommonSoundPlayer {
    std::vector<CommonSounds> played;
    void PlayCommonSound(CommonSounds sound, bool) override { played.push_back(sound); }
};

class NoInternetPopupTest : public testing::PanelFixture {
protected:
    NoInternetPopupTest() {
        GameObject& root = GameObject::Create("NoInternetPopup");
        BuildNoInternetPopup(root);
        popup = root.GetComponent<NoInternetPopup>();
        popup->Construct(localizer, &sounds, navigation);
        root.SetActive(false);
    }

    // Shows the popup, clicks Retry once it is up, and answers the result.
    PopupResult ShowAndRetry() {
        // The task stays open while the popup is up and is completed by its closing, so it is
        // started first and read last.
        auto result = popup->ShowAndWaitForResult();
        FramesUntil([&] { return popup->State().Value() == PanelState::Show; });
        PointerEventData click;
        popup->_retryButton->OnPointerClick(click);
        FramesUntil([&] { return result.IsCompleted(); });
        EXPECT_TRUE(result.IsCompleted());
        return result.GetResult();
    }

    RecordingSounds sounds;
    NoInternetPopup* popup = nullptr;
};

TEST_F(NoInternetPopupTest, ItShowsItsTranslatedTextsAndRetryClosesItWithOkOnEveryShow) {
    for (int show = 0; show < 3; ++show) {
        // Cleared for each round, or the second would compare four sounds with the expected two.
        sounds.played.clear();
        EXPECT_EQ(ShowAndRetry(), PopupResult::Ok) << "show " << show;
        EXPECT_EQ(popup->_descriptionText->GetText(), "no_internet_popup_description");
        EXPECT_EQ(popup->_retryButtonText->GetText(), "no_internet_popup_retry");
        // One listener however often it was shown: one close per click.
        EXPECT_EQ(sounds.played, (std::vector<CommonSounds>{CommonSounds::OpenWindow, CommonSounds::CloseWindow}))
            << "show " << show;
    }
}

}  // namespace
}  // namespace landrix
