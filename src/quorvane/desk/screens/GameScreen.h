#pragma once

#include "morvik/display/screens/game/BaseGameScreen.h"

namespace quorvane {

/// The one screen on which every game is played. It has no camera: the court never scrolls.
class GameScreen : public morvik::BaseGameScreen {
public:
    explicit GameScreen(std::string_view name) : BaseGameScreen(name) {}
};

} // namespace quorvane
