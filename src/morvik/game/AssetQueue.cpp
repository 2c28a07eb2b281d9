/*
 * Runs one loader per posted turn; each turn posts its successor until the loaders run out, and an
 * empty queue reports 1 in its first turn.
 */
#include "morvik/game/AssetQueue.h"

#include "platform/core/Callback.h"
#include "platform/core/Ref.h"
#include "platform/stage/Runtime.h"

#include <utility>

namespace morvik {

void AssetQueue::loadQueue(platform::Callback<void(double)> onProgress) {
    _onProgress = std::move(onProgress);
    platform::runtime().post(platform::guarded(this, &AssetQueue::loadNext));
}

void AssetQueue::loadNext() {
    if (!_onProgress) {
        return;
    }
    if (_next < _loaders.size()) {
        _loaders[_next++](*this);
    }
    const bool isDone = _next == _loaders.size();
    if (!isDone) {
        // Posted before the report, so a callback that disposes the queue clears `_onProgress` and
        // the waiting turn returns early.
        platform::runtime().post(platform::guarded(this, &AssetQueue::loadNext));
    }
    platform::callIfSet(_onProgress, isDone ? 1 : static_cast<double>(_next) / static_cast<double>(_loaders.size()));
}

void AssetQueue::dispose() {
    _onProgress = nullptr;
    static_cast<AssetManager&>(*this) = AssetManager();
}

} // namespace morvik
