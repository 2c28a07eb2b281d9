#pragma once

#include "platform/display/animation/IAnimatable.h"
#include "platform/display/tree/Image.h"

#include <vector>

namespace platform {

/// An image that shows textures one after another while a clock advances it. It starts out playing and looping,
/// and dispatches "complete" at the end of its last frame, each time round.
class FrameClip : public Image, public IAnimatable {
public:
    /// No textures is an error.
    explicit FrameClip(std::vector<TexturePtr> textures, double fps = 12);

    virtual void play() { _isPlaying = true; }
    void pause() { _isPlaying = false; }
    bool isPlaying() const { return _isPlaying && !isComplete(); }
    /// A clip that does not loop has played to its end.
    bool isComplete() const { return !_loops && _position >= numFrames(); }

    bool loop() const { return _loops; }
    void setLoop(bool loops) { _loops = loops; }
    void setFps(double fps) { _fps = fps; }

    // Frames count from 0; one that does not exist is an error.
    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const;
    void setCurrentFrame(int frame);
    const TexturePtr& frameTexture(int frame) const;
    void setFrameTexture(int frame, TexturePtr texture);
    void addFrame(TexturePtr texture);
    /// The last remaining frame cannot be removed.
    void removeFrameAt(int frame);

    void advanceTime(double seconds) override;

private:
    std::size_t indexOf(int frame) const;
    void showCurrentFrame();

    std::vector<TexturePtr> _frames;
    double _fps;
    double _position = 0; // in frames
    bool _isPlaying = true;
    bool _loops = true;
};

} // namespace platform
