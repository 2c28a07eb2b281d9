#include "quorvane/Preloader.h"

#include "platform/display/texture/SheetLoading.h"
#include "platform/stage/ClassRegistry.h"
#include "platform/stage/Runtime.h"
#include "quorvane/Test.h"
#include "quorvane/data/EmbeddedAssets.h"

#include <algorithm>

namespace quorvane {

Preloader::Preloader(platform::RootClip& rootClip)
    : MoviePreloader(rootClip, embeddedAsset("loading.movie"), NEXT_FRAME, MINIMUM_TIME) {}

void Preloader::onCreated() {
    // Late enough for the loading movie to be on the screen first.
    constexpr double PRELOAD_DELAY = 0.1;

    MoviePreloader::onCreated();
    // Loading the atlases takes longer than all else that the world does at its start, so it is done in the wait.
    for (const std::string_view atlas : {Test::OTHER_IMAGE, Test::ATLAS_IMAGE}) {
        platform::runtime().post([atlas] { platform::preloadSheet(embeddedAsset(atlas)); }, PRELOAD_DELAY);
    }
}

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
