/*
 * Lists what is on the stage, which tweens run and which texts show, with the number of sounds
 * started and the pause state. Two such snapshots are compared as sorted lists, so whatever ended
 * in between does not count as news.
 */
#include "measure/Happenings.h"

#include "platform/display/text/BitmapText.h"
#include "platform/tween/TweenLibrary.h"
#include "quorvane/game/BaseScript.h"
#include "support/GameDriver.h"
#include "support/TestHost.h"

#include <algorithm>

namespace quorvane {

Happenings::Happenings(const GameDriver& game)
    : _soundsStarted(game.host().audio().played().size()), _isPaused(game.script()->isPaused()) {
    collect(game.stage());
    platform::TweenLibrary& library = platform::TweenLibrary::instance();
    for (const platform::TweenRoot* root : {&library.secondsRoot(), &library.framesRoot()}) {
        _tweens.insert(_tweens.end(), root->tweens().begin(), root->tweens().end());
    }
    std::ranges::sort(_objects);
    std::ranges::sort(_tweens);
    std::ranges::sort(_texts);
}

// `includes` needs both lists sorted and counts duplicates: after the texts {"5"}, a later {"5",
// "5"} or {"6"} is news, but an empty list is not.
bool Happenings::hasNothingNewSince(const Happenings& earlier) const {
    return _isPaused == earlier._isPaused && _soundsStarted == earlier._soundsStarted &&
           std::ranges::includes(earlier._objects, _objects) && std::ranges::includes(earlier._tweens, _tweens) &&
           std::ranges::includes(earlier._texts, _texts);
}

void Happenings::collect(const platform::Container& container) {
    for (const platform::DisplayObjectPtr& child : container.children()) {
        _objects.push_back(child);
        if (const auto* text = dynamic_cast<const platform::BitmapText*>(child.get())) {
            _texts.push_back(text->text());
        } else if (const auto* inner = dynamic_cast<const platform::Container*>(child.get())) {
            collect(*inner);
        }
    }
}

} // namespace quorvane
