/*
 * Runs web requests side by side on one libcurl multi handle. Sending creates a transfer that the
 * caller owns, while the transport keeps only a plain pointer to it until its reply is delivered.
 * Nothing moves until `poll`, which lets libcurl work, marks the finished transfers with their
 * result, and then hands out the replies in a separate pass. A transfer that could not be set up
 * takes the same path, so its failure also arrives from `poll` and not from within `send`. The
 * transport must outlive its transfers, whose destructors reach back into it.
 */
#include "desktop/web/CurlTransport.h"

#include "desktop/Handle.h"
#include "platform/core/Callback.h"
#include "platform/core/Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace desktop {

struct CurlTransport::Session {
    Handle<CURLM, curl_multi_cleanup> multi;

    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }

    ~Session() {
        // The multi handle must go before libcurl's global state; left to the member's own
        // destruction, it would go after.
        multi.reset();
        curl_global_cleanup();
    }
};

class CurlTransport::Transfer : public platform::WebTransfer {
public:
    Transfer(CurlTransport& transport, const platform::WebRequest& request,
             platform::Callback<void(platform::WebReply)> onReply)
        : _transport(transport), _easy(curl_easy_init()), _onReply(std::move(onReply)) {
        setPolicy();
        setRequest(request);
        // A transfer whose options were refused is not started, but is still listed below, so that
        // the next `poll` delivers its failure.
        if (!_result && curl_multi_add_handle(_transport._session->multi.get(), _easy.get()) != CURLM_OK) {
            _result = CURLE_FAILED_INIT;
        }
        _transport._transfers.push_back(this);
    }

    // Destroying a transfer abandons it without calling back. It leaves the multi handle before
    // the easy handle is freed; the erase finds nothing if the reply was already delivered.
    ~Transfer() override {
        curl_multi_remove_handle(_transport._session->multi.get(), _easy.get());
        std::erase(_transport._transfers, this);
    }

    const CURL* handle() const { return _easy.get(); }
    bool hasEnded() const { return _result.has_value(); }
    void end(CURLcode result) { _result = result; }

    /// The transfer may be gone afterwards.
    void deliver() {
        platform::WebReply reply;
        if (_result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
            reply = {.status = static_cast<int>(status), .body = std::move(_body)};
        } else {
            reply.failure = _result == CURLE_WRITE_ERROR ? "The reply is too large." : curl_easy_strerror(*_result);
        }
        // Unlisted before the callback runs, so that this transfer no longer counts as busy and is
        // not delivered twice. The callback is moved out of the member, because it may destroy
        // this transfer while it is still running.
        std::erase(_transport._transfers, this);
        std::exchange(_onReply, nullptr)(std::move(reply));
    }

private:
    static constexpr const char* PROTOCOLS = "http,https";
    static constexpr long MAX_REDIRECTS = 10;

    /// An option that is refused fails the transfer, rather than sending it with less care.
    template <class Setting>
    void set(CURLoption option, Setting setting) {
        // A later success leaves an earlier failure in place, so one refused option is enough to
        // stop the transfer.
        if (const CURLcode result = curl_easy_setopt(_easy.get(), option, setting); result != CURLE_OK) {
            _result = result;
        }
    }

    void setPolicy() {
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_transport._limits.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // or abandoning a request would wait for its name lookup
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_USERAGENT, "Quorvane/" QUORVANE_VERSION);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    void setRequest(const platform::WebRequest& request) {
        set(CURLOPT_URL, request.url.c_str());
        // A POST carries its body even when that is empty, a GET drops it, and any other method
        // sends one only if there is one. The size is set before the copy, since libcurl reads it
        // to know how much to copy. For a PUT with a body, these options select a POST, which the
        // custom request below then renames.
        if (request.method == "POST" || (request.method != "GET" && !request.body.empty())) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        if (request.method != "GET" && request.method != "POST") {
            set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }

        bool hasContentType = false;
        for (const platform::WebHeader& header : request.headers) {
            addHeader(header.name + ": " + header.value);
            hasContentType = hasContentType || platform::toLowerCase(header.name) == "content-type";
        }
        if (!hasContentType && !request.contentType.empty()) {
            addHeader("Content-Type: " + request.contentType);
        }
        addHeader("Expect:"); // sends a large body without first asking whether it may
        set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void addHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    // Checks before appending, so the body never exceeds the limit: with a limit of 100 bytes and
    // 90 held, a piece of 10 is kept and one of 11 refused. The refusal ends the transfer with the
    // write error that `deliver` reports as too large.
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self._body.size() + size > self._transport._limits.maxReplySize) {
            return CURL_WRITEFUNC_ERROR;
        }
        self._body.append(data, size);
        return size;
    }

    CurlTransport& _transport;
    // libcurl does not copy this list, so it is declared before the easy handle and thereby freed
    // after it.
    Handle<curl_slist, curl_slist_free_all> _headers;
    Handle<CURL, curl_easy_cleanup> _easy;
    platform::Callback<void(platform::WebReply)> _onReply;
    std::string _body;
    // Empty while the transfer runs; once set, the transfer is due for delivery.
    std::optional<CURLcode> _result;
};

CurlTransport::CurlTransport(WebLimits limits) : _limits(limits) {}
// Defined here, where `Session` is a complete type that its unique pointer can delete.
CurlTransport::~CurlTransport() = default;

std::unique_ptr<platform::WebTransfer> CurlTransport::send(const platform::WebRequest& request,
                                                           platform::Callback<void(platform::WebReply)> onReply) {
    if (!_session) {
        _session = std::make_unique<Session>();
    }
    return std::make_unique<Transfer>(*this, request, std::move(onReply));
}

void CurlTransport::poll() {
    if (!isBusy()) {
        return;
    }
    int count = 0;
    curl_multi_perform(_session->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_session->multi.get(), &count)) {
        const auto transfer = std::ranges::find(_transfers, message->easy_handle, &Transfer::handle);
        if (message->msg == CURLMSG_DONE && transfer != _transfers.end()) {
            (*transfer)->end(message->data.result);
        }
    }

    // Searched anew each time, because a reply may start and abandon any transfers.
    for (std::size_t left = _transfers.size(); left > 0; --left) {
        // The loop runs at most as often as there were transfers at its start, so replies that
        // keep starting requests which fail at once cannot hold `poll` here.
        const auto ended = std::ranges::find_if(_transfers, &Transfer::hasEnded);
        if (ended == _transfers.end()) {
            break;
        }
        (*ended)->deliver();
    }
}

} // namespace desktop
