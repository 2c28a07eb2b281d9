/*
 * Drives the game with random but repeatable actions, all drawn from the one Dice. Each call of
 * act() picks an action by weight, performs it, lets some time pass and returns a description for
 * the log. Targets are taken from what can be tapped at the moment, with a leaning towards those
 * tapped less often, and wait() notes the places that come up. Fingers and window size carry over
 * from one action to the next, so actions that need a clean start release the hands themselves.
 * returnToTitle() finally proves that the game can still be led home.
 */
#include "soak/monkey/Monkey.h"

#include "platform/core/Error.h"
#include "platform/kit/edit/TextEditor.h"
#include "quorvane/Test.h"
#include "soak/monkey/Dice.h"
#include "soak/monkey/Spoiling.h"
#include "support/FakeSocialNetwork.h"
#include "support/GameDriver.h"
#include "support/SkilledPlayer.h"
#include "support/TestRuntime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

/// Waiting takes long frames, as on a slow machine, because frames are what a run costs.
constexpr double SLOW_FRAME = 1.0 / 15;

} // namespace

Monkey::Monkey(GameDriver& game, Dice& dice, std::set<std::string>& placesReached)
    : _game(game), _dice(dice), _placesReached(placesReached) {}

std::string Monkey::act() {
    static constexpr std::array ACTIONS{
        Action{"tap", 40, &Monkey::tapSomething},
        Action{"tap in haste", 6, &Monkey::tapInHaste},
        Action{"tap with several fingers", 6, &Monkey::tapWithSeveralFingers},
        Action{"tap anywhere", 8, &Monkey::tapAnywhere},
        Action{"drag", 12, &Monkey::drag},
        Action{"stir one finger", 6, &Monkey::stirOneFinger},
        Action{"turn the wheel", 2, &Monkey::turnWheel},
        Action{"type", 5, &Monkey::type},
        Action{"press a key", 4, &Monkey::pressKey},
        Action{"resize", 2, &Monkey::resizeWindow},
        Action{"switch away and back", 3, &Monkey::switchAwayAndBack},
        Action{"stall", 1, &Monkey::stall},
        Action{"lose the graphics device", 1, &Monkey::loseGraphicsDevice},
        Action{"open a link", 3, &Monkey::openLink},
        Action{"play well", 1, &Monkey::playWell},
        Action{"let the game run out", 3, &Monkey::letTheGameRunOut},
    };
    // The weights add up to 103, so a plain tap comes in about 39 of 100 acts.
    constexpr int HEAVIEST = std::ranges::max(ACTIONS, {}, &Action::weight).weight;

    const Action* action = nullptr;
    // An action is picked evenly and then kept with a chance of its weight in 40: a tap always,
    // typing 5 times in 40. A weight must therefore be at least 1 to be chosen at all.
    do {
        action = &_dice.among(ACTIONS);
    } while (_dice.below(HEAVIEST) >= action->weight);

    // Cleared before the action, because chooseTarget appends the name of each target that the
    // action picks.
    _detail.clear();
    (this->*action->perform)();
    wait(_dice.oneOf({0.0, 0.1, 0.3, 0.6}));
    platform::runtime().draw();
    return std::string(action->name) + _detail;
}

void Monkey::tapSomething() {
    const platform::Point target = chooseTarget();
    tap(target, anyFinger());
    // When the tap has put the focus into a text field, three times in four something is typed
    // there.
    if (platform::TextEditor::focused() && !_dice.oneIn(4)) {
        type();
    }
}

void Monkey::tapInHaste() {
    platform::Point target = chooseTarget();
    // Two to four taps. A step of 0 frames puts the next tap into the same frame, and a target
    // that is not chosen anew may have gone or moved by then.
    for (int taps = 2 + _dice.below(3); taps > 0; --taps) {
        _hands.press(Hands::MOUSE, target);
        _hands.release(Hands::MOUSE);
        _game.step(_dice.below(3));
        if (_dice.oneIn(2)) {
            target = chooseTarget();
        }
    }
}

void Monkey::tapWithSeveralFingers() {
    // Two to four pointers, the mouse among them as number 0.
    const int fingers = 2 + _dice.below(Hands::FINGER_COUNT - 1);
    for (int finger = 0; finger < fingers; ++finger) {
        _hands.press(finger, chooseTarget());
    }
    _game.step();
    for (int finger = 0; finger < fingers; ++finger) {
        _hands.release(finger);
        // Listing 0 twice makes half of the lifts follow at once, while the others leave one or
        // ten frames between them.
        _game.step(_dice.oneOf({0, 0, 1, 10}));
    }
}

