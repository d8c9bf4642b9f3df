/*
 * Builds the level's HUD once and then shows at most one popup over it. Construct only stores the
 * container; Initialize resolves the services that the other methods use, so both must run before
 * a popup opens. Each popup starts in OpenFrame, which first closes the screen before it, and
 * CloseScreen gives back what a popup holds: its clicks, the pause, the input lock and its object.
 * The goal and revive popups also make a completion source that their opener awaits; a button
 * completes it, or OnDestroy does when the level goes first.
 */
#include "Scripts/CoreGame/UI/CoreLevelScreens.h"

#include "Scripts/CoreGame/Configs/CoreGameContent.h"
#include "Scripts/CoreGame/CoreIntegration/CoreGameToken.h"
#include "Scripts/CoreGame/CoreIntegration/CoreLevelController.h"
#include "Scripts/CoreGame/CoreIntegration/CoreModuleArguments.h"
#include "Scripts/CoreGame/GameResources/ICollectedResourceProvider.h"
#include "Scripts/CoreGame/GameResources/ResourceIconSprites.h"
#include "Scripts/CoreGame/Inputs/GameInputDisabler.h"
#include "Scripts/CoreGame/StackelQueue/ITurnsLeftCountProvider.h"
#include "Scripts/CoreGame/UI/IFreeReviveSpot.h"
#include "Scripts/CoreGame/UI/GoalItem.h"
#include "Scripts/CoreGame/UI/GoalPanel.h"
#include "Scripts/CoreGame/UI/HintChainHelpView.h"
#include "Scripts/CoreGame/UI/LevelRewards.h"
#include "Scripts/CoreGame/UI/TutorialAfterLevelStartPopup.h"
#include "Scripts/CoreGame/UI/TurnsCounter.h"
#include "Scripts/CoreIntegration/Localization/LocalizeString.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"
#include "Scripts/CoreIntegration/Widgets/CurrencyWidget.h"
#include "Scripts/CoreIntegration/Widgets/CurrencyWidgetsManager.h"
#include "Scripts/CoreIntegration/Tweens/PunchScaleAnimation.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsAnimationController.h"
#include "Scripts/CoreIntegration/Utility/PauseUtility.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Wallet/IWallet.h"
#include "Scripts/Tutorial/UI/TutorialObject.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "engine/app/Log.h"
#include "engine/async/Waits.h"
#include "engine/di/Container.h"
#include "engine/scene/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace landrix {
namespace {

std::shared_ptr<const Sprite> CurrencyIcon(ConsumableCurrencyType currency) {
    // Only crystals are told apart; every other currency gets the coin.
    return currency == ConsumableCurrencyType::Crystals ? UiKitSprites::Crystal() : UiKitSprites::Coin();
}

std::shared_ptr<const Sprite> ResourceIcon(const CoreGameContent& content, ResourceType type) {
    ItemViewData<ResourceType> view;
    // A resource type without a view entry gives a null sprite rather than an error, so callers
    // must accept a missing icon.
    if (!content.ResourcesViews.TryGetItemViewData(type, view)) return nullptr;
    return ResourceIconSprite(view.Icon);
}

// Gain and loss share this 0.4 second animation and differ only in the punch: Initialize passes
// 0.25 for an added amount and -0.15 for a removed one. The z part stays 0, as the widgets are
// flat.
std::shared_ptr<BaseTweenAnimation> CounterPunch(float punch) {
    auto animation = std::make_shared<PunchScaleAnimation>();
    animation->_duration = 0.4f;
    animation->_scalePunch = Vec3(punch, punch, 0.0f);
    animation->_vibrato = 6;
    animation->_elasticity = 0.5f;
    return animation;
}

}  // namespace

void CoreLevelScreens::Construct(Container& container) {
    // The pointer is kept beyond Initialize, because Begin and several popups resolve from it
    // later; the container must outlive this component.
    _container = &container;
}

