/*
 * Builds the framework's own screens in code and registers them as prefabs under fixed keys. A
 * builder here takes a bare root, makes it a full-screen rectangle, adds the panel component
 * through injection, creates the controls and stores them in the panel's fields. The exit, update
 * and settings popups get their frame, fade and animator from KitPopup, and the spinner and the
 * loading screen share one ring, so a change to either helper shows on several screens.
 */
#include "core/Core/UI/Templates/CorePanelTemplates.h"

#include <memory>
#include <string>

#include "core/Core/App/Audio/ICommonSoundPlayer.h"
#include "core/Core/App/ConsentFlow/GdprPanelTemplate.h"
#include "core/Core/App/EnergyMechanic/Popups/RechargeEnergyPopupTemplate.h"
#include "core/Core/App/Hunt/Popups/HuntRewardPopupTemplate.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/Monetization/Mediator/Popups/AdTimerPopupTemplate.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/Network/NoInternetPopupTemplate.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "core/Core/UI/KnownGuids.h"
#include "core/Core/UI/Panel.h"
#include "core/Core/UI/RevivePanel/RevivePopup.h"
#include "core/Core/UI/RevivePanel/RevivePopupTemplate.h"
#include "core/Core/App/Localization/LocalizedText.h"
#include "core/Core/Network/NoInternetPopupTemplate.h"
#include "core/Core/UI/Animation/PanelAnimationPose.h"
#include "core/Core/UI/Animation/PanelAnimatorControllers.h"
#include "core/Core/UI/ExitPopup/ExitPopup.h"
#include "core/Core/UI/UpdateMe/UpdateMePanel.h"
#include "core/Core/UI/Settings/SettingsPopup.h"
#include "core/Core/UI/Controls/SwitchButton.h"
#include "core/Core/UI/Controls/SwitchHandleMotion.h"
#include "core/Core/UI/SystemView/AppSplash.h"
#include "core/Core/UI/SystemView/LoadingPanel.h"
#include "core/Core/UI/Purchases/PurchasePopupTemplates.h"
#include "core/Core/UI/SystemView/SpinnerRotation.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Templates/SplashArt.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace landrix {