void Monkey::tapAnywhere() {
    const platform::Point point = anywhere();
    tap(point, anyFinger());
}

void Monkey::drag() {
    const int finger = anyFinger();
    const platform::Point from = _dice.oneIn(3) ? chooseTarget() : anywhere();
    const platform::Point to = anywhere();
    const int moves = 1 + _dice.below(8);
    _hands.press(finger, from);
    for (int move = 1; move <= moves; ++move) {
        _game.step();
        // The moves divide the way evenly: with 4 of them the first covers a quarter, and the last
        // ends exactly at the goal.
        _hands.move(finger, from + (to - from) * (static_cast<double>(move) / moves));
    }
    _hands.release(finger);
}

// The finger stays as it is left, through whatever comes next.
void Monkey::stirOneFinger() {
    const int finger = anyFinger();
    if (_dice.oneIn(3)) {
        _hands.move(finger, anywhere());
    } else if (_hands.isDown(finger)) {
        _hands.release(finger);
    } else {
        _hands.press(finger, chooseTarget());
    }
}

void Monkey::turnWheel() {
    const platform::Point notches{_dice.between(-5, 5), _dice.between(-5, 5)};
    _game.runtime().turnWheel(anywhere(), notches);
}

void Monkey::type() {
    constexpr unsigned KEY_V = 'V';

    if (_dice.oneIn(3)) {
        // Half of the pasted texts end in bytes that are not UTF-8: 0xFF never occurs in it, and
        // 0xC3 begins a character that does not follow.
        _game.host().clipboard().content = awkwardText(_dice) + _dice.oneOf({"", "\xFF\xC3"});
        _game.runtime().pressKey(KEY_V, {.control = true});
    } else {
        _game.type(awkwardText(_dice));
    }
}

void Monkey::pressKey() {
    // Backspace, tab, enter, escape, space, end, home, the arrows, delete, and the letters of the editing commands.
    const auto key = _dice.oneOf<unsigned>({8, 9, 13, 27, 32, 35, 36, 37, 38, 39, 40, 46, 'A', 'C', 'X', 'Z'});
    _game.runtime().pressKey(key, {.shift = _dice.oneIn(3), .control = _dice.oneIn(3)});
}

void Monkey::resizeWindow() {
    // Wide, very tall, large and tiny windows. Fingers that are down keep their old window
    // position, which may now lie elsewhere on the stage or outside it.
    _hands.resizeWindow(_dice.oneOf<platform::Size>({{360, 640}, {1920, 1080}, {500, 2000}, {3840, 2160}, {90, 160}}));
}

void Monkey::switchAwayAndBack() {
    constexpr double THREE_DAYS = 3 * 24 * 3600;

    platform::runtime().setActive(false);
    // The whole absence passes in a single frame, up to three days of it.
    _game.runtime().frame(_dice.oneOf({0.0, 1.0, 60.0, THREE_DAYS}));
    // Sometimes a link arrives while the game is still in the background, and gets a frame there
    // before the game becomes active again.
    if (_dice.oneIn(3)) {
        openLink();
        _game.runtime().frame(1);
    }
    platform::runtime().setActive(true);
}

void Monkey::stall() {
    _game.runtime().frame(_dice.oneOf({0, 2, 600}));
}

void Monkey::loseGraphicsDevice() {
    platform::runtime().restoreDevice();
}

void Monkey::openLink() {
    // Two links in three are the proper one that ends a login, whether or not a login is waiting;
    // the others carry awkward text after the right beginning.
    platform::runtime().invoke(_dice.oneIn(3) ? morvik::FakeSocialNetwork::REDIRECT + awkwardText(_dice)
                                              : morvik::FakeSocialNetwork::RETURN_LINK);
}

void Monkey::playWell() {
    constexpr double LONGEST_SPELL = 40;

    // A finger left down by an earlier action would get in the way of the player's own taps.
    _hands.releaseAll();
    SkilledPlayer player(_game);
    const auto isInterrupted = [&] {
        // Play goes on only while a script is the topmost place, so a dialog or another screen
        // ends the spell early.
        if (!placesShown(_game).back().ends_with("Script")) {
            return true;
        }
        // The move is made inside the condition, so the player acts each time that waitUntil asks.
        player.play();
        return false;
    };
    // Running out of time is as good an end as an interruption, so the result is not looked at.
    std::ignore = _game.waitUntil(isInterrupted, _dice.between(0, LONGEST_SPELL));
}