// Resolves the services first, then builds the HUD from top to bottom. The services are kept as
// plain pointers, so they must live as long as this component.
void CoreLevelScreens::Initialize() {
    Container& c = *_container;
    _token = &c.Resolve<CoreGameToken>();
    _wallet = &c.Resolve<IWallet>();
    _localizer = &c.Resolve<ILocalizer>();
    _commonProfile = &c.Resolve<CommonProfile>();
    _progress = &c.Resolve<PlayerProgressProfile>();
    _content = &c.Resolve<CoreGameContent>();
    // The index is checked by at(): a negative one becomes a huge size_t and fails the same check
    // as one past the end. The pointer leads into the content's own list, which must not be
    // rebuilt while the level runs.
    _level = &_content->Levels.Levels.at(static_cast<std::size_t>(c.Resolve<CoreModuleArguments>().LevelIndexToStart()));
    _collected = &c.Resolve<ICollectedResourceProvider>();
    _freeReviveSpot = &c.Resolve<IFreeReviveSpot>();
    _currencies = &c.Resolve<CurrenciesViewsConfig>();

    Transform& root = _root->GetTransform();
    _hintsContainer = &UiKit::Stretch(root, "ComboHints");
    RectTransform& top = UiKit::Rect(root, "TopBar", Vec2(0.5f, 1.0f), Vec2(0, -40), Vec2(1040, 120));
    Text& turnsText = UiKit::Counter(top, nullptr, "", Vec2(0.0f, 0.5f), Vec2(20, 0), Vec2(300, 96));
    // Counter returns the text, while the pill holding both text and icon is its parent; the
    // widget component belongs on the pill. The money counter and the goal items below find their
    // pill in the same way.
    GameObject& turnsCounter = turnsText.GetTransform().Parent()->GetGameObject();
    // The turns counter has no icon.
    turnsCounter.GetTransform().GetChild(0).GetGameObject().SetActive(false);
    auto& turns = turnsCounter.AddComponent<TurnsCounter>();
    turns._localizationString = "core.turns";
    turns._counterText = &turnsText;
    turns.Initialize(*_localizer, c.Resolve<ITurnsLeftCountProvider>());
    Text& moneyText = UiKit::Counter(top, nullptr, "", Vec2(0.5f, 0.5f), Vec2(60, 0), Vec2(300, 96));
    Transform& moneyPill = *moneyText.GetTransform().Parent();
    auto& money = moneyPill.GetGameObject().AddComponent<CurrencyWidget>();
    money._icon = moneyPill.Find("Icon")->GetGameObject().GetComponent<Image>();
    money._valueText = moneyText;
    // The settings are filled in completely before the money widget receives them in Initialize.
    _commonWidgetsSettings.AnimateWidget = true;
    _commonWidgetsSettings.FlyToWidget = true;
    _commonWidgetsSettings.WidgetAddAnimation = CounterPunch(0.25f);
    _commonWidgetsSettings.WidgetRemoveAnimation = CounterPunch(-0.15f);
    money.Construct(*_currencies, c.Resolve<CurrencyWidgetsManager>());
    money.Initialize(ConsumableCurrencyType::Money, _commonWidgetsSettings);
    _moneyWidget = money;
    RectTransform& pauseSlot = UiKit::Rect(top, "PauseSlot", Vec2(1.0f, 0.5f), Vec2(-10, 0), Vec2(110, 110));
    Button& pause = UiKit::SecondaryButton(pauseSlot, "II", Vec2(0, 0), Vec2(110, 110));
    pause.GetGameObject().SetName("PauseButton");
    // HUD clicks have a list of their own, since CloseScreen empties _screenClicks and would
    // otherwise silence the HUD with the first popup closed.
    _hudClicks.push_back(pause.OnClick().Subscribe([this] { ShowPausePopup(); }));
    // Tutorials switch the pause button off and on by this id.
    if (auto* tutorialObjects = c.TryResolve<TutorialObjectsRegister>()) {
        // Without a tutorial register in the container this step is skipped and the pause button
        // works as usual. The id and the button are set before Construct is given the register.
        auto& tutorialButton = pause.GetGameObject().AddComponent<TutorialHighlightableButtonObject>();
        tutorialButton._tutorialObjectId = PauseButtonTutorialId;
        tutorialButton._button = &pause;
        tutorialButton.Construct(tutorialObjects, c.TryResolve<WorldToUIConverter>());
    }
    RectTransform& helpSlot = UiKit::Rect(top, "HelpSlot", Vec2(1.0f, 0.5f), Vec2(-130, 0), Vec2(110, 110));
    Button& help = UiKit::SecondaryButton(helpSlot, "?", Vec2(0, 0), Vec2(110, 110));
    help.GetGameObject().SetName("HintChainHelpButton");
    _hudClicks.push_back(help.OnClick().Subscribe([this] { ShowHintChainHelpPopup(); }));
    RectTransform& goal = UiKit::Rect(root, "GoalPanel", Vec2(0.5f, 1.0f), Vec2(0, -170), Vec2(1040, 110));
    auto& goalPanel = goal.GetGameObject().AddComponent<GoalPanel>();
    const auto& entries = _level->Goal.ResourceToCollect;
    // Each goal entry gets an equal share of the panel's 1040 units; the max with 1 avoids
    // dividing by zero for an empty goal.
    const float step = 1040.0f / static_cast<float>(std::max<std::size_t>(entries.size(), 1));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The centre of share i, measured from the panel's middle. Four entries give a step of 260
        // and centres at -390, -130, 130 and 390.
        const float x = -520.0f + step * (static_cast<float>(i) + 0.5f);
        // Leaves a gap of 20 between pills but never lets one grow past 300: four entries give
        // 240, while two would give 500 and are cut to 300.
        const float width = std::min(step - 20.0f, 300.0f);
        Text& value = UiKit::Counter(goal, nullptr, "", Vec2(0.5f, 0.5f), Vec2(x, 0), Vec2(width, 96));
        Transform& pill = *value.GetTransform().Parent();
        auto& item = pill.GetGameObject().AddComponent<GoalItem>();
        item._icon = pill.Find("Icon")->GetGameObject().GetComponent<Image>();
        item._valueText = value;
        Image& reached = UiKit::Rect(pill, "Reached", Vec2(1.0f, 0.5f), Vec2(-14, 0), Vec2(72, 72))
                             .GetGameObject()
                             .AddComponent<Image>();
        reached.SetSprite(GoalStateSprite(true));
        // The mark belongs to the completed state, so the item's state changes switch it on and
        // off. A HUD item has no failed mark; only the lose screen shows one.
        item._completedStateObjects.push_back(&reached.GetGameObject());
        // Items are added in goal order, before the panel's own Initialize receives that same
        // goal.
        goalPanel._goalItems.push_back(&item);
    }
    goalPanel.Construct(*_collected, _content->ResourcesViews, c.Resolve<ResourceWidgetsAnimationController>());
    goalPanel.Initialize(_level->Goal);
    // Set last, when the whole HUD exists, because WaitForHudShowing lets its callers go on as
    // soon as it is true. Nothing here sets it back.
    _hudShowing = true;
}

