/*
 * Steps an image through a list of textures by keeping a fractional position, counted in frames.
 * Passing time adds to the position, and the frame it falls in decides which texture the image
 * shows. Setting a frame, replacing a texture, removing a frame and advancing all end by bringing
 * that texture up to date.
 */
#include "platform/display/animation/FrameClip.h"

#include <algorithm>

namespace platform {

FrameClip::FrameClip(std::vector<TexturePtr> textures, double fps)
    : Image(textures.empty() ? nullptr : textures.front()), _frames(std::move(textures)), _fps(fps) {}

int FrameClip::currentFrame() const {
    // A clip that has ended rests at a position equal to the frame count, so the result is held to
    // the last frame. The tolerance lets a sum that rounding left just under a whole number count
    // as that frame.
    return std::min(toInt32(_position + TIME_TOLERANCE), numFrames() - 1);
}

void FrameClip::setCurrentFrame(int frame) {
    _position = static_cast<double>(indexOf(frame));
    showCurrentFrame();
}

const TexturePtr& FrameClip::frameTexture(int frame) const {
    return _frames[indexOf(frame)];
}

void FrameClip::setFrameTexture(int frame, TexturePtr texture) {
    _frames[indexOf(frame)] = std::move(texture);
    showCurrentFrame();
}

void FrameClip::addFrame(TexturePtr texture) {
    _frames.push_back(std::move(texture));
}

void FrameClip::removeFrameAt(int frame) {
    if (numFrames() == 1) {
        throw Error("A clip must keep one frame.");
    }
    _frames.erase(_frames.begin() + static_cast<std::ptrdiff_t>(indexOf(frame)));
    showCurrentFrame();
}

void FrameClip::advanceTime(double seconds) {
    // Negating the test also turns away a time or a rate that is not a number.
    if (!isPlaying() || !(seconds > 0 && _fps > 0)) {
        return;
    }
    const double length = numFrames();
    _position += seconds * _fps;
    const bool hasEnded = _position + TIME_TOLERANCE >= length;
    if (hasEnded) {
        // A position that is short of the end only by the tolerance is first raised to it, so that
        // the remainder is 0 and not almost a full round. With 4 frames, 9.5 becomes 1.5, and
        // "complete" is sent once although two rounds have passed.
        _position = _loops ? std::fmod(std::max(_position, length), length) : length;
    }
    showCurrentFrame();
    // Sent last, so that a handler finds the new position and texture in place.
    if (hasEnded) {
        dispatchEventWith(Event::COMPLETE);
    }
}

std::size_t FrameClip::indexOf(int frame) const {
    if (frame < 0 || frame >= numFrames()) {
        throw Error("Invalid frame number.");
    }
    return static_cast<std::size_t>(frame);
}

void FrameClip::showCurrentFrame() {
    if (const TexturePtr& current = frameTexture(currentFrame()); current != texture()) {
        setTexture(current);
    }
}

} // namespace platform
