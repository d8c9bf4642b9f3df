#include "engine/platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <vector>

namespace landrix {
namespace {

using Kind = InputEvent::Kind;

// A 540 x 960 window on a screen with two pixels to a window unit.
const WindowMetrics HighDpi{540, 960, 1080, 1920};

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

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
    EXPECT_EQ(out[1].position, Vec2(540, 1));
    EXPECT_EQ(SdlEventTranslator::ToTopLeft(out[1].position, HighDpi), Vec2(540, 1918));
}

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
    const auto out = Translate(translator, {Finger(SDL_FINGERDOWN, 900, 0.0f, 0.0f), Finger(SDL_FINGERDOWN, 77, 1.0f, 1.0f),
                                            Finger(SDL_FINGERUP, 900, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
                                            Finger(SDL_FINGERMOTION, 77, 1.0f, 0.0f), Finger(SDL_FINGERMOTION, 1234, 0.1f, 0.1f)});
    ASSERT_EQ(out.size(), 5u) << "a finger SDL never put down moves nothing";
    EXPECT_EQ(out[0].fingerId, 1);
    EXPECT_EQ(out[0].position, Vec2(0, 1919));
    EXPECT_EQ(out[1].fingerId, 2);
    EXPECT_EQ(out[1].position, Vec2(1079, 0));
    EXPECT_EQ(out[2].kind, Kind::PointerUp);
    EXPECT_EQ(out[3].fingerId, 1) << "the lifted finger's id is free again";
    EXPECT_EQ(out[4].fingerId, 2);
    EXPECT_EQ(out[4].kind, Kind::PointerMove);
}

TEST(SdlEventTranslator, EscapeAndTheDeviceBackKeyAreTheBackKey) {
    SdlEventTranslator translator;
    const auto out = Translate(translator, {Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE, 1),
                                            Key(SDL_KEYUP, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_AC_BACK),
                                            Key(SDL_KEYDOWN, SDLK_a), Key(SDL_KEYDOWN, SDLK_F8)});
    ASSERT_EQ(out.size(), 4u) << "key repeats and keys the game does not read give nothing";
    EXPECT_EQ(out[0].kind, Kind::KeyDown);
    EXPECT_EQ(out[1].kind, Kind::KeyUp);
    EXPECT_EQ(out[2].key, KeyCode::Escape);
    EXPECT_EQ(out[3].key, KeyCode::F8);
}

}  // namespace
}  // namespace landrix