void CoreLevelScreens::Begin() {
    Log::Info("landrix: level " + std::to_string(_container->Resolve<CoreModuleArguments>().LevelIndexToStart()) +
              " began");
}

// The click subscriptions go first, then waiting openers are answered. Both sources may still be
// set after a popup closed normally; TrySetResult then changes nothing, as the first result
// stands. Moving each one into a local empties the member and keeps the source alive while its
// waiter resumes.
void CoreLevelScreens::OnDestroy() {
    if (CurrencyWidget* money = _moneyWidget.Get()) money->Dispose();
    _screenClicks.clear();
    if (auto revive = std::move(_reviveResult)) revive->TrySetResult(RevivePopupResult::None);
    if (auto goal = std::move(_goalClosed)) goal->TrySetResult();
}

Transform* CoreLevelScreens::ComboHintsContainer() const {
    // Null until Initialize has made the container.
    return _hintsContainer ? &_hintsContainer->GetTransform() : nullptr;
}

Task<> CoreLevelScreens::WaitForHudShowing(CancellationToken token) {
    if (_hudShowing) co_return;
    // The flag is polled, and the token can end the wait before the HUD shows.
    co_await WaitUntil([this] { return _hudShowing; }, token);
}

// Replaces whatever popup is open with a dimmed, titled frame 900 wide and returns the frame for
// the caller to fill. The old screen's pause and input lock are released here, so a caller takes
// its own only after this call. The reference is good until the next CloseScreen.
RectTransform& CoreLevelScreens::OpenFrame(const std::string& name, const std::string& title, float height) {
    CloseScreen();
    RectTransform& screen = UiKit::Stretch(_root->GetTransform(), name);
    _screen = &screen.GetGameObject();
    UiKit::Dimmer(screen);
    Image& frame = UiKit::PopupFrame(screen, Vec2(900, height));
    UiKit::Title(frame.GetTransform(), title);
    return *frame.GetGameObject().GetComponent<RectTransform>();
}

