/*
 * Exercises the settings popup against a profile, user info and links that the tests control. The
 * fixture assembles the popup from bare components instead of a template, and replaces the outside
 * world: build data comes from a fixed string and opened addresses land in a list. Most tests
 * follow one path: UseId, MakePopup, Open, clicks, then checks on the profile, the texts or the
 * recorded calls. Profile values and links are set before a popup is made, since it takes its
 * starting state from them.
 */
#include "core/Core/UI/Settings/SettingsPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../PanelTestSupport.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/UI/Controls/SwitchButton.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// Counts the requests and returns a finished task, so a caller awaiting Contact has nothing left
// to wait for.
class RecordingContact final : public IContactUs {
public:
    Task<> Contact() override {
        ++calls;
        return Tasks::CompletedTask();
    }
    int calls = 0;
};

// Calls the button's handler directly, without pointer position or raycasting. No frame passes, so
// the tests can check a click's effect on the next line.
void Click(Button& button) {
    PointerEventData data;
    button.OnPointerClick(data);
}

class SettingsPopupTest : public testing::PanelFixture {
protected:
    SettingsPopupTest() {
        // The source is set through a static function and outlives the fixture unless it is reset,
        // which the destructor does. Version 1.4.2 and code 57 are what the version text later
        // shows as "1.4.2(57)".
        BuildInfo::SetResourceSource([](std::string_view) -> std::optional<std::string> {
            return R"({"VERSION": "1.4.2", "VERSION_CODE": 57, "BUILD_TYPE": "Release", "ENVIRONMENT": "Release"})";
        });
        // Keeps the last argument, which is the address, and reports success, so no browser is
        // started.
        application.SetUrlOpener([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    ~SettingsPopupTest() override { BuildInfo::SetResourceSource(nullptr); }

    // The id goes into the profile first because the user info is constructed over that profile
    // and then loaded. Calling this again with another id repeats the whole sequence, so one test
    // can go through several ids.
    void UseId(const std::string& id) {
        profile.ServerUserId = id;
        user.Construct(&profile);
        user.CollectDependencies({});
        user.Load().Forget();
    }

    SwitchButton& MakeSwitch(GameObject& parent, const std::string& name) {
        auto& object = GameObject::Create(name, &parent.GetTransform());
        SwitchButton& toggle = object.AddComponent<SwitchButton>();
        toggle._switchButton = &object.AddComponent<Button>();
        auto controller = std::make_shared<AnimatorController>(name);
        // The parameters are declared under the names that the switch itself holds, so what it
        // writes is what the tests read back with GetBool.
        controller->AddParameter(toggle._isOnParam, AnimatorParameterType::Bool);
        controller->AddParameter(toggle._instant, AnimatorParameterType::Bool);
        // One state of zero length and no transitions: the tests look at the parameters the switch
        // sets, not at any motion.
        controller->AddState("idle", 0.0f);
        toggle._animator = &object.AddComponent<Animator>();
        toggle._animator->SetController(controller);
        toggle._onBackground = &GameObject::Create(name + ".on", &object.GetTransform());
        return toggle;
    }
    Text* MakeText(GameObject& parent) { return &GameObject::Create("Text", &parent.GetTransform()).AddComponent<Text>(); }
    Button* MakeButton(GameObject& parent, const std::string& name) {
        return &GameObject::Create(name, &parent.GetTransform()).AddComponent<Button>();
    }

    // A null contact stands for a game without support. The popup's fields are filled in after
    // Construct, so it must not be opened before this function returns.
    SettingsPopup& MakePopup(IContactUs* contact) {
        auto& object = GameObject::Create("Settings");
        SettingsPopup& popup = object.AddComponent<SettingsPopup>();
        popup.Construct(localizer, nullptr, navigation, profile, social, user, contact);
        popup._musicSwitchButton = &MakeSwitch(object, "Music");
        popup._soundSwitchButton = &MakeSwitch(object, "Sound");
        popup._vibrationSwitchButton = &MakeSwitch(object, "Vibration");
        popup._termsOfUseButton = MakeButton(object, "Terms");
        popup._privacyPolicyButton = MakeButton(object, "Privacy");
        popup._copyUserIdButton = MakeButton(object, "Copy");
        popup._contactusButton = MakeButton(object, "Contact");
        // The list holds the addresses of the pointer fields, which lets the loop assign a
        // separate Text to each. A text added to the popup has to be listed here too, or its field
        // stays unassigned.
        for (Text** text : {&popup._titleText, &popup._soundText, &popup._musicText, &popup._vibrationText,
                            &popup._supportText, &popup._privacyText, &popup._termsText, &popup._idText,
                            &popup._versionText})
            *text = MakeText(object);
        return popup;
    }
    // The show task is dropped because these tests don't look at the popup's result. One frame is
    // enough for the switches and texts to be set.
    void Open(SettingsPopup& popup) {
        popup.ShowAsync().Forget();
        loop.Frame();
    }
    void Close(SettingsPopup& popup) {
        popup.HideWithResult(PopupResult::Close);
        loop.Frame();
    }

    // Declared before the application, which is built from its path, and therefore destroyed after
    // it.
    testing::TempDir dir;
    Application application{{.DataDirectory = dir.Path()}};
    CommonProfile profile;
    SocialConfig social;
    UserInfo user;
    std::vector<std::string> opened;
};

TEST_F(SettingsPopupTest, SwitchesStartFromTheProfileAndClicksWriteItsStates) {
    struct Case {
        AudioState music;
        VibrationState vibration;
        bool musicOn;
        bool vibrationOn;
        AudioState musicAfterClick;
        VibrationState vibrationAfterClick;
    };
    // TemporaryMuted looks like off, and a click on it gives Enabled, just as for Muted. Sounds
    // get the same starting value as the music, so one column serves both.
    const Case cases[] = {
        {AudioState::Enabled, VibrationState::Enabled, true, true, AudioState::Muted, VibrationState::Disabled},
        {AudioState::Muted, VibrationState::Disabled, false, false, AudioState::Enabled, VibrationState::Enabled},
        {AudioState::TemporaryMuted, VibrationState::Enabled, false, true, AudioState::Enabled, VibrationState::Disabled},
    };
    UseId("player");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.music));
        profile.Music.SetValue(c.music);
        profile.Sounds.SetValue(c.music);
        profile.Vibration.SetValue(c.vibration);
        SettingsPopup& popup = MakePopup(nullptr);
        Open(popup);
        EXPECT_EQ(popup._musicSwitchButton->IsOn(), c.musicOn);
        EXPECT_EQ(popup._soundSwitchButton->IsOn(), c.musicOn);
        EXPECT_EQ(popup._vibrationSwitchButton->IsOn(), c.vibrationOn);
        EXPECT_EQ(popup._musicSwitchButton->_onBackground->ActiveSelf(), c.musicOn);
        Click(*popup._musicSwitchButton->_switchButton);
        Click(*popup._soundSwitchButton->_switchButton);
        Click(*popup._vibrationSwitchButton->_switchButton);
        EXPECT_EQ(profile.Music.Value(), c.musicAfterClick);
        EXPECT_EQ(profile.Sounds.Value(), c.musicAfterClick);
        EXPECT_EQ(profile.Vibration.Value(), c.vibrationAfterClick);
        // A second click returns the switch to where it started. From Enabled it goes to Muted and
        // back to Enabled; from TemporaryMuted it goes to Enabled and then to Muted, not to the
        // temporary state.
        Click(*popup._musicSwitchButton->_switchButton);
        EXPECT_EQ(profile.Music.Value(), c.musicOn ? AudioState::Enabled : AudioState::Muted)
            << "switching back never writes TemporaryMuted";
        Close(popup);
    }
}

