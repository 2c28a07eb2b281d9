/*
 * Starts loading a movie on construction, compares its current frame with its last on each
 * ENTER_FRAME, and ends through finish, which a load error also reaches.
 */
#include "morvik/world/frames/MovieSplash.h"

#include "platform/stage/Movie.h"
#include "platform/stage/RootClip.h"

namespace morvik {

MovieSplash::MovieSplash(platform::RootClip& rootClip, platform::ByteView movieBytes, int nextFrameNo)
    : BaseFrame(rootClip, nextFrameNo) {
    _loader.addEventListener(platform::Event::COMPLETE, this, &MovieSplash::movieLoadedHandler);
    _loader.addEventListener(platform::ErrorEvent::IO_ERROR, this, &MovieSplash::finish);
    _loader.loadBytes(movieBytes);
}

void MovieSplash::movieLoadedHandler() {
    rootClip().addChild(movie());
    rootClip().addEventListener(platform::Event::ENTER_FRAME, this, &MovieSplash::enterFrameHandler);
    movie()->play();
}

void MovieSplash::enterFrameHandler() {
    if (movie()->currentFrame() == movie()->totalFrames()) {
        movie()->stop();
        finish();
    }
}

void MovieSplash::finish() {
    // Removed before the hand-off, so that no later frame event can hand off a second time. After
    // a load error it was never added.
    rootClip().removeEventListener(platform::Event::ENTER_FRAME, this, &MovieSplash::enterFrameHandler);
    nextFrameHandler();
    _loader.unloadAndStop();
}

} // namespace morvik
