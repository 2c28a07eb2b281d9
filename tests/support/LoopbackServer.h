#pragma once

#include "support/ScriptedWeb.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A real HTTP server on this machine, for looking at what is on the wire.
class LoopbackServer {
public:
    /// A reply of this status leads to the address in its body.
    static constexpr int REDIRECT = 302;

    /// `responder` runs on the server's threads, one request at a time. When it gives none, the request hangs.
    explicit LoopbackServer(ScriptedWeb::Responder responder);
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40123/".
    std::string root() const;
    /// An address on this machine that refuses connections.
    static std::string refusingRoot() { return "http://127.0.0.1:1/"; }

    /// All that arrived, in order, with the address and the body as they were sent.
    std::vector<WebRequest> requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace platform