// Also runs with nothing open, since OpenFrame calls it every time. It leaves _goalClosed and
// _reviveResult alone; the button handlers complete those themselves after closing.
void CoreLevelScreens::CloseScreen() {
    _screenClicks.clear();
    _pause.Dispose();
    _pauseInput.Dispose();
    if (auto* screen = _screen.Get()) Object::Destroy(screen);
    // Emptied by hand so that checks such as the one in ShowPausePopup see no screen from this
    // moment on.
    _screen = nullptr;
}

// Searches the open popup only, so HUD buttons such as PauseButton are not found. The first match
// wins; the result is null when no popup is open or no name fits.
Button* CoreLevelScreens::FindButton(const std::string& name) const {
    GameObject* screen = _screen.Get();
    if (!screen) return nullptr;
    for (auto* button : screen->GetComponentsInChildren<Button>()) {
        if (button->GetGameObject().Name() == name) return button;
    }
    return nullptr;
}

void CoreLevelScreens::ShowGoalResults(RectTransform& frame) {
    const auto& entries = _level->Goal.ResourceToCollect;
    const float step = 180.0f;
    // Centres the row on the frame: three entries start at -180 and sit at -180, 0 and 180, two
    // sit at -90 and 90.
    const float first = -step * (static_cast<float>(entries.size()) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        RectTransform& slot = UiKit::Rect(frame, "GoalItem", Vec2(0.5f, 0.5f),
                                          Vec2(first + step * static_cast<float>(i), 190), Vec2(140, 140));
        auto& item = slot.GetGameObject().AddComponent<GoalItem>();
        Image& icon = UiKit::Rect(slot, "Icon", Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(120, 120)).GetGameObject()
                          .AddComponent<Image>();
        icon.SetPreserveAspect(true);
        item._icon = &icon;
        // Both marks are made and listed before Initialize below, which already switches the item
        // to its active state and so needs the lists filled.
        for (const bool reached : {true, false}) {
            Image& mark = UiKit::Rect(slot, reached ? "Reached" : "Missed", Vec2(1.0f, 0.0f), Vec2(10, -10),
                                      Vec2(64, 64))
                              .GetGameObject()
                              .AddComponent<Image>();
            mark.SetSprite(GoalStateSprite(reached));
            (reached ? item._completedStateObjects : item._failedStateObjects).push_back(&mark.GetGameObject());
        }
        const Decimal progress = _collected->GetResourceProgress(entry.Type);
        // No widget settings are passed, as this item shows a final result.
        item.Initialize(entry.Type, nullptr, ResourceIcon(*_content, entry.Type), progress, Decimal(entry.Count));
        // Reaching the target exactly counts: 10 of 10 is marked reached, 9 of 10 missed.
        if (progress >= Decimal(entry.Count)) {
            item.GoToCompletedState();
        } else {
            item.GoToFailedState();
        }
    }
}

