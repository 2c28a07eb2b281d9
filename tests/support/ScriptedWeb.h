#pragma once

#include "platform/host/WebTransport.h"

#include <optional>
#include <string_view>

namespace platform {

/// The web as a test scripts it. A request that a rule matches is answered at the next frame; any other hangs
/// until the test answers it.
class ScriptedWeb : public WebTransport {
public:
    /// None leaves the request hanging.
    using Responder = std::function<std::optional<WebReply>(const WebRequest&)>;

    static WebReply ok(std::string body) { return {.status = 200, .body = std::move(body)}; }
    static WebReply unreachable() { return {.failure = "The server cannot be reached."}; }

    std::unique_ptr<WebTransfer> send(const WebRequest& request, Callback<void(WebReply)> onReply) override;

    /// A rule for the addresses that contain `urlPart`. The newest matching rule holds.
    void on(std::string urlPart, WebReply reply);
    void on(std::string urlPart, Responder responder);

    /// Answers, at once, the oldest hanging request whose address contains `urlPart`; false when there is none.
    bool answer(std::string_view urlPart, WebReply reply);
    std::size_t hangingCount() const;

    /// Lets the rules answer what was sent so far.
    void deliver();

    /// All that was sent, in order.
    std::vector<WebRequest> requests;

private:
    struct Exchange;
    struct Rule {
        std::string urlPart;
        Responder responder;
    };

    std::vector<Rule> _rules;
    std::vector<std::shared_ptr<Exchange>> _exchanges;
};

} // namespace platform
