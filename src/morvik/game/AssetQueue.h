#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/display/texture/AssetManager.h"

#include <cstddef>
#include <vector>

namespace morvik {

/// An asset manager that is filled one asset in each turn of the loop, so that a loading bar can move meanwhile.
class AssetQueue : public platform::AssetManager, public virtual platform::Object {
public:
    /// Puts one asset into the manager.
    using Loader = platform::Callback<void(platform::AssetManager& assets)>;

    explicit AssetQueue(std::vector<Loader> loaders) : _loaders(std::move(loaders)) {}

    /// Reports the share that is loaded after each asset, and never inside this call. The last report is exactly 1.
    void loadQueue(platform::Callback<void(double ratio)> onProgress);
    /// Stops loading and lets go of the assets.
    void dispose();

private:
    void loadNext();

    std::vector<Loader> _loaders;
    std::size_t _next = 0;
    platform::Callback<void(double)> _onProgress;
};

} // namespace morvik
