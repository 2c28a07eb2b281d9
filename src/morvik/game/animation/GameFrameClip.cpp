/*
 * Ties a frame clip's playback to its activation flag: switching on attaches it to the clock and
 * plays, switching off removes and pauses it. The completion listener follows the same switch and
 * exists only while there is a callback. Each tick also corrects where a loop wraps and reports
 * frame changes.
 */
#include "morvik/game/animation/GameFrameClip.h"

#include "morvik/game/objects/dimension/shapes/AlphaCaps.h"
#include "platform/core/Callback.h"

#include <utility>

namespace morvik {

GameFrameClip::GameFrameClip(std::vector<platform::TexturePtr> textures, double fps, platform::AnimationClock* clock,
                             bool isActivated)
    : FrameClip(std::move(textures), fps), _clock(clock) {
    setActivated(isActivated);
    FrameClip::setAlpha(MAX_SHAPE_ALPHA);
}

void GameFrameClip::setActivated(bool isActivated) {
    if (isActivated == _isActivated) {
        return;
    }
    _isActivated = isActivated;
    listenForCompletion(isActivated);
    if (!isActivated) {
        if (_clock) {
            _clock->remove(this);
        }
        pause();
        return;
    }

    if (!loop()) {
        setCurrentFrame(0);
    }
    if (_clock) {
        _clock->attach(*this);
    }
    play();
}

void GameFrameClip::setOnCompleteFunc(platform::Callback<void()> func) {
    _onCompleteFunc = std::move(func);
    // Passing an empty callback takes the listener away instead of adding it.
    listenForCompletion(true);
}

void GameFrameClip::listenForCompletion(bool listens) {
    if (listens && _onCompleteFunc) {
        addEventListener(platform::Event::COMPLETE, this, &GameFrameClip::completeHandler);
    } else {
        removeEventListener(platform::Event::COMPLETE, this, &GameFrameClip::completeHandler);
    }
}

void GameFrameClip::completeHandler() {
    platform::callIfSet(_onCompleteFunc);
}

void GameFrameClip::replaceTextures(const std::vector<platform::TexturePtr>& textures) {
    const int count = static_cast<int>(textures.size());
    // Surplus frames go from the end, so lower indexes stay valid: going from 5 frames to 3
    // removes 4 and 3, then overwrites 0 to 2. Going from 3 to 5 overwrites three and appends two.
    while (numFrames() > count) {
        removeFrameAt(numFrames() - 1);
    }
    int frame = 0;
    for (const platform::TexturePtr& texture : textures) {
        if (frame < numFrames()) {
            setFrameTexture(frame, texture);
        } else {
            addFrame(texture);
        }
        ++frame;
    }
}

void GameFrameClip::reverseFrame() {
    // With 4 frames, 0 becomes 4 - 1 = 3, while 2 becomes 1.
    setCurrentFrame((currentFrame() == 0 ? numFrames() : currentFrame()) - 1);
}

void GameFrameClip::play() {
    if (currentFrame() == numFrames() - 1) {
        setCurrentFrame(0);
    }
    FrameClip::play();
}

void GameFrameClip::advanceTime(double seconds) {
    const int previousFrame = currentFrame();
    FrameClip::advanceTime(seconds);
    // A drop in the frame number is taken as a wrap. With a loop start of 2, a step from 5 to 0
    // lands on 2, and the callback below receives 2.
    if (loopStartIndex > 0 && currentFrame() < previousFrame) {
        setCurrentFrame(loopStartIndex);
    }
    if (_onNextFrameFunc && currentFrame() != previousFrame) {
        _onNextFrameFunc(currentFrame());
    }
}

void GameFrameClip::dispose() {
    FrameClip::dispose();
    _onCompleteFunc = nullptr;
}

} // namespace morvik
