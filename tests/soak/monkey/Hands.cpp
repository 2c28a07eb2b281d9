/*
 * Plays the part of a mouse and fingers by building SDL events and handing them straight to the
 * desktop's input mapper. A point goes from the stage to the engine's viewport and from there
 * through the letterbox into the window. What is down is remembered in window coordinates, because
 * the stage or the window may change before it is lifted.
 */
#include "soak/monkey/Hands.h"

#include "desktop/video/Letterbox.h"
#include "platform/display/DisplayEngine.h"
#include "platform/stage/Runtime.h"

namespace quorvane {

Hands::Hands()
    : _mapper(platform::runtime()), _window{platform::runtime().nativeStage().stageWidth(),
                                            platform::runtime().nativeStage().stageHeight()} {}

void Hands::press(int finger, platform::Point point) {
    release(finger);
    _down[finger] = toWindow(point);
    send(finger, SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN, _down[finger]);
}

void Hands::move(int finger, platform::Point point) {
    // A finger that is not down still sends its motion, but is not recorded; otherwise it would
    // count as pressed.
    if (isDown(finger)) {
        _down[finger] = toWindow(point);
    }
    send(finger, SDL_MOUSEMOTION, SDL_FINGERMOTION, toWindow(point));
}

void Hands::release(int finger) {
    // Extracting forgets the finger and yields its last window position in one step. For a finger
    // that is not down it yields nothing, and no event is sent.
    if (const auto lifted = _down.extract(finger)) {
        send(finger, SDL_MOUSEBUTTONUP, SDL_FINGERUP, lifted.mapped());
    }
}

void Hands::releaseAll() {
    for (int finger = 0; finger < FINGER_COUNT; ++finger) {
        release(finger);
    }
}

platform::Point Hands::toWindow(platform::Point point) const {
    const platform::Rectangle& viewport = platform::displayEngine().viewport();
    const platform::Stage& stage = platform::currentStage();
    // With a stage 720 wide and a viewport 360 wide that starts at 0, x = 100 becomes 50 before
    // the letterbox is applied. The sizes are read anew for each point, so a resize takes effect
    // at once.
    return desktop::Letterbox(platform::host().screen(), _window)
        .toWindow()
        .apply(platform::Point{viewport.x + point.x * viewport.width / stage.stageWidth(),
                               viewport.y + point.y * viewport.height / stage.stageHeight()});
}

// Callers name both kinds of event, and the finger decides which is built.
void Hands::send(int finger, Uint32 mouseEvent, Uint32 fingerEvent, platform::Point windowPoint) {
    const auto x = static_cast<int>(windowPoint.x);
    const auto y = static_cast<int>(windowPoint.y);
    SDL_Event event{};
    if (finger != MOUSE) {
        event.tfinger = {.type = fingerEvent,
                         .fingerId = finger,
                         .x = static_cast<float>(windowPoint.x / _window.width),
                         .y = static_cast<float>(windowPoint.y / _window.height)};
    } else if (mouseEvent == SDL_MOUSEMOTION) {
        event.motion = {.type = mouseEvent, .x = x, .y = y};
    } else {
        event.button = {.type = mouseEvent, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
    }
    _mapper.handle(event, _window);
}

} // namespace quorvane
