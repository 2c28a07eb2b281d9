#pragma once

#include "morvik/world/frames/MovieSplash.h"

namespace quorvane {

/// Plays the splash movie as large as fits, in the middle of the screen.
class Splash : public morvik::MovieSplash {
public:
    Splash(platform::RootClip& rootClip, platform::ByteView movieBytes) : MovieSplash(rootClip, movieBytes) {}

protected:
    void movieLoadedHandler() override;
    std::shared_ptr<platform::Object> loadMain() override;
};

} // namespace quorvane
