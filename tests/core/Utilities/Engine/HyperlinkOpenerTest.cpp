/*
 * Taps on a rich text and checks which link HyperlinkOpener reports and which address it passes on
 * to be opened. A tap looks for a link, raises OnLinkClicked with its id and then may hand the id
 * to the application's URL opener; `clicked` and `opened` record the two results separately. An id
 * can thus be reported without being opened, either because AlwaysOpenURL is off or because its
 * scheme is not accepted.
 */
#include "core/Utilities/Engine/HyperlinkOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utilities/Engine/RichTextBuilder.h"
#include "engine/app/Application.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace landrix {
namespace {

// A one-line text at x 100..500, y 100..120 of the screen, ten pixels a character.
class HyperlinkOpenerTest : public testing::UiFixture {
protected:
    Application app;
    std::vector<std::string> opened;
    // Members are initialised in the order they are declared, so the text must precede the opener
    // added to its object, and `clicked` must precede the subscription that writes to it.
    Text& text = MakeText();
    HyperlinkOpener& opener = text.GetGameObject().AddComponent<HyperlinkOpener>();
    std::vector<std::string> clicked;
    Subscription listening =
        opener.OnLinkClicked().Subscribe([this](const std::string& id) { clicked.push_back(id); });

    HyperlinkOpenerTest() {
        // Replaces the launch of an outside program: the address is the last argument of the
        // command, and true reports success.
        app.SetUrlOpener([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }

    Text& MakeText() {
        Text& made = MakeRect("Description", canvas.GetTransform(), Rect(100, 100, 400, 20))
                         .GetGameObject()
                         .AddComponent<Text>();
        made.SetFontSize(20);
        return made;
    }
    static std::string Link(const std::string& id, const std::string& label) {
        return RichTextBuilder::Build(label, {}, RichTextCase::Normal, {}, id);
    }
};

TEST_F(HyperlinkOpenerTest, ATapFindsTheLinkUnderItOrTheFirstWithinFiftyPixels) {
    // "left" covers x 100..110 and "right" x 200..210.
    text.SetText(Link("left", "L") + "........." + Link("right", "R"));
    opener.SetAlwaysOpenURL(false);
    struct Case {
        float x;
        std::vector<std::string> clicked;
    };
    // Taps at 155 and 255 miss by 45 pixels, from 110 or 200 and from 210, which is within the
    // fifty. 400 is 190 pixels past the last link.
    const std::vector<Case> cases = {
        {105, {"left"}},   // on the link
        {155, {"right"}},  // 0° reaches "right" before 180° reaches "left"
        {255, {"right"}},  // only at 180°
        {400, {}},         // nothing within reach
    };
    for (const auto& c : cases) {
        clicked.clear();
        Tap(Vec2(c.x, 110));
        EXPECT_EQ(clicked, c.clicked) << "tap at x " << c.x;
    }
    EXPECT_TRUE(opened.empty()) << "without AlwaysOpenURL nothing is opened";
}

TEST_F(HyperlinkOpenerTest, OnlyWebMailAndStoreAddressesAreOpened) {
    struct Case {
        std::string id;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://example.org/terms", true}, {"http://example.org/privacy", true},
        {"mailto:help@example.org", true},   {"market://details?id=com.landrix.game", true},
        {"javascript:alert(1)", false},      {"file:///etc/passwd", false},
        {"intent://open#Intent;end", false}, {"terms", false},
    };
    // The fixture never sets this flag, so the cases rely on its default being on.
    ASSERT_TRUE(opener.AlwaysOpenURL());
    for (const auto& c : cases) {
        opened.clear();
        clicked.clear();
        // A new capture for each case keeps the count to this tap: one error for a refused
        // address, none for an opened one.
        LogCapture log;
        text.SetText(Link(c.id, "Terms"));
        Tap(Vec2(105, 110));
        EXPECT_EQ(clicked, std::vector<std::string>{c.id}) << "the event is raised either way";
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.id} : std::vector<std::string>{}) << c.id;
        EXPECT_EQ(log.Count(LogType::Error), c.opens ? 0u : 1u) << c.id;
    }
}

}  // namespace
}  // namespace landrix
