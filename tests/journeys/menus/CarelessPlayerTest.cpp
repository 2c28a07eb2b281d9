/*
 * Sends 2000 random gestures to whatever buttons are there and checks after each one that no error
 * went uncaught. The generator has a fixed seed, so a run can be repeated.
 */
#include "platform/kit/buttons/Button.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace quorvane {

/// Taps the buttons that it sees, at random: in the middle of transitions, under boxes, and two at a time.
TEST(CarelessPlayer, RaisesNoErrorAndReachesEveryScreen) {
    constexpr int GESTURES = 2000;

    GameDriver game;
    std::mt19937 random(1);
    const auto someButton = [&]() -> platform::Point {
        const auto buttons = game.findAll<platform::Button>();
        // Without a button the gesture goes to the default point, which also avoids a remainder by
        // zero.
        return buttons.empty() ? platform::Point{}
                               : buttons[random() % buttons.size()]->boundsIn(&game.stage()).center();
    };

    std::set<std::string> visited;
    for (int gesture = 0; gesture < GESTURES; ++gesture) {
        const platform::Point first = someButton();
        // Both points are chosen before the first press, so the second button may have moved or
        // gone when it is pressed.
        const platform::Point second = someButton();
        game.press(first, 0);
        if (random() % 4 == 0) {
            game.press(second, 1);
            game.release(first, 0);
            game.release(second, 1);
        } else {
            game.release(first, 0);
        }
        const bool isDaydreaming = random() % 100 == 0;
        // One gesture in about a hundred is followed by a wait of 20, the others by 0 to 0.3.
        game.wait(isDaydreaming ? 20 : 0.1 * static_cast<double>(random() % 4));

        visited.insert(game.screenName());
        ASSERT_THAT(game.uncaughtErrors(), testing::IsEmpty())
            << "gesture " << gesture << ", before " << testing::PrintToString(game.texts());
    }
    EXPECT_THAT(visited, testing::SizeIs(4));
}

} // namespace quorvane
