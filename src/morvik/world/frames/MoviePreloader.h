#pragma once

#include "morvik/world/frames/BasePreloader.h"
#include "platform/core/Callback.h"
#include "platform/stage/Movie.h"
#include "platform/stage/MovieLoader.h"

namespace morvik {

/// A preloader that shows a movie, whose frame follows how much is loaded. It does without a movie that
/// cannot be loaded.
class MoviePreloader : public BasePreloader {
public:
    MoviePreloader(platform::RootClip& rootClip, platform::ByteView movieBytes, int nextFrameNo = NEXT_FRAME,
                   double delay = DEFAULT_DELAY);

    /// The movie; none until it is loaded.
    platform::Movie* displayObject() const override { return _movie.get(); }

    /// Unloads the movie and takes it off the root clip.
    void onPreloadComplete() override;

    /// Runs when the movie is loaded, shown and initialised.
    platform::Callback<void()> onMovieLoadComplete;

protected:
    void onCreated() override;
    bool initialize() override;
    void loaderInfo_progressHandler() override;

private:
    void movieLoadedHandler();

    platform::ByteView _movieBytes;
    platform::MovieLoader _loader;
    std::shared_ptr<platform::Movie> _movie;
};

} // namespace morvik
