#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/CoreGame/CoreIntegration/ILevelScreens.h"
#include "Scripts/CoreGame/LandPositionHighlight/IResourceHintsParent.h"
#include "Scripts/CoreGame/UI/ReviveScreenModel.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetSettings.h"
#include "engine/async/CompletionSource.h"
#include "engine/di/ClassDeclaration.h"
#include "core/Core/Modules/IBeginable.h"
#include "engine/di/IInitializable.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Button;
class CommonProfile;
class CurrenciesViewsConfig;
class CurrencyWidget;
class Container;
class CoreGameToken;
class GameObject;
class ICollectedResourceProvider;
class IFreeReviveSpot;
class ILocalizer;
class IPausePopupEndButtonsHandler;
class ITurnsLeftCountProvider;
class IWallet;
class PlayerProgressProfile;
class RectTransform;
class Text;
class Transform;
struct CoreGameContent;
struct LevelData;

// The level's screens on its canvas: the HUD (turns, money, goal, pause and help buttons) shown
// from the start, and the win, lose, pause, goal and revive screens over it, built with the UI
// kit. Each screen object is made when it first shows and is destroyed when it closes.
class CoreLevelScreens final : public Component,
                               public ILevelScreens,
                               public IResourceHintsParent,
                               public IInitializable,
                               public IBeginable {
public:
    LANDRIX_INTERFACES(ILevelScreens, IResourceHintsParent, IInitializable, IBeginable);

    // The tutorial object id of the pause button.
    static constexpr const char* PauseButtonTutorialId = "PauseButton";

    // Set by the scene: the HUD's full-screen rectangle.
    RectTransform* _root = nullptr;

    void Construct(Container& container);
    // Builds the HUD; it shows from now on.
    void Initialize() override;
    // Reports that the level's module has loaded and play begins.
    void Begin() override;

    Task<> WaitForHudShowing(CancellationToken token) override;
    Task<> ShowGoalPopup() override;
    void ShowWinScreen() override;
    void ShowLoseScreen() override;
    Task<RevivePopupResult> ShowRevivePopup() override;
    Transform* ComboHintsContainer() const override;

    // For screenshots and tests: the screen showing over the HUD, null when none.
    GameObject* OpenScreen() const { return _screen.Get(); }
    CurrencyWidget* MoneyWidget() const { return _moneyWidget.Get(); }
    Button* FindButton(const std::string& name) const;

    void ShowPausePopup();
    // The goal popup from the HUD: not awaited, and not over another screen.
    void ShowHintChainHelpPopup();

    static constexpr const char* GoalPopupName = "TutorialAfterLevelStartPopup";

protected:
    // A popup open when the level goes answers its opener (a revive with None), so no flow waits
    // for ever.
    void OnDestroy() override;

private:
    RectTransform& OpenFrame(const std::string& name, const std::string& title, float height);
    void CloseScreen();
    void ShowRewards(RectTransform& frame, const std::vector<struct Reward>& rewards);
    // One goal item per goal resource, marked reached or missed.
    void ShowGoalResults(RectTransform& frame);
    void Finish(int result);

    Container* _container = nullptr;
    CoreGameToken* _token = nullptr;
    IWallet* _wallet = nullptr;
    const ILocalizer* _localizer = nullptr;
    CommonProfile* _commonProfile = nullptr;
    PlayerProgressProfile* _progress = nullptr;
    const CoreGameContent* _content = nullptr;
    const LevelData* _level = nullptr;
    const ICollectedResourceProvider* _collected = nullptr;
    IFreeReviveSpot* _freeReviveSpot = nullptr;
    const CurrenciesViewsConfig* _currencies = nullptr;

    bool _hudShowing = false;
    // The money counter punches as its balance changes.
    ResourceWidgetSettings _commonWidgetsSettings;
    Ref<CurrencyWidget> _moneyWidget;
    RectTransform* _hintsContainer = nullptr;
    Ref<GameObject> _screen;
    std::vector<Subscription> _screenClicks;
    std::vector<Subscription> _hudClicks;
    Subscription _pause;
    Subscription _pauseInput;
    std::unique_ptr<ReviveScreenModel> _revive;
    std::shared_ptr<CompletionSource<RevivePopupResult>> _reviveResult;
    std::shared_ptr<CompletionSource<>> _goalClosed;
};

}  // namespace landrix
