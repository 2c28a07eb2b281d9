/*
 * Moves a timeline on with each enterFrame event while it plays, and calls showFrame after a move
 * or jump.
 */
#include "platform/stage/Clip.h"

#include <algorithm>

namespace platform {

// At least one frame keeps the modulo in advance from dividing by zero.
Clip::Clip(int totalFrames) : _totalFrames(std::max(totalFrames, 1)) {
    addEventListener(Event::ENTER_FRAME, this, &Clip::advance);
}

void Clip::gotoAndStop(int frame) {
    stop();
    _currentFrame = std::clamp(frame, 1, _totalFrames);
    showFrame();
}

void Clip::nextFrame() {
    gotoAndStop(_currentFrame < _totalFrames ? _currentFrame + 1 : _currentFrame);
}

void Clip::advance() {
    if (_isPlaying) {
        // Of 3 frames, 2 leads to 3, and 3 to 3 % 3 + 1 = 1.
        _currentFrame = _currentFrame % _totalFrames + 1;
        showFrame();
    }
}

} // namespace platform
