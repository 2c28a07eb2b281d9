#pragma once

#include "morvik/services/requestURL/IRequestLoaderListener.h"
#include "platform/web/PictureLoader.h"

#include <memory>
#include <optional>
#include <vector>

namespace morvik {

/// Sends web requests one at a time, first in, first out. A pass walks the queue once: what succeeds leaves it,
/// and what fails stays for the next pass. An error in the listener does not hold the queue up, and a listener may
/// release the loader.
class RequestLoader : public virtual platform::Object {
public:
    /// Requests are told apart by identity.
    using Request = std::shared_ptr<const platform::WebRequest>;

    /// With a retry period, in minutes, failed requests wait for the timer; without, for the next `load`.
    explicit RequestLoader(IRequestLoaderListener* listener = nullptr, int retryConnection = 0);

    /// A request of the content type "image/png" or "binary" is for a picture. One that waits is not queued again.
    virtual void load(const Request& request);

    bool isBusy() const { return _requestIndex.has_value(); }
    bool hasPendingRequests() const { return !_pendingRequests.empty(); }
    const platform::WebLoader& urlLoader() const { return *_urlLoader; }
    const platform::PictureLoader& loader() const { return *_loader; }

    /// From inside `onError`: the request that failed leaves the queue, rather than waiting for the next pass.
    void dropFailedRequest();

protected:
    virtual void loadRequest(std::size_t position);
    virtual void retryLoadHandler();
    virtual void finishLoad();
    virtual void completeHandler(platform::Event& event);
    virtual void failureHandler(platform::ErrorEvent& event);

    void clearPendingRequests() { _pendingRequests.clear(); }

private:
    void listenTo(platform::WebLoader& loader);
    void loadNext(bool keepsCurrent);
    void awaitRetry();

    platform::Ref<IRequestLoaderListener> _listener;
    double _retrySeconds;
    std::shared_ptr<platform::Object> _timer; // the ticks end with it
    std::optional<std::size_t> _requestIndex;
    std::shared_ptr<platform::WebLoader> _urlLoader = platform::create<platform::WebLoader>();
    std::shared_ptr<platform::PictureLoader> _loader = platform::create<platform::PictureLoader>();
    std::vector<Request> _pendingRequests;
    bool _dropsFailedRequest = false; // asked for while `onError` runs
};

} // namespace morvik
