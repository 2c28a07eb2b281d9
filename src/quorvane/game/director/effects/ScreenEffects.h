#pragma once

#include "platform/display/tree/Quad.h"
#include "platform/tween/Timeline.h"

#include <memory>

namespace morvik {
class IGameScreen;
}

namespace quorvane {

/// Shakes and flashes of the whole screen. Shakes never pile up: one that is asked for during another is dropped.
class ScreenEffects {
public:
    static constexpr double DEFAULT_FORCE = 2;

    explicit ScreenEffects(morvik::IGameScreen& screen);

    // Both tell whether the shake has started.
    bool shake(int repeats, double force = DEFAULT_FORCE);
    /// A short shake, with a faint flash that is red for damage.
    bool jolt(bool isDamage, double force, bool withFlash);

    void flashWhite(double duration, double fromAlpha = 1, double toAlpha = 0);

    /// Ends a shake, and puts the screen back in its place for the next game.
    void settle();

private:
    platform::Ref<morvik::IGameScreen> _screen;
    std::shared_ptr<platform::Quad> _white;
    std::shared_ptr<platform::Quad> _red;
    platform::Timeline _shakes;
};

} // namespace quorvane
