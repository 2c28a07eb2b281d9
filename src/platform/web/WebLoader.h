#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/host/WebTransport.h"

#include <memory>
#include <string>

namespace platform {

/// Sends one request at a time. Each ends in "complete" or in an "ioError" `ErrorEvent`, between frames and
/// never inside `load`. An error status is an error, and so is anything but an absolute http or https address.
/// Make it with `create`: it lives on while its request is in flight, also when nobody keeps it.
class WebLoader : public EventDispatcher {
public:
    /// Abandons the request before, if that is still in flight.
    void load(WebRequest request);
    /// Abandons the request in flight; no event follows.
    void close();

    bool isLoading() const { return _transfer != nullptr; }
    const WebRequest& request() const { return _request; }

    /// The body of the last reply, that of an error reply too.
    const std::string& data() const { return _reply.body; }
    /// Of the last reply; 0 when none came.
    int status() const { return _reply.status; }

protected:
    /// Makes sense of a successful reply; false turns it into an error.
    virtual bool accept(const std::string& /*body*/) { return true; }

private:
    void finish(WebReply reply);
    void fail(const std::string& reason);

    WebRequest _request;
    WebReply _reply;
    std::unique_ptr<WebTransfer> _transfer;
};

} // namespace platform
