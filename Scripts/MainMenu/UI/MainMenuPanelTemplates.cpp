/*
 * Builds the menu's panels in code and offers them to the asset catalog as prefabs. Register ties
 * each key to a build function, which creates the object tree under the given root and then points
 * the panel component's fields at the widgets it made. The screen's labels are translated by a
 * LocalizedText component, while the popup's texts start empty because LevelStartPopup writes them
 * at each showing. ItemSlotTemplate is shared by the popup's goal and reward rows.
 */
#include "Scripts/MainMenu/UI/MainMenuPanelTemplates.h"

#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreGame/Configs/ResourcesViewsConfig.h"
#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"
#include "Scripts/MainMenu/UI/ItemSlot.h"
#include "Scripts/MainMenu/UI/LevelStartPopup.h"
#include "Scripts/Tutorial/UI/TutorialObject.h"
#include "Scripts/MainMenu/UI/MainMenuScreen.h"
#include "Scripts/MainMenu/UI/Navigation/MapNavigationTab.h"
#include "Scripts/MainMenu/UI/Navigation/NavigationView.h"
#include "core/Core/App/Localization/LocalizedText.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/UI/Popups/Popup.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "core/Core/UI/Templates/KitPopupTemplate.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace landrix::MainMenuPanelTemplates {
namespace {

// Makes a centred text that takes no raycasts, so a tap on the words reaches the button or panel
// beneath them.
Text& Label(Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
            Color color) {
    Text& text = UiKit::Rect(parent, name, anchor, position, size).GetGameObject().AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

// Hands the text over to a LocalizedText component on the same object, which suits labels with a
// fixed key. A label that needs arguments, such as the level number, is set by its panel instead.
void Localize(Text& text, const char* key) {
    auto& localized = text.GetGameObject().AddComponent<LocalizedText>();
    localized.SetText(&text);
    localized.SetLocalizedString(LocalizedString("GlobalLocalization", key));
}


// A row that centres the slots spawned into it.
RectTransform& SlotRow(Transform& frame, const std::string& name, Vec2 position) {
    // Anchored to the middle of the frame's top edge, so a negative y moves the row down. Three
    // slots 220 wide with two gaps of 24 take 708 of the 800; a fourth would need 952 and overflow
    // the row.
    RectTransform& row = UiKit::Rect(frame, name, Vec2(0.5f, 1.0f), position, Vec2(800, 110));
    auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(24);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return row;
}

void BuildMainMenuScreen(GameObject& root) {
    RectTransform& rect = UiKit::FullScreenRoot(root);
    MainMenuScreen& screen = AddInjectedComponent<MainMenuScreen>(root);

    // The header: the island's name and the settings button.
    RectTransform& header = UiKit::Rect(rect, "Header", Vec2(0.5f, 1.0f), Vec2(0, -30), Vec2(1040, 130));
    // Sits 40 left of the header's middle and so covers 170 to 790 of its 1040 width, clear of the
    // settings button at the right end.
    RectTransform& ribbon = UiKit::Rect(header, "Ribbon", Vec2(0.5f, 0.5f), Vec2(-40, 0), Vec2(620, 120));
    auto& ribbonImage = ribbon.GetGameObject().AddComponent<Image>();
    ribbonImage.SetSprite(UiKitSprites::TitleRibbon());
    ribbonImage.SetType(ImageType::Sliced);
    ribbonImage.SetRaycastTarget(false);
    Localize(Label(ribbon, "Title", Vec2(0.5f, 0.5f), Vec2(0, 4), Vec2(600, 110), UiKit::TitleSize,
                   UiKitPalette::TextLight),
             "menu.header");
    RectTransform& settingsSlot = UiKit::Rect(header, "SettingsSlot", Vec2(1.0f, 0.5f), Vec2(-10, 0), Vec2(120, 120));
    // The label is a single character, the sign with three stacked bars, which serves as the
    // button's icon.
    Button& settings = UiKit::SecondaryButton(settingsSlot, "\u2261", Vec2(0, 0), Vec2(120, 120));
    settings.GetGameObject().SetName("SettingsButton");
    screen._header = &header.GetGameObject();
    screen._settingsButton = &settings;

    // The tab bar along the bottom, with the map's tab.
    RectTransform& bar = UiKit::Rect(rect, "TabBar", Vec2(0.5f, 0.0f), Vec2(0, 30), Vec2(1040, 170));
    auto& barImage = bar.GetGameObject().AddComponent<Image>();
    barImage.SetSprite(UiKitSprites::CounterPill());
    barImage.SetType(ImageType::Sliced);
    // The layout group places the tab buttons, so their own positions do not matter. With forced
    // expansion off, a lone button is not stretched across the bar.
    auto& layout = bar.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& group = bar.GetGameObject().AddComponent<ToggleGroup>();

    // The image, the toggle and MapNavigationButton share this one object, so the whole 360 by 140
    // area acts as the tab's button.
    RectTransform& mapButton = UiKit::Rect(bar, "MapTabButton", Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(360, 140));
    auto& mapImage = mapButton.GetGameObject().AddComponent<Image>();
    mapImage.SetSprite(UiKitSprites::PrimaryButton());
    mapImage.SetType(ImageType::Sliced);
    auto& toggle = mapButton.GetGameObject().AddComponent<Toggle>();
    Localize(Label(mapButton, "Label", Vec2(0.5f, 0.5f), Vec2(0, 4), Vec2(340, 120), UiKit::ButtonLabelSize,
                   UiKitPalette::TextLight),
             "menu.tab_map");
    auto& button = mapButton.GetGameObject().AddComponent<MapNavigationButton>();
    button._toggleButton = &toggle;
    // The map tab's content is the island behind the screen: an empty, see-through object.
    auto& tab = UiKit::Stretch(rect, "MapTab").GetGameObject().AddComponent<MapNavigationTab>();

    auto& navigation = bar.GetGameObject().AddComponent<NavigationView>();
    // The view receives both the group and the pairs that link a button to its tab. A further tab
    // needs its own ToggleTabPair here besides its button and content object.
    navigation._toggleGroup = &group;
    navigation._toggleTabPairs = {ToggleTabPair{&tab, &button}};
    screen._navigationView = &navigation;
}

// Builds the popup's frame and widgets but no level data. Slots appear in the two rows only when
// LevelStartPopup spawns them there.
void BuildLevelStartPopup(GameObject& root) {
    Image* frameImage = nullptr;
    LevelStartPopup& popup = BuildKitPopup<LevelStartPopup>(root, "LevelStartPopup", Vec2(900, 1000), frameImage);
    // BuildKitPopup fills in frameImage, so the frame can be used only after that call. The
    // widgets below hang under it.
    Transform& frame = frameImage->GetTransform();
    popup._levelTitle = &UiKit::Title(frame, "");
    // Heights are measured down from the frame's top edge. The rewards block repeats the goals
    // block 250 lower: titles at -170 and -420, rows at -260 and -510.
    popup._goalsTitle = &Label(frame, "GoalsTitle", Vec2(0.5f, 1.0f), Vec2(0, -170), Vec2(760, 70), UiKit::BodySize,
                               UiKitPalette::TextDark);
    popup._goalsItemsContainer = &SlotRow(frame, "Goals", Vec2(0, -260)).GetTransform();
    popup._rewardsTitle = &Label(frame, "RewardsTitle", Vec2(0.5f, 1.0f), Vec2(0, -420), Vec2(760, 70),
                                 UiKit::BodySize, UiKitPalette::TextDark);
    popup._rewardItemsContainer = &SlotRow(frame, "Rewards", Vec2(0, -510)).GetTransform();
    Button& play = UiKit::PrimaryButton(frame, "", Vec2(0, 110));
    play.GetGameObject().SetName("PlayButton");
    popup._playButton = &play;
    auto& tutorialPlay = AddInjectedComponent<TutorialHighlightableButtonObject>(play.GetGameObject());
    // Uses the popup's public constant, so code that looks for the play button by that id and this
    // template cannot drift apart.
    tutorialPlay._tutorialObjectId = LevelStartPopup::PlayButtonTutorialId;
    tutorialPlay._button = &play;
    popup._playButtonText = UiKit::ButtonLabel(play);
    Button& close = UiKit::CloseButton(frame);
    // Neither the close button nor the back button goes through OnPlayClicked, so leaving by them
    // gives the default result, Close.
    popup.SetCloseButtons({Ref<Button>(close)});
    popup.SetHandleBackButtonClick(Panel::BackButtonHandle::Hide);
    // Both calls return the same Prefab object, so goal and reward slots are instances of one
    // template.
    popup._goalItemTemplate = ItemSlotTemplate();
    popup._rewardItemTemplate = ItemSlotTemplate();
}

}  // namespace

std::shared_ptr<const Prefab> ItemSlotTemplate() {
    // Made at the first call and kept for the program's life. Every caller gets the same pointer,
    // which lets code that tells prefabs apart by identity see a single template.
    static const auto slot = std::make_shared<const Prefab>("ItemSlot", [](GameObject& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta(Vec2(220, 100));
        auto& item = root.AddComponent<ItemSlot>();
        Text& counter = UiKit::Counter(rect, nullptr, "", Vec2(0.5f, 0.5f), Vec2(16, 0), Vec2(200, 90));
        item._counter = &counter;
        // Counter returns only its text, so the icon is reached through the text's parent, as that
        // parent's first child. This depends on the order in which UiKit::Counter creates its
        // children; if another object came first, the slot would lose its icon or take the wrong
        // image.
        item._icon = counter.GetTransform().Parent()->GetChild(0).GetGameObject().GetComponent<Image>();
    });
    return slot;
}

void Register(AssetCatalog& catalog) {
    // An entry already under the key is kept, so calling Register again changes nothing and a
    // panel registered earlier takes precedence. The catalog receives a function that makes the
    // prefab, not a finished prefab.
    if (!catalog.Contains(MainMenuScreenKey)) {
        catalog.Register<Prefab>(MainMenuScreenKey,
                                 [] { return std::make_shared<Prefab>(MainMenuScreenKey, BuildMainMenuScreen); });
    }
    if (!catalog.Contains(LevelStartPopupKey)) {
        catalog.Register<Prefab>(LevelStartPopupKey,
                                 [] { return std::make_shared<Prefab>(LevelStartPopupKey, BuildLevelStartPopup); });
    }
}

}  // namespace landrix::MainMenuPanelTemplates
