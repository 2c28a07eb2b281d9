#pragma once

#include "platform/display/tree/DisplayObject.h"
#include "platform/tween/Tween.h"

#include <string>
#include <vector>

namespace quorvane {

class GameDriver;

/// What is going on in the game at one moment. Two of these tell, without regard to the heap, whether anything
/// spawned or started between them, or a text changed.
class Happenings {
public:
    explicit Happenings(const GameDriver& game);

    bool hasNothingNewSince(const Happenings& earlier) const;

private:
    void collect(const platform::Container& container);

    // Sorted, and owned so that no newcomer can take one's address.
    std::vector<platform::DisplayObjectPtr> _objects;
    std::vector<platform::TweenPtr> _tweens;
    std::vector<std::string> _texts;
    std::size_t _soundsStarted;
    bool _isPaused;
};

} // namespace quorvane
