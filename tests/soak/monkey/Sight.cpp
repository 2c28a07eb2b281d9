/*
 * Reads from the game's stage what can be tapped and which places are up, without changing
 * anything itself. A control counts as a target only if a hit test at the middle of its visible
 * part finds it or something inside it.
 */
#include "soak/monkey/Sight.h"

#include "morvik/display/responses/BaseResponseBox.h"
#include "morvik/game/cycle/ClassName.h"
#include "platform/kit/buttons/Button.h"
#include "platform/kit/edit/EditableText.h"
#include "platform/kit/popup/Alert.h"
#include "quorvane/game/BaseScript.h"
#include "support/GameDriver.h"

namespace quorvane {
namespace {

std::string plainClassName(const platform::Object& object) {
    const std::string name = morvik::className(typeid(object));
    // Without a colon, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

bool isUncovered(platform::Stage& stage, const platform::DisplayObject& object, platform::Point point) {
    // The hit may be a part of the control, such as a child within it, so the search climbs
    // through the parents until it meets the control or runs out.
    const platform::DisplayObject* hit = stage.hitTest(point);
    while (hit && hit != &object) {
        hit = hit->parent();
    }
    return hit != nullptr;
}

} // namespace

std::vector<TapTarget> tapTargets(const GameDriver& game) {
    platform::Stage& stage = game.stage();
    const platform::Rectangle window{0, 0, stage.stageWidth(), stage.stageHeight()};
    const platform::Button* pause = game.script() ? game.iconButton("pause") : nullptr;

    std::vector<TapTarget> targets;
    for (const auto* control : game.findAll<platform::Control>()) {
        const auto* button = dynamic_cast<const platform::Button*>(control);
        if (!button && !dynamic_cast<const platform::EditableText*>(control)) {
            continue;
        }
        // Clipped to the window first, so that the point can be reached: a control from 700 to 900
        // in a window 800 wide is tapped at 750, not at 800.
        const platform::Point middle = control->boundsIn(&stage).intersection(window).center();
        if (isUncovered(stage, *control, middle)) {
            const bool hasLabel = button && !button->label().empty();
            targets.push_back({control == pause ? "pause"
                               : hasLabel       ? button->label()
                                                : plainClassName(*control),
                               middle});
        }
    }
    return targets;
}

std::vector<std::string> placesShown(const GameDriver& game) {
    std::vector<std::string> places{game.screenName()};
    if (const BaseScript* script = game.script()) {
        places.push_back(plainClassName(*script));
    }
    // Only direct children of the stage are looked at, in their order there. A box nested deeper
    // is not listed.
    for (const platform::DisplayObjectPtr& child : game.stage().children()) {
        if (const auto* alert = dynamic_cast<const platform::Alert*>(child.get())) {
            places.push_back("Alert: " + alert->title());
        } else if (dynamic_cast<const morvik::BaseResponseBox*>(child.get())) {
            places.push_back(plainClassName(*child));
        }
    }
    return places;
}

} // namespace quorvane
