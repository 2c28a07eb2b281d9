#pragma once

#include "support/GameDriver.h"

#include <gmock/gmock.h>

namespace quorvane {

/// The application on its title screen. An uncaught error fails the test.
class MenuJourney : public testing::Test {
protected:
    ~MenuJourney() override { EXPECT_THAT(game.uncaughtErrors(), testing::IsEmpty()); }

    void openAboutScreen() {
        game.tapIcon("question mark");
        game.waitForScreen("AboutScreen");
        game.wait(1);
    }

    void exitGame() {
        game.tapIcon("pause");
        game.tap("Exit");
        game.waitForScreen("ModeScreen");
    }

    GameDriver game;
};

} // namespace quorvane