TEST_F(SettingsPopupTest, TheTextsShowTheVersionAndTheIdCutAfterTenCharacters) {
    // The two ids sit on either side of the limit: ten characters are shown whole, while the
    // eleventh is replaced by three dots. The key followed by arguments in parentheses is how the
    // test's localizer renders a text.
    const std::pair<std::string, std::string> ids[] = {
        {"0123456789", "settings_popup_id(0123456789)"},
        {"0123456789A", "settings_popup_id(0123456789...)"},
    };
    for (const auto& [id, shown] : ids) {
        UseId(id);
        SettingsPopup& popup = MakePopup(nullptr);
        Open(popup);
        EXPECT_EQ(popup._idText->GetText(), shown);
        EXPECT_EQ(popup._versionText->GetText(), "settings_popup_version(1.4.2(57))");
        EXPECT_EQ(popup._titleText->GetText(), "settings_popup_title");
        Click(*popup._copyUserIdButton);
        EXPECT_EQ(application.ClipboardText(), id) << "the clipboard gets the whole id";
        Close(popup);
    }
}

TEST_F(SettingsPopupTest, ReopeningLeavesOneHandlerPerSwitch) {
    UseId("player");
    SettingsPopup& popup = MakePopup(nullptr);
    // Two full rounds give a handler that isn't removed on closing the chance to pile up before
    // the third opening.
    for (int showing = 0; showing < 2; ++showing) {
        Open(popup);
        Close(popup);
    }
    Open(popup);
    ASSERT_TRUE(popup._musicSwitchButton->IsOn());
    // With a leftover handler a single click would toggle twice, on to off and back to on, and the
    // switch would still read as on.
    Click(*popup._musicSwitchButton->_switchButton);
    EXPECT_FALSE(popup._musicSwitchButton->IsOn()) << "one click, one toggle";
    EXPECT_EQ(profile.Music.Value(), AudioState::Muted);
}

