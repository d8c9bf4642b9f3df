/*
 * Checks the way from the back key to quitting the application. Loading a module makes a back
 * press open the exit popup; its quit button requests the quit one frame later, while cancelling
 * or the popup's own back handling only closes it. The tests raise the module events by hand, and
 * each event replaces the service's one back-key callback. Install must run first in a test,
 * because it binds the service and sets the loader pointer.
 */
#include "core/Core/UI/ExitPopup/ExitService.h"

#include <gtest/gtest.h>

#include "../SystemView/SystemScreensFixture.h"
#include "core/Core/UI/ExitPopup/ExitPopup.h"
#include "engine/app/Application.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

class ExitServiceTest : public testing::SystemScreensFixture {
protected:
    // The argument decides what the popup does with a back press while it is shown. It is captured
    // by value so that the builder can run after Install has returned.
    void Install(Panel::BackButtonHandle popupBackKey) {
        AddTemplate<ExitPopup>(KnownGuids::EXIT_POPUP, [popupBackKey](ExitPopup& popup) {
            popup.SetHandleBackButtonClick(popupBackKey);
            auto& cancel = GameObject::Create("Cancel", &popup.GetTransform());
            popup._cancelButton = &cancel.AddComponent<Button>();
            auto& quit = GameObject::Create("Quit", &popup.GetTransform());
            popup._quitButton = &quit.AddComponent<Button>();
        });
        InstallSystemView();
        CoreExtensions::BindService<ExitService>(container);
        Start();
        loader = &Get<IPanelLoaderT<ExitPopup>>();
    }
    void PressBack() {
        navigation.PressBack();
        loop.Frame();
    }
    bool PopupShown() const { return loader->State().Value() == PanelLoaderState::Showing; }

    testing::TempDir dir;
    Application application{{.DataDirectory = dir.Path()}};
    Container module{&container};  // the loaded module's, below the root
    IPanelLoaderT<ExitPopup>* loader = nullptr;
};

TEST_F(ExitServiceTest, ConfirmingQuitsOneFrameAfterThePopupsResult) {
    Install(Panel::BackButtonHandle::Ignore);
    history.loaded.Invoke(module);
    PressBack();
    ASSERT_TRUE(PopupShown());
    Click(*loader->Panel()->_quitButton);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(application.IsQuitRequested()) << "not in the frame of the result";
    loop.Frame();
    EXPECT_TRUE(application.IsQuitRequested());
}

TEST_F(ExitServiceTest, TwoQuickBackPressesOpenOnePopupAndCancellingLetsTheNextPressOpenItAgain) {
    Install(Panel::BackButtonHandle::Ignore);
    history.loaded.Invoke(module);
    // Both presses come before a frame passes, so the second arrives while the first popup is
    // still opening.
    navigation.PressBack();
    navigation.PressBack();
    loop.Frame();
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(templateLoads[KnownGuids::EXIT_POPUP], 1);
    PressBack();
    EXPECT_EQ(templateLoads[KnownGuids::EXIT_POPUP], 1) << "still the one popup";
    Click(*loader->Panel()->_cancelButton);
    loop.Frames(3);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(application.IsQuitRequested());
    PressBack();
    EXPECT_TRUE(PopupShown());
    // Each opening loads the template anew, so the second popup brings the count to 2.
    EXPECT_EQ(templateLoads[KnownGuids::EXIT_POPUP], 2);
}

TEST_F(ExitServiceTest, ThePopupsOwnBackKeyClosesItWithoutQuitting) {
    Install(Panel::BackButtonHandle::Hide);
    history.loaded.Invoke(module);
    PressBack();
    ASSERT_TRUE(PopupShown());
    PressBack();
    loop.Frames(3);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(application.IsQuitRequested());
}

TEST_F(ExitServiceTest, BetweenModulesTheBackKeyIsSwallowed) {
    Install(Panel::BackButtonHandle::Ignore);
    history.loaded.Invoke(module);
    history.unloaded.Invoke(module);
    // Still 1, not 0: unloading puts a callback in place that opens no popup, which is what
    // swallows the key.
    EXPECT_EQ(navigation.Count(), 1u) << "each replacement removes the previous callback";
    PressBack();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(templateLoads[KnownGuids::EXIT_POPUP], 0);
    history.loaded.Invoke(module);
    EXPECT_EQ(navigation.Count(), 1u);
    PressBack();
    EXPECT_TRUE(PopupShown());
}

}  // namespace
}  // namespace landrix
