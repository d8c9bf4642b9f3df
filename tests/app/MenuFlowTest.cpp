#include <gtest/gtest.h>

#include "Scripts/CoreGame/CoreIntegration/CoreGameScene.h"
#include "Scripts/CoreGame/CoreIntegration/CoreGameToken.h"
#include "Scripts/MainMenu/MainMenuModuleController.h"
#include "Scripts/MainMenu/MainMenuScene.h"
#include "Scripts/MainMenu/Map/LevelArea.h"
#include "Scripts/MainMenu/Map/MapView.h"
#include "Scripts/MainMenu/UI/LevelStartPopup.h"
#include "app/GameRun.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "engine/di/Container.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "support/StartUpBackend.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

constexpr int StartUpFrames = 60 * 60;

// The game as the executable runs it: after the first level is won (its token finished as the
// win screen does, with the passed count raised as the level does) the menu shows the map with the
// second level current; tapping its marker opens the popup, and Play starts that level.
TEST(MenuFlowTest, AfterAWonLevelTheMenuStartsTheNextLevelFromItsMarker) {
    testing::StartUpBackend backend;
    testing::TempDir data;
    testing::GameRun game(data.Path());
    ASSERT_TRUE(game.RunUntil([&] { return game.Logs().Contains("landrix: level 0 began"); }, StartUpFrames));
    game.Root()->Resolve<CommonProfile>().LevelsPassedCount.SetValue(1);
    game.Module(CoreGameScene::Name)->Resolve<CoreGameToken>().Finish(CoreGameModuleResult::Win);

    ASSERT_TRUE(game.RunUntil([&] { return game.Module(MainMenuScene::Name) != nullptr; }, 600));
    Container& menu = *game.Module(MainMenuScene::Name);
    auto& controller = menu.Resolve<MainMenuModuleController>();
    game.Frames(120);
    EXPECT_EQ(controller.LastActiveLevelIndex(), 1);
    LevelArea& marker = *controller.Map()->Levels().at(1);
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(marker.ClickAreaCollider().center);
    game.Tap(Vec2(onScreen.x, onScreen.y));
    auto& popups = menu.Resolve<IPanelLoaderT<LevelStartPopup>>();
    ASSERT_TRUE(game.RunUntil([&] { return popups.State().Value() == PanelLoaderState::Showing; }, 120))
        << "the current marker did not open the level-start popup";
    LevelStartPopup& popup = *popups.Panel();
    game.Frames(30);
    game.Tap(testing::GameRun::ScreenCenterOf(*popup._playButton->GetComponent<RectTransform>()));
    EXPECT_TRUE(game.RunUntil([&] { return game.Logs().Contains("landrix: level 1 began"); }, 600))
        << "Play did not start the second level";
    EXPECT_EQ(game.Logs().Count(LogType::Error), 0u);
}

}  // namespace
}  // namespace landrix