void CoreLevelScreens::ShowRewards(RectTransform& frame, const std::vector<Reward>& rewards) {
    const float step = 320.0f;
    // Centres the counters as in ShowGoalResults: two rewards sit at -160 and 160, which leaves 20
    // between pills 300 wide.
    const float first = -step * (static_cast<float>(rewards.size()) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        UiKit::Counter(frame, CurrencyIcon(rewards[i].CurrencyType), std::to_string(rewards[i].Count), Vec2(0.5f, 0.5f),
                       Vec2(first + step * static_cast<float>(i), 40), Vec2(300, 96));
    }
}

// The argument must be a CoreGameModuleResult value cast to int. The screen is not closed here;
// only the token is told.
void CoreLevelScreens::Finish(int result) {
    _token->Finish(static_cast<CoreGameModuleResult>(result));
}

void CoreLevelScreens::ShowWinScreen() {
    RectTransform& frame = OpenFrame("WinScreen", _localizer->Translate("win.title"), 760);
    Text& rewardsTitle = UiKit::Body(frame, "", Vec2(0, 200), Vec2(760, 100));
    // The text starts empty because this component supplies it; its target and string id must be
    // set before Construct hands over the localizer.
    auto& fixedText = rewardsTitle.GetGameObject().AddComponent<LocalizeString>();
    fixedText._textComponent = &rewardsTitle;
    fixedText._localizationStringId = "win.rewards";
    fixedText.Construct(*_localizer);
    // PayWin gets the wallet and returns the list to show, so the payout belongs to opening the
    // screen and not to the button. Call this method once per win.
    ShowRewards(frame, LevelRewards::PayWin(*_level, *_wallet));
    Button& next = UiKit::PrimaryButton(frame, _localizer->Translate("win.continue"), Vec2(0, 90));
    next.GetGameObject().SetName("MainMenuButton");
    _screenClicks.push_back(next.OnClick().Subscribe([this] { Finish(static_cast<int>(CoreGameModuleResult::Win)); }));
}

void CoreLevelScreens::ShowLoseScreen() {
    RectTransform& frame = OpenFrame("LoseScreen", _localizer->Translate("lose.title"), 1060);
    // As on the win screen, the payout is made while the screen is built, and the returned list is
    // what ShowRewards displays below.
    const auto paid = LevelRewards::PayLose(*_level, _content->Levels.LoseRewardSavePercent, *_wallet);
    UiKit::Body(frame, _localizer->Translate("lose.body"), Vec2(0, 330), Vec2(760, 100));
    ShowGoalResults(frame);
    ShowRewards(frame, paid);
    Button& restart = UiKit::PrimaryButton(frame, _localizer->Translate("lose.restart"), Vec2(0, 250));
    restart.GetGameObject().SetName("RestartButton");
    _screenClicks.push_back(
        restart.OnClick().Subscribe([this] { Finish(static_cast<int>(CoreGameModuleResult::Restart)); }));
    // Until one level has been passed, restart is the only way on from here. This menu button
    // reports Lose, whereas the one in the pause popup reports Exit.
    if (_commonProfile->LevelsPassedCount.Value() > 0) {
        Button& menu = UiKit::SecondaryButton(frame, _localizer->Translate("lose.menu"), Vec2(0, 80));
        menu.GetGameObject().SetName("MainMenuButton");
        _screenClicks.push_back(menu.OnClick().Subscribe([this] { Finish(static_cast<int>(CoreGameModuleResult::Lose)); }));
    }
}

