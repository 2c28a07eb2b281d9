/*
 * Translates SDL events into touches, wheel turns, keys and text for the runtime. Mouse and finger
 * events both end in `touch`, which lets a press through only if it began on the screen and
 * converts window positions to screen positions. `_touchesDown` holds the presses that were let
 * through, while `_fingerIds` ties SDL's fingers to the runtime's numbers from press to release.
 */
#include "desktop/input/InputMapper.h"

#include "desktop/input/KeyCodes.h"
#include "desktop/video/Letterbox.h"
#include "platform/stage/Runtime.h"

namespace desktop {
namespace {

constexpr int MOUSE_TOUCH = 0;

platform::Point pointAt(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

} // namespace

InputMapper::InputMapper(platform::Runtime& runtime) : _runtime(runtime), _screen(runtime.host().screen()) {}

void InputMapper::handle(const SDL_Event& event, platform::Size windowSize) {
    // Stored before anything else, because scaling fingers and placing the letterbox both depend
    // on it.
    _windowSize = windowSize;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        _mouse = pointAt(event.motion.x, event.motion.y);
        // After a press on the bars the mouse is not in `_touchesDown`, so it goes on hovering
        // even with the button held.
        touch(MOUSE_TOUCH,
              _touchesDown.contains(MOUSE_TOUCH) ? platform::TouchPhase::Moved : platform::TouchPhase::Hover, _mouse);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        // A wheel event is placed at the last known mouse position. SDL counts turning away from
        // the user as positive, and the runtime gets the opposite sign: 1 becomes -1.
        _runtime.wheel(toScreen(_mouse), {event.wheel.preciseX, -event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        _runtime.text(event.text.text);
        break;
    default:
        break;
    }
}

void InputMapper::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) {
        _mouse = pointAt(event.x, event.y);
        touch(MOUSE_TOUCH,
              event.type == SDL_MOUSEBUTTONDOWN ? platform::TouchPhase::Began : platform::TouchPhase::Ended, _mouse);
    }
}

void InputMapper::handleFinger(const SDL_TouchFingerEvent& event) {
    const std::pair finger(event.touchId, event.fingerId);
    // SDL gives finger positions as fractions of the window: 0.25 in a window 1280 wide is 320.
    const platform::Point point{event.x * _windowSize.width, event.y * _windowSize.height};

    if (event.type == SDL_FINGERDOWN) {
        // A touchpad reports fingers too, but these already move the mouse.
        if (SDL_GetTouchDeviceType(event.touchId) <= SDL_TOUCH_DEVICE_DIRECT) {
            // A repeated press keeps the number it has. The counter still advances then, so
            // numbers may be skipped, but none is given twice.
            touch(_fingerIds.try_emplace(finger, ++_lastFingerId).first->second, platform::TouchPhase::Began, point);
        }
    } else if (const auto known = _fingerIds.find(finger); known == _fingerIds.end()) {
        // Fingers of a touchpad end here, since their press was not recorded.
        return;
    } else if (event.type == SDL_FINGERMOTION) {
        touch(known->second, platform::TouchPhase::Moved, point);
    } else {
        touch(known->second, platform::TouchPhase::Ended, point);
        // The next press of the same SDL finger gets a new number.
        _fingerIds.erase(known);
    }
}

void InputMapper::handleKey(const SDL_KeyboardEvent& event) {
    // Keys without a code are dropped here, though the text they type still arrives by its own
    // event.
    if (const unsigned keyCode = keyCodeOf(event.keysym); keyCode != 0) {
        const Uint16 held = event.keysym.mod;
        _runtime.key(
            {event.type == SDL_KEYDOWN ? platform::KeyboardEvent::KEY_DOWN : platform::KeyboardEvent::KEY_UP,
             keyCode,
             {.shift = (held & KMOD_SHIFT) != 0, .control = (held & KMOD_CTRL) != 0, .alt = (held & KMOD_ALT) != 0}});
    }
}

void InputMapper::touch(int id, platform::TouchPhase phase, platform::Point windowPoint) {
    // A touch begins only on the screen, not on the bars beside it; from there it may go anywhere.
    if (phase == platform::TouchPhase::Began && Letterbox(_screen, _windowSize).area().contains(windowPoint)) {
        _touchesDown.insert(id);
    }
    // Moves and releases of a press that began on the bars are dropped. Hovering needs no press
    // and passes everywhere.
    if (phase == platform::TouchPhase::Hover || _touchesDown.contains(id)) {
        _runtime.touch(id, phase, toScreen(windowPoint));
    }
    // Forgotten only after the report, which needs the id to be present still.
    if (phase == platform::TouchPhase::Ended) {
        _touchesDown.erase(id);
    }
}

// The letterbox is worked out anew from the latest window size, so a resize takes effect with the
// next event.
platform::Point InputMapper::toScreen(platform::Point windowPoint) const {
    return Letterbox(_screen, _windowSize).toScreen(windowPoint);
}

} // namespace desktop
