#pragma once

#include "platform/display/tree/Container.h"

namespace platform {

/// A container with a timeline of frames, numbered from 1. While it plays on a stage it moves on by one
/// frame with each of the stage's, and starts again after its last.
class Clip : public Container {
public:
    explicit Clip(int totalFrames);

    int totalFrames() const { return _totalFrames; }
    int currentFrame() const { return _currentFrame; }

    void play() { _isPlaying = true; }
    void stop() { _isPlaying = false; }
    /// A number outside the timeline stands for its nearer end.
    void gotoAndStop(int frame);
    /// Moves on by one frame, unless this is the last, and stops.
    void nextFrame();

protected:
    /// The current frame has changed.
    virtual void showFrame() {}

private:
    void advance();

    int _totalFrames;
    int _currentFrame = 1;
    bool _isPlaying = false;
};

} // namespace platform