void Monkey::letTheGameRunOut() {
    constexpr int LONGEST_WAIT = 60;

    // The tutorial waits for ever.
    const auto isRunningOut = [](const std::string& top) {
        return top.ends_with("Script") && top != "InstructionScript";
    };
    // The place is looked up again after each second, so the wait ends as soon as the game is over
    // or something covers it.
    for (int second = 0; second < LONGEST_WAIT && isRunningOut(placesShown(_game).back()); ++second) {
        wait(1);
    }
}

void Monkey::returnToTitle() {
    constexpr int MOST_STEPS = 150; // enough to sit out several requests that time out

    // Fingers left down and an odd window could keep the buttons out of reach, so both are put
    // right before the way home begins.
    _hands.releaseAll();
    _hands.resizeWindow({720, 1280});
    for (int step = 0; step < MOST_STEPS; ++step) {
        wait(1);
        // On success the game stands on the mode screen, one tap beyond the title, because the
        // title has to prove that it responds.
        if (takeStepHome()) {
            return;
        }
    }
    throw platform::Error("The title cannot be reached.");
}

// True once the title has been found alone, and has answered.
bool Monkey::takeStepHome() {
    // The order is the preference: the first label that can be tapped is taken, and "pause" comes
    // last, for when nothing else leads out.
    constexpr std::array WAYS_OUT{"START", "Exit", "Back", "Cancel", "OK", "Done", "pause"};

    const std::vector<TapTarget> targets = tapTargets(_game);
    for (const std::string_view label : WAYS_OUT) {
        if (const auto way = std::ranges::find(targets, label, &TapTarget::name); way != targets.end()) {
            // This is asked before the tap, which would change the places shown. Anything on top
            // of the title makes it false, and the tap is then only one more step.
            const bool isHome = placesShown(_game) == std::vector<std::string>{std::string(Test::MAIN_SCREEN)};
            tap(way->middle);
            wait(1);
            return isHome && _game.screenName() == Test::MODE_SCREEN;
        }
    }
    // Without a known way out, any target is tried, and the next step looks again.
    tap(chooseTarget());
    return false;
}

platform::Point Monkey::chooseTarget() {
    const std::vector<TapTarget> targets = tapTargets(_game);
    if (targets.empty()) {
        return anywhere();
    }
    const std::string place = placesShown(_game).back();
    // Counts are kept by place and name, so that a "Back" on one screen does not use up the one on
    // another.
    const auto countOf = [&](const TapTarget& target) -> int& { return _tapCounts[place + '/' + target.name]; };

    const TapTarget& one = _dice.among(targets);
    const TapTarget& other = _dice.among(targets);
    // Of two random targets the one tapped less often wins: with counts of 5 and 2, the second.
    // Rare targets get their turn, yet none is ruled out, and a tie goes to the first pick.
    const TapTarget& chosen = countOf(other) < countOf(one) ? other : one;
    ++countOf(chosen);
    // The name is cut to 30 characters, which keeps the log readable when a target carries a long
    // text.
    _detail += fmt::format(" [{:.30}]", chosen.name);
    return chosen.middle;
}

platform::Point Monkey::anywhere() {
    constexpr double BEYOND = 20;
    // Points reach up to 20 units beyond each edge, so that presses outside the stage are tried
    // too.
    return {_dice.between(-BEYOND, _game.stage().stageWidth() + BEYOND),
            _dice.between(-BEYOND, _game.stage().stageHeight() + BEYOND)};
}

int Monkey::anyFinger() {
    return _dice.below(Hands::FINGER_COUNT);
}

void Monkey::tap(platform::Point point, int finger) {
    _hands.press(finger, point);
    _game.step();
    _hands.release(finger);
    _game.step();
}

void Monkey::wait(double seconds) {
    // At 15 frames a second, a wait of one second costs 15 frames.
    _game.runtime().step(seconds, SLOW_FRAME);
    // Places are noted once, after the time has passed, so one that came and went during the wait
    // is not counted.
    for (std::string& place : placesShown(_game)) {
        _placesReached.insert(std::move(place));
    }
}

} // namespace quorvane
