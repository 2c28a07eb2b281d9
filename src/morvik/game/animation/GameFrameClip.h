#pragma once

#include "morvik/game/cycle/IActivate.h"
#include "platform/core/Callback.h"
#include "platform/display/animation/AnimationClock.h"
#include "platform/display/animation/FrameClip.h"

#include <vector>

namespace morvik {

/// A clip that plays on a clock while it is activated.
class GameFrameClip : public platform::FrameClip, public virtual IActivate {
public:
    explicit GameFrameClip(std::vector<platform::TexturePtr> textures, double fps = 12,
                           platform::AnimationClock* clock = nullptr, bool isActivated = true);

    /// The frame that a looping clip continues from when it wraps.
    int loopStartIndex = 0;

    bool isActivated() const override { return _isActivated; }
    /// A clip that does not loop starts over when it is activated; one that loops goes on where it stood.
    void setActivated(bool isActivated) final;

    void setOnNextFrameFunc(platform::Callback<void(int frame)> func) { _onNextFrameFunc = std::move(func); }
    void setOnCompleteFunc(platform::Callback<void()> func);

    void replaceTextures(const std::vector<platform::TexturePtr>& textures);
    /// Steps one frame back, from the first to the last.
    void reverseFrame();

    /// A clip on its last frame starts over.
    void play() override;
    void advanceTime(double seconds) override;
    void dispose() override;

private:
    void listenForCompletion(bool listens);
    void completeHandler();

    platform::Ref<platform::AnimationClock> _clock;
    bool _isActivated = false;
    platform::Callback<void(int)> _onNextFrameFunc;
    platform::Callback<void()> _onCompleteFunc;
};

} // namespace morvik
