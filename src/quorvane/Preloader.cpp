#include "quorvane/Preloader.h"

#include "platform/stage/ClassRegistry.h"
#include "quorvane/data/EmbeddedAssets.h"

#include <algorithm>

namespace quorvane {

Preloader::Preloader(platform::RootClip& rootClip)
    : MoviePreloader(rootClip, embeddedAsset("loading.movie"), NEXT_FRAME, MINIMUM_TIME) {}

void Preloader::place(platform::Movie& movie, double maxWidth) {
    constexpr double RIGHT_MARGIN = 50;

    const double scale = std::min(1.0, maxWidth / movie.nominalWidth());
    movie.setScale(scale);
    alignRight(movie, movie.nominalWidth(), -RIGHT_MARGIN * scale);
    alignBottom(movie, movie.nominalHeight());
}

bool Preloader::initialize() {
    if (!MoviePreloader::initialize()) {
        return false;
    }
    place(*displayObject(), sWidth() * relativeScale);
    return true;
}

std::shared_ptr<platform::Object> Preloader::loadMain() {
    return platform::ClassRegistry::construct(WORLD_CLASS, rootClip());
}

} // namespace quorvane
