/*
 * Feeds hand-made SDL events to the translator and checks the input events that come out. Small
 * builders fill just the fields a test needs, and Translate sends a whole sequence through one
 * translator, because held fingers, the Ctrl key and a drag in progress are remembered from one
 * event to the next. Positions go in as window units or fractions from the top-left and come out
 * as drawable pixels from the bottom-left. Events the game has no use for must add nothing, so the
 * tests check the output count before indexing.
 */
#include "engine/platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <vector>

namespace landrix {
namespace {

using Kind = InputEvent::Kind;

// A 540 x 960 window on a screen with two pixels to a window unit.
const WindowMetrics HighDpi{540, 960, 1080, 1920};

// The defaults describe a left click of a real mouse. Passing SDL_TOUCH_MOUSEID as which makes it
// an event that SDL derived from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives touch positions as fractions of the window, so x and y run from 0 to 1, unlike the
// mouse builders, which take window units.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// Results are appended to one vector in event order. An event may give none, one or two entries,
// so the output index need not match the event index.
std::vector<InputEvent> Translate(SdlEventTranslator& translator, std::initializer_list<SDL_Event> events) {
    std::vector<InputEvent> out;
    for (const auto& event : events) translator.Translate(event, HighDpi, out);
    return out;
}

TEST(SdlEventTranslator, TheMouseIsFingerZeroInDrawablePixelsFromTheBottomLeft) {
    SdlEventTranslator translator;
    const auto out = Translate(translator, {MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), MouseButton(SDL_MOUSEBUTTONUP, 270, 959)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, Kind::PointerDown);
    EXPECT_EQ(out[0].fingerId, 0);
    EXPECT_EQ(out[0].position, Vec2(0, 1919)) << "the top row is the highest";
    EXPECT_EQ(out[1].kind, Kind::PointerUp);
    // Window units are doubled to pixels and y is flipped from the last row: x = 270 x 2 = 540 and
    // y = 1919 - 959 x 2 = 1.
    EXPECT_EQ(out[1].position, Vec2(540, 1));
    // Converting back undoes the flip but not the scaling: 1919 - 1 = 1918 is still in pixels, not
    // the 959 window units that went in.
    EXPECT_EQ(SdlEventTranslator::ToTopLeft(out[1].position, HighDpi), Vec2(540, 1918));
}

// SDL can report a touch a second time as a mouse event. Letting both through would give two
// pointers for one finger.
TEST(SdlEventTranslator, MouseEventsMadeUpFromTouchesAndOtherButtonsAreSkipped) {
    SdlEventTranslator translator;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    const auto out = Translate(translator, {MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), motion,
                                            MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(out.empty());
}

TEST(SdlEventTranslator, TouchesTakeTheLowestFreeFingerFromOneWhileTheyAreDown) {
    SdlEventTranslator translator;
    // Finger 900 takes id 1 and finger 77 takes id 2. Lifting 900 frees id 1, which finger 5 then
    // gets, while 77 keeps id 2 throughout. Finger 1234 has no down event, so its motion is
    // dropped.
    const auto out = Translate(translator, {Finger(SDL_FINGERDOWN, 900, 0.0f, 0.0f), Finger(SDL_FINGERDOWN, 77, 1.0f, 1.0f),
                                            Finger(SDL_FINGERUP, 900, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
                                            Finger(SDL_FINGERMOTION, 77, 1.0f, 0.0f), Finger(SDL_FINGERMOTION, 1234, 0.1f, 0.1f)});
    ASSERT_EQ(out.size(), 5u) << "a finger SDL never put down moves nothing";
    EXPECT_EQ(out[0].fingerId, 1);
    EXPECT_EQ(out[0].position, Vec2(0, 1919));
    EXPECT_EQ(out[1].fingerId, 2);
    // The far edge, 1.0, gives the last pixel column, 1079, since 1080 would already be outside
    // the drawable area.
    EXPECT_EQ(out[1].position, Vec2(1079, 0));
    EXPECT_EQ(out[2].kind, Kind::PointerUp);
    EXPECT_EQ(out[3].fingerId, 1) << "the lifted finger's id is free again";
    EXPECT_EQ(out[4].fingerId, 2);
    EXPECT_EQ(out[4].kind, Kind::PointerMove);
}

TEST(SdlEventTranslator, EscapeAndTheDeviceBackKeyAreTheBackKey) {
    SdlEventTranslator translator;
    // Six events give four results: the repeat of Escape and the letter are dropped, and the
    // device's back key arrives as the third result, reported as Escape.
    const auto out = Translate(translator, {Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE, 1),
                                            Key(SDL_KEYUP, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_AC_BACK),
                                            Key(SDL_KEYDOWN, SDLK_a), Key(SDL_KEYDOWN, SDLK_F8)});
    ASSERT_EQ(out.size(), 4u) << "key repeats and keys the game does not read give nothing";
    EXPECT_EQ(out[0].kind, Kind::KeyDown);
    EXPECT_EQ(out[1].kind, Kind::KeyUp);
    EXPECT_EQ(out[2].key, KeyCode::Escape);
    EXPECT_EQ(out[3].key, KeyCode::F8);
}

SDL_Event Motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Wheel(float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // Only the precise fields are set. The whole-number ones stay zero, so the translator has to
    // read these, which can also hold parts of a notch.
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    event.wheel.direction = direction;
    return event;
}

TEST(SdlEventTranslator, TheWheelIsAScrollInNotchesWhateverTheSystemsDirection) {
    SdlEventTranslator translator;
    const auto out = Translate(translator, {Wheel(0, 1), Wheel(0.5f, -2, SDL_MOUSEWHEEL_FLIPPED)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, Kind::Scroll);
    EXPECT_EQ(out[0].scroll, Vec2(0, 1));
    // For a flipped wheel SDL reports both axes with the opposite sign, so both are negated: (0.5,
    // -2) becomes (-0.5, 2).
    EXPECT_EQ(out[1].scroll, Vec2(-0.5f, 2));
}

TEST(SdlEventTranslator, ACtrlDragBringsASecondFingerMirroredThroughThePressPoint) {
    SdlEventTranslator translator;
    // Ctrl matters when the button goes down: letting it go in mid-drag does not end the second
    // finger. Both fingers lift with the button, and the motion after that moves finger 0 alone.
    const int m = SdlEventTranslator::MirroredFingerId;
    // Press at (270, 480) window units: (540, 959) pixels from the bottom-left.
    const auto out = Translate(translator, {Key(SDL_KEYDOWN, SDLK_LCTRL), MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480),
                                            Motion(320, 480), Key(SDL_KEYUP, SDLK_LCTRL), Motion(370, 430),
                                            MouseButton(SDL_MOUSEBUTTONUP, 370, 430), Motion(300, 300)});
    struct Seen {
        Kind kind;
        int finger;
        Vec2 position;
    };
    // The mirrored finger is at twice the press point minus the pointer. For the pointer at (740,
    // 1059) that is (1080 - 740, 1918 - 1059) = (340, 859). At the press itself both fingers are
    // at the same point.
    const Seen expected[] = {
        {Kind::PointerDown, 0, {540, 959}},   {Kind::PointerDown, m, {540, 959}},
        {Kind::PointerMove, 0, {640, 959}},   {Kind::PointerMove, m, {440, 959}},
        {Kind::PointerMove, 0, {740, 1059}},  {Kind::PointerMove, m, {340, 859}},
        {Kind::PointerUp, 0, {740, 1059}},    {Kind::PointerUp, m, {340, 859}},
        {Kind::PointerMove, 0, {600, 1319}},
    };
    // Has to stop the test on a mismatch, because the loop below indexes expected by the size of
    // out.
    ASSERT_EQ(out.size(), std::size(expected)) << "the Ctrl keys themselves give nothing";
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].kind, expected[i].kind) << i;
        EXPECT_EQ(out[i].fingerId, expected[i].finger) << i;
        EXPECT_EQ(out[i].position, expected[i].position) << i;
    }
}

TEST(SdlEventTranslator, APressWithoutCtrlIsOneFinger) {
    SdlEventTranslator translator;
    // Ctrl is pressed and released before the click, so no trace of it may be left when the button
    // goes down.
    const auto out = Translate(translator, {Key(SDL_KEYDOWN, SDLK_RCTRL), Key(SDL_KEYUP, SDLK_RCTRL),
                                            MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), Motion(20, 10)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].fingerId, 0);
    EXPECT_EQ(out[1].fingerId, 0);
}

}  // namespace
}  // namespace landrix
