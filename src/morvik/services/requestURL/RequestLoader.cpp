/*
 * Works through a queue of web requests, with `_requestIndex` marking the one under way and
 * doubling as the busy flag. `load` queues a request and starts a pass if none runs; each reply
 * reaches a handler, which tells the listener and then moves on through `loadNext`. When the pass
 * ends, `finishLoad` clears the index and decides whether a timer should start another.
 */
#include "morvik/services/requestURL/RequestLoader.h"

#include "platform/core/UncaughtErrors.h"
#include "platform/stage/Runtime.h"

#include <algorithm>
#include <utility>

namespace morvik {

// The period turns from minutes into seconds, so 2 becomes 120; a negative one counts as none.
RequestLoader::RequestLoader(IRequestLoaderListener* listener, int retryConnection)
    : _listener(listener), _retrySeconds(std::max(retryConnection, 0) * 60.0) {
    listenTo(*_urlLoader);
    listenTo(*_loader);
}

void RequestLoader::listenTo(platform::WebLoader& loader) {
    loader.addEventListener(platform::Event::COMPLETE, this, &RequestLoader::completeHandler);
    loader.addEventListener(platform::ErrorEvent::IO_ERROR, this, &RequestLoader::failureHandler);
}

void RequestLoader::load(const Request& request) {
    if (!request || request->url.empty()) {
        if (_listener) {
            _listener->onError(nullptr);
        }
        return;
    }
    const auto position =
        static_cast<std::size_t>(std::ranges::find(_pendingRequests, request) - _pendingRequests.begin());
    if (position == _pendingRequests.size()) {
        _pendingRequests.push_back(request);
    }
    if (!isBusy()) {
        // With A and B left from a failed pass, adding C starts at C if a timer will retry the
        // others, and at A if not.
        loadRequest(_retrySeconds > 0 ? position : 0);
    }
}

void RequestLoader::loadRequest(std::size_t position) {
    // Set before loading, so that a `load` called meanwhile only queues.
    _requestIndex = position;
    const platform::WebRequest& request = *_pendingRequests.at(position);
    const bool isPicture = request.contentType == "image/png" || request.contentType == "binary";
    (isPicture ? *_loader : *_urlLoader).load(request);
}

// A listener may release this loader, which then starts nothing more.
void RequestLoader::completeHandler(platform::Event& event) {
    const platform::Lifeline isHeld(*this);
    if (_listener) {
        platform::runHandler([&] { _listener->onComplete(event); });
    }
    if (isHeld.isAlive()) {
        loadNext(false);
    }
}

void RequestLoader::failureHandler(platform::ErrorEvent& event) {
    const platform::Lifeline isHeld(*this);
    // Forgets a drop asked for outside `onError`, which would otherwise hit this request.
    _dropsFailedRequest = false;
    if (_listener) {
        platform::runHandler([&] { _listener->onError(&event); });
    }
    if (isHeld.isAlive()) {
        loadNext(!std::exchange(_dropsFailedRequest, false));
    }
}

void RequestLoader::dropFailedRequest() {
    _dropsFailedRequest = true;
}

// Erasing moves the follower into the same position. In A, B, C with B current, success leaves the
// index at 1, now C, while failure steps to 2.
void RequestLoader::loadNext(bool keepsCurrent) {
    std::size_t next = _requestIndex.value();
    if (keepsCurrent) {
        ++next;
    } else {
        _pendingRequests.erase(_pendingRequests.begin() + static_cast<std::ptrdiff_t>(next));
    }
    if (next < _pendingRequests.size()) {
        loadRequest(next);
    } else {
        finishLoad();
    }
}

void RequestLoader::finishLoad() {
    _requestIndex.reset();
    if (!hasPendingRequests() || _retrySeconds == 0) {
        _timer.reset();
    } else if (!_timer) {
        // The timer object must exist before `awaitRetry` ties the tick to it. One that already
        // runs is left alone, so its period does not start anew.
        _timer = platform::create<platform::Object>();
        awaitRetry();
    }
}

void RequestLoader::awaitRetry() {
    const auto tick = [this] {
        // The next tick is posted before the retry, so a tick that finds the loader busy does not
        // end the series.
        awaitRetry();
        retryLoadHandler();
    };
    platform::runtime().post(platform::guarded(_timer.get(), tick), _retrySeconds);
}

void RequestLoader::retryLoadHandler() {
    if (!isBusy() && hasPendingRequests()) {
        loadRequest(0);
    }
}

} // namespace morvik