TEST_F(SettingsPopupTest, AClickEmitsTheNewStateBeforeTheAnimatorIsAskedToMove) {
    UseId("player");
    SettingsPopup& popup = MakePopup(nullptr);
    Open(popup);
    SwitchButton& music = *popup._musicSwitchButton;
    EXPECT_TRUE(music._animator->GetBool(music._instant)) << "the first placement jumps";
    std::vector<std::string> seen;
    // The subscriber reads the animator's parameter while the click is being emitted. "off,
    // animator on" thus means that the new state was announced while the animator still held the
    // old one.
    auto watch = music.RxClicked().Subscribe([&](bool on) {
        seen.push_back(std::string(on ? "on" : "off") + ", animator " + (music._animator->GetBool(music._isOnParam) ? "on" : "off"));
    });
    Click(*music._switchButton);
    EXPECT_EQ(seen, std::vector<std::string>{"off, animator on"});
    // After the click has been handled the animator has caught up, and the instant flag set at
    // opening is cleared.
    EXPECT_FALSE(music._animator->GetBool(music._isOnParam));
    EXPECT_FALSE(music._animator->GetBool(music._instant)) << "a click animates";
}

TEST_F(SettingsPopupTest, LinksOpenOnlyAsHttpsAddressesAndContactGoesToTheSupportWhenThereIsOne) {
    UseId("player");
    RecordingContact contact;
    {
        SettingsPopup& popup = MakePopup(&contact);
        Open(popup);
        Click(*popup._termsOfUseButton);
        Click(*popup._privacyPolicyButton);
        Click(*popup._contactusButton);
        // The list also fixes the order of the clicks and shows that contacting support opens no
        // address of its own.
        EXPECT_EQ(opened, (std::vector<std::string>{social.TermsOfUseLink, social.PrivacyPolicyLink}));
        EXPECT_EQ(contact.calls, 1);
        Close(popup);
    }
    // Emptied so that the checks below see only what the rejected links would open.
    opened.clear();
    // No address, plain http, another scheme, and the right scheme with nothing after it. The last
    // shows that testing for the https prefix alone isn't enough.
    for (const char* link : {"", "http://landrix.example/terms/", "market://details?id=x", "https://"}) {
        SCOPED_TRACE(link);
        social.TermsOfUseLink = link;
        SettingsPopup& popup = MakePopup(nullptr);
        Open(popup);
        Click(*popup._termsOfUseButton);
        Click(*popup._contactusButton);  // no support bound: nothing happens
        EXPECT_TRUE(opened.empty());
        Close(popup);
    }
}

}  // namespace
}  // namespace landrix
