/*
 * Keeps each request as an exchange that rules answer in `deliver` or the test answers in
 * `answer`. The exchange is shared with the transfer handed to the caller, and its `onReply` is
 * the one sign that it still hangs: replying or destroying the transfer empties it.
 */
#include "support/ScriptedWeb.h"

#include <algorithm>
#include <utility>

namespace platform {

struct ScriptedWeb::Exchange {
    WebRequest request;
    Callback<void(WebReply)> onReply; // none once answered or abandoned

    bool hangsAt(std::string_view urlPart) const { return onReply && request.url.find(urlPart) != std::string::npos; }
    // Emptied before the call, so that the request already counts as answered while the callback
    // runs, even if that destroys the transfer.
    void reply(WebReply reply) { std::exchange(onReply, nullptr)(std::move(reply)); }
};

std::unique_ptr<WebTransfer> ScriptedWeb::send(const WebRequest& request, Callback<void(WebReply)> onReply) {
    struct Transfer : WebTransfer {
        std::shared_ptr<Exchange> exchange;

        ~Transfer() override { exchange->onReply = nullptr; }
    };

    requests.push_back(request);
    auto transfer = std::make_unique<Transfer>();
    transfer->exchange = _exchanges.emplace_back(std::make_shared<Exchange>(Exchange{request, std::move(onReply)}));
    return transfer;
}

void ScriptedWeb::on(std::string urlPart, WebReply reply) {
    on(std::move(urlPart), [reply = std::move(reply)](const WebRequest&) { return reply; });
}

void ScriptedWeb::on(std::string urlPart, Responder responder) {
    // Put in front, so that the search in `deliver` meets the newest rule first.
    _rules.insert(_rules.begin(), {std::move(urlPart), std::move(responder)});
}

bool ScriptedWeb::answer(std::string_view urlPart, WebReply reply) {
    const auto found = std::ranges::find_if(_exchanges, [&](const auto& each) { return each->hangsAt(urlPart); });
    if (found == _exchanges.end()) {
        return false;
    }
    (*found)->reply(std::move(reply));
    return true;
}

std::size_t ScriptedWeb::hangingCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(_exchanges, [](const auto& exchange) { return exchange->hangsAt(""); }));
}

void ScriptedWeb::deliver() {
    // By index, because a reply may send the next request.
    for (std::size_t i = 0, count = _exchanges.size(); i < count; ++i) {
        // Refers to the exchange itself, not to its slot, so it stays valid when a reply sends a
        // request and the vector grows. That new request lies beyond `count` and waits for the
        // next call.
        Exchange& exchange = *_exchanges[i];
        const auto rule =
            std::ranges::find_if(_rules, [&](const Rule& each) { return exchange.hangsAt(each.urlPart); });
        // When the matching rule gives none, the request goes on hanging; older rules are not
        // tried.
        if (std::optional<WebReply> reply = rule == _rules.end() ? std::nullopt : rule->responder(exchange.request)) {
            exchange.reply(std::move(*reply));
        }
    }
    std::erase_if(_exchanges, [](const auto& exchange) { return !exchange->onReply; });
}

} // namespace platform
