#pragma once

#include "morvik/world/frames/BaseFrame.h"
#include "platform/stage/MovieLoader.h"

namespace morvik {

/// A phase that plays a movie to its last frame. When the movie cannot be loaded it hands off at once.
class MovieSplash : public BaseFrame {
public:
    MovieSplash(platform::RootClip& rootClip, platform::ByteView movieBytes, int nextFrameNo = NEXT_FRAME);

protected:
    virtual void movieLoadedHandler();

    /// None until loaded.
    const std::shared_ptr<platform::Movie>& movie() const { return _loader.content(); }

private:
    void enterFrameHandler();
    void finish();

    platform::MovieLoader _loader;
};

} // namespace morvik
