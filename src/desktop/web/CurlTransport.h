#pragma once

#include "platform/core/Callback.h"
#include "platform/host/WebTransport.h"

#include <chrono>

namespace desktop {

struct WebLimits {
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// In bytes, after decompression.
    std::size_t maxReplySize = std::size_t{8} << 20;
};

/// Web requests on libcurl. They advance only in `poll`, which never waits. Peers are verified, and only http and
/// https are spoken, after a redirect too.
class CurlTransport : public platform::WebTransport {
public:
    explicit CurlTransport(WebLimits limits = {});
    ~CurlTransport() override;

    std::unique_ptr<platform::WebTransfer> send(const platform::WebRequest& request,
                                                platform::Callback<void(platform::WebReply)> onReply) override;

    /// Moves the transfers on, and delivers the replies that are whole.
    void poll();
    bool isBusy() const { return !_transfers.empty(); }

private:
    struct Session;
    class Transfer;

    WebLimits _limits;
    std::unique_ptr<Session> _session; // begun by the first request: most runs make none
    std::vector<Transfer*> _transfers; // those that still owe a reply
};

} // namespace desktop
