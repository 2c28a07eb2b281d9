/*
 * Serves HTTP on a free loopback port from a thread of its own, records each routed request and
 * answers with what the responder gives. Requests pass through hideContentType before they are
 * routed to State::serve, which puts the header's name back. The mutex guards the recorded list
 * and the responder, while a shared future lets hanging requests wait until the destructor
 * releases them.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

namespace platform {
namespace {

constexpr const char* HIDDEN_CONTENT_TYPE = "Sent-Content-Type";

/// Keeps the library from parsing a multipart body, which it refuses when no line end follows the last delimiter.
httplib::Server::HandlerResponse hideContentType(const httplib::Request& request, httplib::Response& /*response*/) {
    // Renames the header's node in place, keeping its value, and returns Unhandled so that routing
    // goes on.
    httplib::Headers& headers = const_cast<httplib::Request&>(request).headers;
    if (auto header = headers.extract("Content-Type")) {
        header.key() = HIDDEN_CONTENT_TYPE;
        headers.insert(std::move(header));
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

} // namespace

struct LoopbackServer::State {
    void serve(const httplib::Request& incoming, httplib::Response& outgoing);

    ScriptedWeb::Responder responder;
    std::string origin;
    std::vector<WebRequest> requests;
    std::mutex mutex;
    std::promise<void> stop;
    // Must follow the promise, because members are initialized in the order of their declaration.
    std::shared_future<void> stopped = stop.get_future();
    httplib::Server server;
    std::thread thread;
};

void LoopbackServer::State::serve(const httplib::Request& incoming, httplib::Response& outgoing) {
    WebRequest request{.url = origin + incoming.target,
                       .method = incoming.method,
                       .contentType = incoming.get_header_value(HIDDEN_CONTENT_TYPE),
                       .body = incoming.body};
    for (const auto& [name, value] : incoming.headers) {
        request.headers.push_back({name == HIDDEN_CONTENT_TYPE ? "Content-Type" : name, value});
    }

    // Held while the responder runs, so that its calls never overlap. Released before the reply,
    // since a hanging request would otherwise block the others and requests().
    std::unique_lock lock(mutex);
    requests.push_back(request);
    const std::optional<WebReply> reply = responder(request);
    lock.unlock();

    if (reply && reply->status == REDIRECT) {
        outgoing.set_redirect(reply->body, REDIRECT);
    } else if (reply) {
        outgoing.status = reply->status;
        outgoing.set_content(reply->body, "text/plain");
    } else {
        // Waits on a copy of its own, as several requests may hang at once.
        std::shared_future(stopped).wait();
    }
}

LoopbackServer::LoopbackServer(ScriptedWeb::Responder responder) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.responder = std::move(responder);
    const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
        state.serve(request, response);
    };
    state.server.set_pre_routing_handler(hideContentType);
    state.server.Get(".*", serve).Post(".*", serve).Delete(".*", serve);
    state.server.set_keep_alive_max_count(1); // an idle connection would delay the end
    state.origin = "http://127.0.0.1:" + std::to_string(state.server.bind_to_any_port("127.0.0.1"));
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // Returns only once the server runs, so a test can send at once.
    while (!state.server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // Comes first: a hanging handler would otherwise never return, and the join would wait for it
    // forever.
    _state->stop.set_value();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::root() const {
    return _state->origin + "/";
}

std::vector<WebRequest> LoopbackServer::requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

} // namespace platform
