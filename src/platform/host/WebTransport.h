#pragma once

#include "platform/core/Callback.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct WebHeader {
    std::string name;
    std::string value;

    friend bool operator==(const WebHeader&, const WebHeader&) = default;
};

struct WebRequest {
    /// With its query.
    std::string url;
    /// "GET", "POST" or "DELETE".
    std::string method = "GET";
    /// Of the body. With none, a body is sent as form variables.
    std::string contentType;
    std::vector<WebHeader> headers;
    /// Text or bytes. A GET sends none.
    std::string body;
};

struct WebReply {
    /// The HTTP status; 0 when no whole reply came.
    int status = 0;
    /// Also that of an error status.
    std::string body;
    /// Why no whole reply came. It never holds the address, so it is safe to log.
    std::string failure;

    bool isSuccess() const { return status >= 200 && status < 300; }
};

/// A request in flight. Destroying it abandons the request. It must not outlive its transport.
class WebTransfer {
public:
    virtual ~WebTransfer() = default;
};

class WebTransport {
public:
    virtual ~WebTransport() = default;

    /// `onReply` runs once, between frames and never inside this call; it may destroy the transfer.
    virtual std::unique_ptr<WebTransfer> send(const WebRequest& request, Callback<void(WebReply)> onReply) = 0;
};

} // namespace platform
