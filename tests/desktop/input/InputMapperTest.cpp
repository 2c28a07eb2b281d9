/*
 * Sends SDL mouse, finger and key events through an InputMapper and compares the touches and keys
 * that the stage hears. The fixture's listeners write each one into heard as a short text, and
 * send() runs a frame after each event, so that the events are heard one by one and in order.
 * Touch texts hold the id, the phase and the stage position.
 */
#include "desktop/input/InputMapper.h"
#include "desktop/video/Window.h"
#include "support/RuntimeTest.h"

#include <fmt/core.h>

namespace desktop {
namespace {

/// The window is 1000 by 320, so the stage shows at half size between x = 410 and x = 590.
class InputMapperTest : public platform::RuntimeTest {
protected:
    using Texts = std::vector<std::string>;

    InputMapperTest() {
        platform::DisplayEngine::setMultitouchEnabled(true);
        platform::Stage& stage = startEngine();
        stage.addEventListener(platform::TouchEvent::TOUCH, [this, &stage](const platform::TouchEvent& event) {
            constexpr std::array PHASES{"hover", "began", "moved", "still", "ended"};
            if (const platform::Touch* touch = event.touch(stage)) {
                // An id, a phase and rounded coordinates, such as "0 began 180,320". at() throws
                // if a phase has no name in the list.
                heard.push_back(fmt::format("{} {} {:.0f},{:.0f}", touch->id,
                                            PHASES.at(static_cast<std::size_t>(touch->phase)), touch->globalX,
                                            touch->globalY));
            }
        });
        stage.addEventListener(platform::KeyboardEvent::KEY_DOWN, [this](const platform::KeyboardEvent& event) {
            heard.push_back((event.modifiers().control ? "ctrl " : "") + std::to_string(event.keyCode()));
        });
    }

    void send(const SDL_Event& event) {
        // The stage position is twice the distance from x = 410 and from the top: (500, 160) in
        // the window becomes (90 * 2, 160 * 2) = (180, 320).
        mapper.handle(event, {1000, 320});
        frame();
    }

    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .button = which, .x = x, .y = y}});
    }

    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }

    Window video{"Test", {}, Window::Mode::Offscreen}; // SDL knows touch devices only while its video runs
    // Members are made before the constructor's body starts the engine, so the runtime must
    // already exist by then.
    InputMapper mapper{platform::runtime()};
    Texts heard;
};

// The first three events leave no trace: a press beside the stage, a release without a press, and
// the right button. A touch that began on the stage goes on outside it, where x = 400 gives (400 -
// 410) * 2 = -20.
TEST_F(InputMapperTest, TheMouseTouchesOnlyWithItsLeftButtonAndOnlyOnTheScreen) {
    button(SDL_MOUSEBUTTONDOWN, 100, 10);
    button(SDL_MOUSEBUTTONUP, 420, 10);
    button(SDL_MOUSEBUTTONDOWN, 420, 10, SDL_BUTTON_RIGHT);
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 500, .y = 160}});
    button(SDL_MOUSEBUTTONDOWN, 500, 160);
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 400, .y = 10}});
    button(SDL_MOUSEBUTTONUP, 400, 10);
    EXPECT_EQ(heard, (Texts{"0 hover 180,320", "0 began 180,320", "0 moved -20,20", "0 ended -20,20"}));
}

// Finger positions are fractions of the window: 0.42 * 1000 = 420 gives stage x 20, and 0.25 * 320
// = 80 gives y 160. Ids count up from 1, apart from the mouse's 0, even for SDL's finger 0. A
// motion of the lifted finger 77 is not heard.
TEST_F(InputMapperTest, FingersKeepTheirOwnIds) {
    finger(SDL_FINGERDOWN, 77, 0.5F, 0.5F);
    finger(SDL_FINGERDOWN, 0, 0.42F, 0.25F);
    finger(SDL_FINGERUP, 77, 0.5F, 0.5F);
    finger(SDL_FINGERMOTION, 77, 0.5F, 0.6F);
    finger(SDL_FINGERMOTION, 0, 0.43F, 0.25F);
    EXPECT_EQ(heard, (Texts{"1 began 180,320", "2 began 20,160", "1 ended 180,320", "2 moved 40,160"}));
}

TEST_F(InputMapperTest, KeysGetTheGamesCodes) {
    // A letter that a Russian layout has on the V key. It has no code of its own here, so the
    // key's place decides and gives 86, the code of V.
    constexpr SDL_Keycode CYRILLIC_EM = 0x43C;
    for (const SDL_Keysym key : {SDL_Keysym{.sym = SDLK_z},
                                 {.sym = SDLK_F7},
                                 {.sym = SDLK_KP_9},
                                 {.sym = SDLK_LEFT},
                                 {.sym = SDLK_VOLUMEUP},
                                 {.scancode = SDL_SCANCODE_V, .sym = CYRILLIC_EM, .mod = KMOD_RCTRL}}) {
        send({.key = {.type = SDL_KEYDOWN, .keysym = key}});
    }
    EXPECT_EQ(heard, (Texts{"90", "118", "105", "37", "ctrl 86"}));
}

} // namespace
} // namespace desktop
