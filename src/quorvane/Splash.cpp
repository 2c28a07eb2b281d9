/*
 * Waits until the movie has loaded, then uses its nominal size to fit it to the screen and centre
 * it. `loadMain` passes the same root clip on to the preloader.
 */
#include "quorvane/Splash.h"

#include "platform/stage/Movie.h"
#include "quorvane/Preloader.h"

namespace quorvane {

void Splash::movieLoadedHandler() {
    MovieSplash::movieLoadedHandler();

    platform::Movie& splash = *movie();
    fitScreen(splash, {.objectWidth = splash.nominalWidth(),
                       .objectHeight = splash.nominalHeight(),
                       .minWidth = sWidth(),
                       .minHeight = sHeight()});
    alignCenter(splash, splash.nominalWidth());
    alignMiddle(splash, splash.nominalHeight());
}

std::shared_ptr<platform::Object> Splash::loadMain() {
    return platform::create<Preloader>(rootClip());
}

} // namespace quorvane
