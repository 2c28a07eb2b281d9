#pragma once

#include "soak/monkey/Hands.h"
#include "soak/monkey/Sight.h"

#include <map>
#include <set>
#include <string>

namespace quorvane {

class Dice;
class GameDriver;

/// Does at random, to one run of the application, all that a person and a desktop can do to it.
class Monkey {
public:
    /// Every screen and box that it sees is noted in `placesReached`.
    Monkey(GameDriver& game, Dice& dice, std::set<std::string>& placesReached);

    /// Does one thing, and tells what.
    std::string act();

    /// Makes its way to the title, as a calm person would, and starts from there. An error when it cannot.
    void returnToTitle();

private:
    struct Action {
        std::string_view name;
        int weight;
        void (Monkey::*perform)();
    };

    void tapSomething();
    void tapInHaste();
    void tapWithSeveralFingers();
    void tapAnywhere();
    void drag();
    void stirOneFinger();
    void turnWheel();
    void type();
    void pressKey();
    void resizeWindow();
    void switchAwayAndBack();
    void stall();
    void loseGraphicsDevice();
    void openLink();
    void playWell();
    void letTheGameRunOut();

    /// Prefers what it has tapped least in this place.
    platform::Point chooseTarget();
    platform::Point anywhere();
    int anyFinger();
    void tap(platform::Point point, int finger = Hands::MOUSE);
    void wait(double seconds);
    bool takeStepHome();

    GameDriver& _game;
    Dice& _dice;
    std::set<std::string>& _placesReached;
    Hands _hands;
    std::map<std::string, int> _tapCounts;
    std::string _detail;
};

} // namespace quorvane
