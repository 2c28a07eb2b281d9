/*
 * Loads a movie from bytes while the base class waits for the content, and puts it on the root
 * clip when it is ready. From then on the content's progress picks the movie's frame. At the end
 * onPreloadComplete unloads the loader and takes the movie off its parent.
 */
#include "morvik/world/frames/MoviePreloader.h"

#include "platform/core/Log.h"
#include "platform/stage/RootClip.h"

namespace morvik {

MoviePreloader::MoviePreloader(platform::RootClip& rootClip, platform::ByteView movieBytes, int nextFrameNo,
                               double delay)
    : BasePreloader(rootClip, nextFrameNo, delay), _movieBytes(movieBytes) {}

void MoviePreloader::onCreated() {
    BasePreloader::onCreated();
    // Only for completion: a movie that cannot be loaded is an uncaught error, and the phase goes on without it.
    _loader.addEventListener(platform::Event::COMPLETE, this, &MoviePreloader::movieLoadedHandler);
    _loader.loadBytes(_movieBytes);
}

void MoviePreloader::onPreloadComplete() {
    BasePreloader::onPreloadComplete();
    _loader.unloadAndStop();
    if (_movie && _movie->parent()) {
        _movie->removeFromParent();
    } else {
        platform::logLine("[WARNING] The loading movie cannot be removed from its parent.");
    }
}

bool MoviePreloader::initialize() {
    if (!BasePreloader::initialize()) {
        return false;
    }
    // Catches up with progress reported before the movie was there; with NEVER_ADVANCE no progress
    // is tracked.
    if (!neverAdvances()) {
        loaderInfo_progressHandler();
    }
    return true;
}

void MoviePreloader::loaderInfo_progressHandler() {
    if (_movie) {
        const platform::LoaderInfo& content = rootClip().loaderInfo();
        // Once everything is loaded the ratio is 1, which selects the last frame.
        _movie->gotoAndStop(platform::toInt32(_movie->totalFrames() * (content.bytesLoaded() / content.bytesTotal())));
    }
}

void MoviePreloader::movieLoadedHandler() {
    _movie = rootClip().addChild(_loader.content());
    initialize();
    if (onMovieLoadComplete) {
        onMovieLoadComplete();
    }
}

} // namespace morvik