namespace {


// The turning ring of the spinner and the loading screen.
void SpinnerRing(Transform& parent, Vec2 position) {
    // The anchor is the parent's centre, so the position counts from there: (0, 0) for the
    // spinner, (0, -360) for the loading screen.
    RectTransform& ring = UiKit::Rect(parent, "Ring", Vec2(0.5f, 0.5f), position, Vec2(180, 180));
    Image& image = ring.GetGameObject().AddComponent<Image>();
    image.SetSprite(UiKitSprites::SpinnerRing());
    image.SetRaycastTarget(false);
    ring.GetGameObject().AddComponent<SpinnerRotation>();
}

// A one-line text of the splash, centred in its rectangle.
Text& Caption(Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize) {
    Text& text = UiKit::Rect(parent, name, anchor, position, size).GetGameObject().AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetColor(UiKitPalette::TextLight);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

// Shows the framework's string-table entry `key` in `text`, in the selected locale.
Text& Localize(Text& text, const std::string& key) {
    // Call this once per text, as each call adds another LocalizedText. The component is given its
    // target before the string, so it has somewhere to write when the string arrives.
    text.GetGameObject().AddComponent<LocalizedText>().SetText(&text);
    text.GetGameObject().GetComponent<LocalizedText>()->SetLocalizedString(LocalizedString("GlobalLocalization", key));
    return text;
}

// A popup of the kit: the dimmed backdrop and the frame, which scales in while the whole popup
// fades in. Returns the frame.
Transform& KitPopup(RectTransform& root, Panel& panel, Vec2 frameSize) {
    // The group sits on the root and not on the frame, so its fade takes in the dimmer as well.
    auto& group = root.GetGameObject().AddComponent<CanvasGroup>();
    UiKit::Dimmer(root);
    Image& frame = UiKit::PopupFrame(root, frameSize);
    auto& animator = root.GetGameObject().AddComponent<Animator>();
    // 0.3 is the show time in seconds, the same as the default of BuildKitPopup.
    animator.SetController(PanelAnimatorControllers::Make("popup", 0.3f));
    frame.GetGameObject().AddComponent<PanelAnimationPose>().Setup(PanelAnimationPose::Kind::Scale,
                                                                   Ref<Animator>(animator), Ref<CanvasGroup>(group));
    // The panel and the frame's pose are given the same animator, which ties the frame's motion to
    // the panel's showing and hiding.
    panel.SetAnimators({PanelAnimator(Ref<Animator>(animator))});
    return frame.GetTransform();
}

void BuildSpinner(GameObject& root) {
    RectTransform& rect = UiKit::FullScreenRoot(root);
    Panel& panel = AddInjectedComponent<Panel>(root);
    // The covering screens use Block where the popups below use Hide: they go away when the code
    // that showed them says so, not on the back button.
    panel.SetHandleBackButtonClick(Panel::BackButtonHandle::Block);
    UiKit::Dimmer(rect);
    SpinnerRing(rect, Vec2(0, 0));
}

void BuildLoading(GameObject& root) {
    // This also makes the root a full-screen rectangle, so there is no separate FullScreenRoot
    // call here.
    DrawLoadingScreen(root);
    // SystemView looks for a LoadingPanel with a dynamic_cast. With a plain Panel the average
    // loading time and the minimum delay would be skipped without an error.
    AddInjectedComponent<LoadingPanel>(root).SetHandleBackButtonClick(Panel::BackButtonHandle::Block);
}

void BuildAppSplash(GameObject& root) {
    RectTransform& rect = UiKit::FullScreenRoot(root);
    // The type matters here too: SystemView waits for the splash's minimum delay only if the panel
    // is an AppSplash.
    AppSplash& splash = AddInjectedComponent<AppSplash>(root);
    splash.SetHandleBackButtonClick(Panel::BackButtonHandle::Block);
    splash.SetBannerRequired(false);
    SplashArt::Draw(rect);
    // The middle of the bottom edge. The y values below count upwards from it: user id 80, version
    // 130, current step 330, bar 420, progress text 500.
    const Vec2 bottom(0.5f, 0.0f);
    splash._isShowLoadingProgress = true;
    splash._slider = &UiKit::ProgressBar(rect, bottom, Vec2(0, 420), Vec2(760, 60));
    splash._loadingProgress = &Caption(rect, "Progress", bottom, Vec2(0, 500), Vec2(760, 70), UiKit::BodySize);
    splash._currentLoadingModule = &Caption(rect, "Step", bottom, Vec2(0, 330), Vec2(900, 70), UiKit::BodySize);
    splash._appVersion = &Caption(rect, "Version", bottom, Vec2(0, 130), Vec2(900, 50), 34.0f);
    splash._userId = &Caption(rect, "UserId", bottom, Vec2(0, 80), Vec2(900, 50), 34.0f);
}

void BuildConsentBackground(GameObject& root) {
    RectTransform& rect = UiKit::FullScreenRoot(root);
    AddInjectedComponent<Panel>(root).SetHandleBackButtonClick(Panel::BackButtonHandle::Block);
    // The sky colour of SplashArt without its ribbon and name, dimmed afterwards, so the backdrop
    // stays in keeping with the splash.
    Image& sky = UiKit::Stretch(rect, "Sky").GetGameObject().AddComponent<Image>();
    sky.SetColor(UiKitPalette::SplashSky);
    UiKit::Dimmer(rect);
}

void BuildExitPopup(GameObject& root) {
    RectTransform& rect = UiKit::FullScreenRoot(root);
    ExitPopup& popup = AddInjectedComponent<ExitPopup>(root);
    popup.SetHandleBackButtonClick(Panel::BackButtonHandle::Hide);
    // The popup component has to exist by now, because KitPopup hands it the animator.
    Transform& frame = KitPopup(rect, popup, Vec2(860, 760));
    // The kit texts are created empty because Localize supplies their content.
    popup._titleText = &Localize(UiKit::Title(frame, ""), "exit_popup_title");
    popup._descriptionText = &Localize(UiKit::Body(frame, "", Vec2(0, 60), Vec2(760, 360)), "exit_popup_description");
    // The two buttons stand 400 apart and are 340 wide, which leaves a gap of 60 between them.
    popup._quitButton = &UiKit::PrimaryButton(frame, "", Vec2(-200, 70), Vec2(340, 150));
    // Localize takes a reference, so the kit button must carry a label even when it is created
    // with an empty caption.
    popup._quitText = &Localize(*UiKit::ButtonLabel(*popup._quitButton), "exit_popup_quit");
    popup._cancelButton = &UiKit::SecondaryButton(frame, "", Vec2(200, 70), Vec2(340, 150));
    popup._cancelText = &Localize(*UiKit::ButtonLabel(*popup._cancelButton), "exit_popup_cancel");
}

void BuildUpdateMe(GameObject& root) {
    RectTransform& rect = UiKit::FullScreenRoot(root);
    UpdateMePanel& panel = AddInjectedComponent<UpdateMePanel>(root);
    panel.SetHandleBackButtonClick(Panel::BackButtonHandle::Hide);
    Transform& frame = KitPopup(rect, panel, Vec2(860, 760));
    // Title and description are not handed to the panel as in the exit popup; Localize alone fills
    // them.
    Localize(UiKit::Title(frame, ""), "update_me_title");
    Localize(UiKit::Body(frame, "", Vec2(0, 60), Vec2(760, 360)), "update_me_description");
    Button& update = UiKit::PrimaryButton(frame, "", Vec2(0, 70), Vec2(480, 150));
    Localize(*UiKit::ButtonLabel(update), "update_me_button");
    // The update button is registered as a close button, so a press ends in
    // UpdateMePanel::HideByCloseButton, which opens the store and quits. Without this line the
    // button would have no action.
    panel.SetCloseButtons({Ref<Button>(update)});
}

// A label of the settings popup, left-aligned in dark ink.
Text& RowLabel(Transform& frame, const std::string& name, Vec2 position) {
    Text& text = UiKit::Rect(frame, name, Vec2(0.5f, 0.5f), position, Vec2(420, 90)).GetGameObject().AddComponent<Text>();
    text.SetFontSize(UiKit::BodySize);
    text.SetColor(UiKitPalette::TextDark);
    text.SetAlignment(TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    return text;
}

// An on/off switch: a dark track, the green on background and the round handle sliding over them.
SwitchButton& Switch(Transform& frame, const std::string& name, Vec2 position) {
    RectTransform& track = UiKit::Rect(frame, name, Vec2(0.5f, 0.5f), position, Vec2(180, 84));
    // This image stays a raycast target while those of the green background and the knob do not,
    // so a tap on any of them goes to the button on the track.
    Image& trackImage = track.GetGameObject().AddComponent<Image>();
    trackImage.SetSprite(UiKitSprites::CounterPill());
    trackImage.SetType(ImageType::Sliced);
    RectTransform& on = UiKit::Stretch(track, "On");
    Image& onImage = on.GetGameObject().AddComponent<Image>();
    onImage.SetSprite(UiKitSprites::PrimaryButton());
    onImage.SetType(ImageType::Sliced);
    onImage.SetRaycastTarget(false);
    // With a centred pivot the handle's outer edge lies 48 + 36 = 84 from the middle of a track
    // whose half width is 90. That leaves a margin of 6, the same as above and below it: (84 - 72)
    // / 2.
    RectTransform& handle = UiKit::Rect(track, "Handle", Vec2(0.5f, 0.5f), Vec2(-48, 0), Vec2(72, 72));
    // The knob gets no sprite here; the switch receives one for each state below.
    Image& knob = handle.GetGameObject().AddComponent<Image>();
    knob.SetRaycastTarget(false);
    SwitchButton& toggle = track.GetGameObject().AddComponent<SwitchButton>();
    toggle._switchButton = &track.GetGameObject().AddComponent<Button>();
    auto controller = std::make_shared<AnimatorController>("switch");
    // The parameter names are read from the switch's own fields, so the controller and the
    // SwitchButton cannot disagree about them. The switch must therefore be created before the
    // controller is filled.
    controller->AddParameter(toggle._isOnParam, AnimatorParameterType::Bool);
    controller->AddParameter(toggle._instant, AnimatorParameterType::Bool);
    // A single state of zero length: the controller is there to carry the two parameters, and
    // SwitchHandleMotion does the moving.
    controller->AddState("switch", 0.0f);
    auto& animator = track.GetGameObject().AddComponent<Animator>();
    animator.SetController(controller);
    toggle._animator = &animator;
    toggle._onSprite = UiKitSprites::SwitchKnob(true);
    toggle._offSprite = UiKitSprites::SwitchKnob(false);
    toggle._handleImage = &knob;
    toggle._onBackground = &on.GetGameObject();
    toggle._handle = &handle;
    // Equal to the position the handle was created at, so an untouched switch stands in its off
    // position. Change both together.
    toggle._handleOffPosition = Vec2(-48, 0);
    toggle._handleOnPosition = Vec2(48, 0);
    // Set up last, when the switch already has its handle, positions, sprites and animator.
    track.GetGameObject().AddComponent<SwitchHandleMotion>().Setup(toggle, animator);
    return toggle;
}

void BuildSettingsPopup(GameObject& root) {
    RectTransform& rect = UiKit::FullScreenRoot(root);
    SettingsPopup& popup = AddInjectedComponent<SettingsPopup>(root);
    popup.SetHandleBackButtonClick(Panel::BackButtonHandle::Hide);
    Transform& frame = KitPopup(rect, popup, Vec2(900, 1360));
    Button& close = UiKit::CloseButton(frame);
    popup.SetCloseButtons({Ref<Button>(close)});
    // The title, the row labels and most button captions are left empty and only handed to the
    // popup. In this builder the copy button's caption alone goes through Localize.
    popup._titleText = &UiKit::Title(frame, "");
    popup._musicText = &RowLabel(frame, "Music", Vec2(-150, 420));
    popup._musicSwitchButton = &Switch(frame, "MusicSwitch", Vec2(250, 420));
    popup._soundText = &RowLabel(frame, "Sound", Vec2(-150, 290));
    popup._soundSwitchButton = &Switch(frame, "SoundSwitch", Vec2(250, 290));
    popup._vibrationText = &RowLabel(frame, "Vibration", Vec2(-150, 160));
    popup._vibrationSwitchButton = &Switch(frame, "VibrationSwitch", Vec2(250, 160));
    const Vec2 middle(0.5f, 0.5f);
    // The position given here does not last: the lines below move the anchors and the pivot to the
    // frame's centre, so that the button is placed from there like the row labels and not from the
    // kit's own button anchor.
    popup._contactusButton = &UiKit::SecondaryButton(frame, "", Vec2(0, 0), Vec2(620, 130));
    popup._contactusButton->GetComponent<RectTransform>()->SetAnchorMin(middle);
    popup._contactusButton->GetComponent<RectTransform>()->SetAnchorMax(middle);
    popup._contactusButton->GetComponent<RectTransform>()->SetPivot(middle);
    // Set again after the anchors and the pivot, because those decide what an anchored position is
    // measured from.
    popup._contactusButton->GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(0, 0));
    popup._supportText = UiKit::ButtonLabel(*popup._contactusButton);
    popup._privacyPolicyButton = &UiKit::SecondaryButton(frame, "", Vec2(-170, 460), Vec2(320, 120));
    popup._privacyText = UiKit::ButtonLabel(*popup._privacyPolicyButton);
    popup._termsOfUseButton = &UiKit::SecondaryButton(frame, "", Vec2(170, 460), Vec2(320, 120));
    popup._termsText = UiKit::ButtonLabel(*popup._termsOfUseButton);
    // Runs after all three labels have been assigned, since it reads them from the popup's fields.
    for (Text* label : {popup._supportText, popup._privacyText, popup._termsText}) label->SetFontSize(UiKit::BodySize);
    popup._idText = &RowLabel(frame, "Id", Vec2(-110, -430));
    // Widens the label from RowLabel's 420 to 500 to give the user id more room.
    popup._idText->GetComponent<RectTransform>()->SetSizeDelta(Vec2(500, 90));
    // This y of 220 and the id label's -430 have different origins: the label counts from the
    // frame's centre, the button from the anchor the kit gives it. Moving the row means changing
    // both.
    popup._copyUserIdButton = &UiKit::PrimaryButton(frame, "", Vec2(250, 220), Vec2(220, 110));
    Localize(*UiKit::ButtonLabel(*popup._copyUserIdButton), "settings_popup_copy");
    popup._versionText = &UiKit::Body(frame, "", Vec2(0, -600), Vec2(760, 70));
    popup._versionText->SetFontSize(34.0f);
}

void Add(AssetCatalog& catalog, const std::string& key, Prefab::Factory build) {
    // Key and builder are captured by copy because the catalog keeps the function after this call
    // has returned. Each run of it makes a new Prefab.
    catalog.Register<Prefab>(key, [key, build] { return std::make_shared<Prefab>(key, build); });
}

}  // namespace

void DrawLoadingScreen(GameObject& root) {
    RectTransform& rect = UiKit::FullScreenRoot(root);
    SplashArt::Draw(rect);
    // The ring goes 360 below the centre, clear of the logo that SplashArt puts 260 above it.
    SpinnerRing(rect, Vec2(0, -360));
}

// Builders are passed as functions and not called here, so registering creates no objects. A new
// screen needs its own key and a line in this list.
void RegisterCorePanelTemplates(AssetCatalog& catalog) {
    Add(catalog, KnownGuids::SPIN, BuildSpinner);
    Add(catalog, KnownGuids::LOADING, BuildLoading);
    Add(catalog, KnownGuids::APP_SPLASH, BuildAppSplash);
    Add(catalog, KnownGuids::CONSENT_BACKGROUND, BuildConsentBackground);
    Add(catalog, KnownGuids::EXIT_POPUP, BuildExitPopup);
    Add(catalog, KnownGuids::UPDATE_ME, BuildUpdateMe);
    Add(catalog, KnownGuids::NO_INTERNET, BuildNoInternetPopup);
    Add(catalog, KnownGuids::SETTINGS_POPUP, BuildSettingsPopup);
    Add(catalog, KnownGuids::PURCHASE_RESULT, BuildPurchaseResultPopup);
    Add(catalog, KnownGuids::PURCHASE_FAILED, BuildPurchaseFailedPopup);
    Add(catalog, KnownGuids::PURCHASE_RESTORED, BuildRestoreCompletedPopup);
    Add(catalog, KnownGuids::PURCHASE_NOTHING_TO_RESTORE, BuildNothingToRestorePopup);
    // BuildRevivePopup is a template, so the popup type has to be named to get a function that can
    // be passed on.
    Add(catalog, KnownGuids::REVIVE, BuildRevivePopup<RevivePopup>);
    Add(catalog, KnownGuids::ADS_TIMER_POPUP, BuildAdTimerPopup);
    Add(catalog, KnownGuids::ENERGY_RECHARGE, BuildRechargeEnergyPopup);
    Add(catalog, KnownGuids::HUNT_REWARD_POPUP, BuildHuntRewardPopup);
    // The consent panel registers itself through its own function, so its key does not appear in
    // this list.
    RegisterGdprPanelTemplate(catalog);
}

}  // namespace landrix
