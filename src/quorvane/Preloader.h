#pragma once

#include "morvik/world/frames/MoviePreloader.h"

#include <string_view>

namespace quorvane {

/// Shows the loading movie for a while, and then constructs the world.
class Preloader : public morvik::MoviePreloader {
public:
    /// The name under which the world's class is registered.
    static constexpr std::string_view WORLD_CLASS = "Test";
    static constexpr double MINIMUM_TIME = 2;
    static constexpr double DEFAULT_RELATIVE_SCALE = 0.45;

    explicit Preloader(platform::RootClip& rootClip);

    /// Puts a loading movie at the bottom right, no wider than `maxWidth` and never enlarged.
    static void place(platform::Movie& movie, double maxWidth);

    /// The largest share of the stage's width that the movie may take.
    double relativeScale = DEFAULT_RELATIVE_SCALE;

protected:
    void onCreated() override;
    bool initialize() override;
    std::shared_ptr<platform::Object> loadMain() override;
};

} // namespace quorvane
