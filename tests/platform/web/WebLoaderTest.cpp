/*
 * Sends requests to a scripted peer and records how they end. Routes are set on the peer first,
 * load() then queues the request, and outcomes arrive only when a later frame runs. The fixture
 * turns each completion or error into one line of event type, status and body, so a test compares
 * whole sequences. Picture loading, form building and the monitor that polls an address are
 * checked on the same peer.
 */
#include "platform/web/MultipartForm.h"
#include "platform/web/PictureLoader.h"
#include "platform/web/ReachabilityMonitor.h"
#include "platform/web/WebLoader.h"
#include "support/Pictures.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

class WebLoaderTest : public RuntimeTest {
protected:
    using Texts = std::vector<std::string>;

    // Listens before it loads, so no outcome can be missed. The result may be dropped, as a loader
    // stays alive until its answer has come.
    template <class Loader = WebLoader>
    std::shared_ptr<Loader> load(WebRequest request) {
        auto loader = create<Loader>();
        for (const auto type : {Event::COMPLETE, ErrorEvent::IO_ERROR}) {
            // Captures a plain reference: a shared pointer held by the loader's own listener would
            // keep the loader alive for good.
            loader->addEventListener(type, [this, type, &self = *loader] {
                outcomes.push_back(std::string(type) + " " + std::to_string(self.status()) + " " + self.data());
            });
        }
        loader->load(std::move(request));
        return loader;
    }

    Texts outcomes;
};

TEST_F(WebLoaderTest, OutcomesArriveLaterAlsoWhenNobodyKeepsTheLoader) {
    testHost.peer.on("/fine", ScriptedWeb::ok("hello"));
    testHost.peer.on("/broken", {.status = 500, .body = "why"});
    testHost.peer.on("/gone", ScriptedWeb::unreachable());
    const Ref<WebLoader> loader = load({.url = "https://example.org/fine"});
    load({.url = "https://example.org/broken"});
    load({.url = "HTTP://example.org/gone"});
    // Has no listeners and no owner, so it adds no outcome, but its failure must still pass
    // without harm.
    create<WebLoader>()->load({.url = "http://example.org/gone"});
    EXPECT_TRUE(outcomes.empty());

    frame();
    // Status 0 with an empty body means that no reply came at all.
    EXPECT_EQ(outcomes, (Texts{"complete 200 hello", "ioError 500 why", "ioError 0 "}));
    EXPECT_FALSE(loader);
}

TEST_F(WebLoaderTest, UnsafeRequestsFailLaterWithoutBeingSent) {
    // Addresses without a usable scheme or host, a space inside one, and a method or header that
    // would break the request's own lines.
    const std::vector<WebRequest> requests{{.url = ""},
                                           {.url = "type=velzora"},
                                           {.url = "file:///etc/passwd"},
                                           {.url = "?next=http://example.org"},
                                           {.url = "http:///path"},
                                           {.url = "http://example.org/a b"},
                                           {.url = "http://example.org", .method = "GET / HTTP/1.1"},
                                           {.url = "http://example.org", .headers = {{"A", "b\r\nC: d"}}}};
    for (const WebRequest& request : requests) {
        load(request);
    }
    EXPECT_TRUE(outcomes.empty());
    frame();
    // Each request fails in the same way, one frame later, and none reaches the peer.
    EXPECT_EQ(outcomes, Texts(requests.size(), "ioError 0 "));
    EXPECT_TRUE(testHost.peer.requests.empty());
}

TEST_F(WebLoaderTest, OnlyTheLatestRequestIsAnsweredAndAListenerMaySendTheNext) {
    // Answers each address with the address itself, so the outcomes show which request was
    // answered.
    testHost.peer.on("", [](const WebRequest& request) { return ScriptedWeb::ok(request.url); });
    load({.url = "http://closed"})->close();
    const auto loader = load({.url = "refused"});
    // Replaces the request still under way, whose address would have failed and must leave no
    // outcome.
    loader->load({.url = "http://first"});
    // Added after the recording listener, so the first outcome is noted before this one sends the
    // next request. The check on the body ends the chain after one round.
    loader->addEventListener(Event::COMPLETE, [&self = *loader] {
        if (self.data() == "http://first") {
            self.load({.url = "http://second"});
        }
    });
    step(0.1);
    EXPECT_EQ(outcomes, (Texts{"complete 200 http://first", "complete 200 http://second"}));
}

TEST_F(WebLoaderTest, AReplyThatIsNoPictureIsAnError) {
    testHost.peer.on("logo", ScriptedWeb::ok(std::string(asText(encodePng(solidBitmap(5, 3))))));
    testHost.peer.on("page", ScriptedWeb::ok("<html>"));
    const auto logo = load<PictureLoader>({.url = "http://example.org/logo"});
    load<PictureLoader>({.url = "http://example.org/page"});
    frame();
    EXPECT_EQ(logo->bitmap().width, 5);
    // The reply itself succeeded with status 200; only its content makes it an error, and the body
    // stays readable.
    EXPECT_EQ(outcomes.at(1), "ioError 200 <html>");
}

TEST_F(WebLoaderTest, AMultipartFormHasItsPartsInOrder) {
    // Fixes the random source so that the boundary is known: 32 times the letter y.
    testHost.random().fixed = 0.999;
    MultipartForm form;
    form.addFile(asBytes("DATA"), "a\".jpg", "source");
    form.addVariable("message", "hi");
    const WebRequest request = form.toRequest("http://example.org");

    const std::string boundary(32, 'y');
    const std::string part = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    EXPECT_EQ(request.contentType, "multipart/form-data; boundary=" + boundary);
    // Variables come before files, although the file was added first. The quote in the file name
    // is written as %22 in the header but stays as it is in the Filename part.
    EXPECT_EQ(request.body, part + "\"message\"\r\n\r\nhi\r\n" + part + "\"Filename\"\r\n\r\na\".jpg\r\n" + part +
                                "\"source\"; filename=\"a%22.jpg\"\r\nContent-Type: application/octet-stream\r\n\r\n"
                                "DATA\r\n" +
                                part + "\"Upload\"\r\n\r\nSubmit Query\r\n--" + boundary + "--");
}

TEST_F(WebLoaderTest, TheMonitorReportsItsFirstFindingAndThenChanges) {
    ReachabilityMonitor monitor("https://example.org");
    std::vector<bool> reports;
    monitor.addEventListener(ReachabilityMonitor::STATUS, [&] { reports.push_back(monitor.isAvailable()); });
    testHost.peer.on("", ScriptedWeb::unreachable());
    monitor.start();
    // Several rounds may fail in this time, yet only the first finding is reported, then the
    // change once the peer answers.
    step(25, 0.5);
    testHost.peer.on("", ScriptedWeb::ok(""));
    step(10, 0.5);
    EXPECT_EQ(reports, (std::vector{false, true}));

    monitor.stop();
    // Starting again makes the next finding a first one, so true is reported a second time
    // although nothing changed.
    monitor.start();
    testHost.peer.requests.clear();
    step(15, 0.5);
    EXPECT_EQ(reports, (std::vector{false, true, true}));
    EXPECT_EQ(testHost.peer.requests.size(), 1U) << "the stopped round must not go on asking";
}

} // namespace
} // namespace platform
