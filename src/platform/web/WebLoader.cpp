#include "platform/web/WebLoader.h"

#include "platform/core/Callback.h"
#include "platform/core/KeepAlive.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/stage/Runtime.h"
#include "platform/web/WebAddress.h"

#include <algorithm>

namespace platform {
namespace {

/// A request that is never sent, and fails like any other.
class RefusedTransfer : public WebTransfer, public virtual Object {
public:
    // Posted and not called at once, because `load` must first store this transfer and return.
    RefusedTransfer(std::string reason, Callback<void(WebReply)> onReply) {
        runtime().post(guarded(
            this, [reason = std::move(reason), onReply = std::move(onReply)] { onReply({.failure = reason}); }));
    }
};

bool breaksLine(std::string_view text) {
    // The length is given because the text ends in a zero character, at which a plain literal
    // would stop.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Empty for a request that may be sent.
std::string reasonToRefuse(const WebRequest& request) {
    if (!isWebAddress(request.url)) {
        return "The address is not an absolute http or https address.";
    }
    if (request.method != "GET" && request.method != "POST" && request.method != "DELETE") {
        return "The method is not supported.";
    }
    const auto isBroken = [](const WebHeader& header) { return breaksLine(header.name) || breaksLine(header.value); };
    if (breaksLine(request.contentType) || std::ranges::any_of(request.headers, isBroken)) {
        return "A header holds a line break.";
    }
    return {};
}

} // namespace

void WebLoader::load(WebRequest request) {
    _request = std::move(request);
    _reply = {};
    keepAlive(*this);

    const auto onReply = [this](WebReply reply) { runHandler([&] { finish(std::move(reply)); }); };
    if (std::string reason = reasonToRefuse(_request); !reason.empty()) {
        _transfer = std::make_unique<RefusedTransfer>(std::move(reason), onReply);
    } else {
        _transfer = host().web().send(_request, onReply);
    }
}

void WebLoader::close() {
    _transfer.reset();
    letGo(*this);
}

void WebLoader::finish(WebReply reply) {
    _transfer.reset();
    _reply = std::move(reply);
    // Held to the end of the method, so that the loader outlasts its own dispatch when nobody else
    // keeps it.
    const auto lastOwner = letGo(*this);

    if (_reply.status == 0) {
        fail(_reply.failure);
    } else if (!_reply.isSuccess()) {
        fail("The server answered with status " + std::to_string(_reply.status) + ".");
    } else if (!accept(_reply.body)) {
        fail("The reply cannot be read.");
    } else {
        dispatchEventWith(Event::COMPLETE);
    }
}

void WebLoader::fail(const std::string& reason) {
    // Whoever asked may be gone by now, and that is no fault.
    if (hasEventListener(ErrorEvent::IO_ERROR)) {
        dispatchEvent(ErrorEvent(ErrorEvent::IO_ERROR, reason, _reply.status));
    }
}

} // namespace platform