void CoreLevelScreens::ShowPausePopup() {
    // Pausing never replaces another popup; a click while one is open is ignored.
    if (_screen) return;
    RectTransform& frame = OpenFrame("PausePopup", _localizer->Translate("pause.title"), 900);
    // The pause and the input lock must follow OpenFrame, whose CloseScreen disposes both members;
    // taken earlier, they would be released at once.
    _pause = PauseUtility::Pause();
    _pauseInput = _container->Resolve<GameInputDisabler>().DisableInput();
    Button& resume = UiKit::PrimaryButton(frame, _localizer->Translate("pause.resume"), Vec2(0, 420));
    resume.GetGameObject().SetName("ResumeButton");
    // Closing is enough to resume, because CloseScreen disposes the pause and the input lock.
    _screenClicks.push_back(resume.OnClick().Subscribe([this] { CloseScreen(); }));
    // Before the first passed level the popup offers resume alone.
    if (_commonProfile->LevelsPassedCount.Value() > 0) {
        // The click handlers keep this reference, so the handler object must outlive the popup. It
        // receives the chosen result directly, without going through Finish.
        auto& handler = _container->Resolve<IPausePopupEndButtonsHandler>();
        Button& restart = UiKit::SecondaryButton(frame, _localizer->Translate("pause.restart"), Vec2(0, 250));
        restart.GetGameObject().SetName("RestartButton");
        _screenClicks.push_back(restart.OnClick().Subscribe([&handler] { handler.Handle(CoreGameModuleResult::Restart); }));
        Button& menu = UiKit::SecondaryButton(frame, _localizer->Translate("pause.menu"), Vec2(0, 80));
        menu.GetGameObject().SetName("MainMenuButton");
        _screenClicks.push_back(menu.OnClick().Subscribe([&handler] { handler.Handle(CoreGameModuleResult::Exit); }));
    }
}

// Unlike the pause popup, this one closes any screen already open. The task ends when the play
// button is clicked or the component is destroyed.
Task<> CoreLevelScreens::ShowGoalPopup() {
    RectTransform& frame = OpenFrame(GoalPopupName, _localizer->Translate("goal.title"), 1000);
    // Only input is locked here; the game is not paused through PauseUtility.
    _pauseInput = _container->Resolve<GameInputDisabler>().DisableInput();
    RectTransform& receipts = UiKit::Rect(frame, "Receipts", Vec2(0.5f, 0.5f), Vec2(0, 60), Vec2(620, 620));
    auto& rows = receipts.GetGameObject().AddComponent<VerticalLayoutGroup>();
    rows.SetChildAlignment(TextAnchor::MiddleCenter);
    rows.SetSpacing(10);
    rows.SetChildForceExpandWidth(false);
    rows.SetChildForceExpandHeight(false);
    auto& help = receipts.GetGameObject().AddComponent<HintChainHelpView>();
    // The view gets its root and its widget factory before popup.Initialize is given the goal.
    help._receiptsRoot = &receipts.GetTransform();
    help.Construct(_container->Resolve<ReceiptWidgetView::Factory>());
    auto& popup = frame.GetGameObject().AddComponent<TutorialAfterLevelStartPopup>();
    popup._chainHelpView = &help;
    popup.Initialize(_level->Goal);
    _goalClosed = std::make_shared<CompletionSource<>>();
    Button& ok = UiKit::PrimaryButton(frame, _localizer->Translate("goal.play"), Vec2(0, 90));
    ok.GetGameObject().SetName("PlayButton");
    // The local copy keeps the source alive for the handler and the await below, even after
    // OnDestroy has moved the member away.
    auto closed = _goalClosed;
    _screenClicks.push_back(ok.OnClick().Subscribe([this, closed] {
        // Close first, then answer: a waiter that resumes at once may open the next screen, and
        // closing afterwards would destroy that one instead.
        CloseScreen();
        closed->TrySetResult();
    }));
    co_await closed->GetTask();
}

void CoreLevelScreens::ShowHintChainHelpPopup() {
    // This check has to stay here, because ShowGoalPopup would close the open screen rather than
    // give way to it.
    if (_screen) return;
    ShowGoalPopup().Forget();
}

Task<RevivePopupResult> CoreLevelScreens::ShowRevivePopup() {
    RectTransform& frame = OpenFrame("ReviveScreen", _localizer->Translate("revive.popup.title"), 1000);
    // A new model for every showing, kept in a member because the button handlers and refresh read
    // it after this function has suspended.
    _revive = std::make_unique<ReviveScreenModel>(*_level, *_progress, *_wallet, *_freeReviveSpot);
    UiKit::Body(frame, _localizer->Translate("revive.figures", {_revive->ReviveFiguresCount()}),
                Vec2(0, 260), Vec2(760, 100));
    auto result = std::make_shared<CompletionSource<RevivePopupResult>>();
    _reviveResult = result;
    // The shared way out for every button: the screen goes first and the opener is answered
    // second, in the same order as in ShowGoalPopup.
    const auto close = [this, result](RevivePopupResult value) {
        CloseScreen();
        result->TrySetResult(value);
    };
    Button& free = UiKit::PrimaryButton(frame, _localizer->Translate("revive.free"), Vec2(0, 420));
    free.GetGameObject().SetName("FreeReviveButton");
    Button& paid = UiKit::PrimaryButton(frame, std::to_string(_revive->Price()), Vec2(0, 250));
    paid.GetGameObject().SetName("PaidReviveButton");
    CurrencyItemViewConfigData priceView;
    // Without a view entry or an icon for the currency, the button shows the bare price.
    if (_currencies->TryGetItemViewData(_level->RevivePriceCurrencyType, priceView) && priceView.Icon) {
        Image& icon = UiKit::Rect(paid.GetTransform(), "CurrencyIcon", Vec2(0.0f, 0.5f), Vec2(40, 0), Vec2(100, 100))
                          .GetGameObject()
                          .AddComponent<Image>();
        icon.SetSprite(priceView.Icon);
        icon.SetPreserveAspect(true);
        // The icon takes no pointer hits, which leaves them to the button under it.
        icon.SetRaycastTarget(false);
    }
    Button& decline = UiKit::SecondaryButton(frame, _localizer->Translate("revive.close"), Vec2(0, 80));
    decline.GetGameObject().SetName("CloseButton");
    const Ref<Button> freeRef(&free);
    const Ref<Button> paidRef(&paid);
    // Runs once now and again after a free revive that was not granted. By then the popup may be
    // gone, so the buttons are held through Ref and checked for null.
    const auto refresh = [this, freeRef, paidRef] {
        if (Button* button = freeRef.Get()) UiKit::SetButtonInteractable(*button, _revive->IsFreeInteractable());
        if (Button* button = paidRef.Get()) UiKit::SetButtonInteractable(*button, _revive->IsPaidInteractable());
    };
    refresh();
    _screenClicks.push_back(free.OnClick().Subscribe([this, close, refresh, &free, &paid] {
        // Both revive buttons are blocked before the spot is called, so neither can start a second
        // revive while the call is under way.
        UiKit::SetButtonInteractable(free, false);
        UiKit::SetButtonInteractable(paid, false);
        auto taking = _revive->TakeFree();
        // A spot that did not grant the revive leaves the screen open with its buttons as they
        // now stand.
        [](Task<bool> taken, std::function<void(RevivePopupResult)> done, std::function<void()> again) -> Task<> {
            // The task and callbacks come in as parameters because a coroutine copies those into
            // its frame. Captures would live in the temporary lambda, which is gone when the
            // awaited task resumes it.
            if (co_await taken) {
                done(RevivePopupResult::Revive);
            } else {
                // Asks the model again instead of simply enabling both buttons, since either may
                // be unavailable by now.
                again();
            }
        }(std::move(taking), close, refresh).Forget();
    }));
    _screenClicks.push_back(paid.OnClick().Subscribe([this, close, &free, &paid] {
        // When the model refuses the payment, nothing changes and the popup stays open for another
        // choice.
        if (!_revive->TakePaid()) return;
        UiKit::SetButtonInteractable(free, false);
        UiKit::SetButtonInteractable(paid, false);
        close(RevivePopupResult::Revive);
    }));
    // Declining answers Close, which lets the opener tell it from the None that OnDestroy gives.
    _screenClicks.push_back(decline.OnClick().Subscribe([close] { close(RevivePopupResult::Close); }));
    // The local pointer keeps the source alive across this wait, even when OnDestroy has taken the
    // member.
    co_return co_await result->GetTask();
}

}  // namespace landrix
