#include "desktop/web/CurlTransport.h"

#include "platform/web/MultipartForm.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <openssl/x509.h>

#include <future>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class CurlTransportTest : public platform::RuntimeTest {
protected:
    CurlTransportTest() {
        setenv("no_proxy", "*", 1);
        const auto echo = [](const Request& request, Response& response) {
            response.body = request.method + " " + request.target + " [" + request.get_header_value("Content-Type") +
                            "] [" + request.get_header_value("Authorization") + "] " + request.body;
        };
        server.Get("/echo", echo).Post("/echo", echo).Delete("/echo", echo);
        server.Post("/upload", [](const Request& request, Response& response) {
            response.body = request.get_file_value("message").content + request.get_file_value("source").content;
        });
        server.Get("/broken", [](const Request&, Response& response) {
            response.status = 500;
            response.body = "why";
        });
        server.Get("/redirect",
                   [](const Request& request, Response& response) { response.set_redirect(request.get_param_value("to")); });
        server.Get("/huge", [](const Request&, Response& response) { response.body.assign(100'001, 'x'); });
        server.Get("/hang", [ended = testEnd.get_future().share()](const Request&, Response&) { ended.wait(); });
        server.start();
    }

    ~CurlTransportTest() override { testEnd.set_value(); }

    static platform::WebReply fetch(CurlTransport& through, const platform::WebRequest& request) {
        std::optional<platform::WebReply> reply;
        const auto transfer = through.send(request, [&](platform::WebReply arrived) { reply = std::move(arrived); });
        EXPECT_FALSE(reply);
        while (!reply) {
            through.poll();
            std::this_thread::sleep_for(1ms);
        }
        return *reply;
    }

    platform::WebReply fetch(const platform::WebRequest& request) { return fetch(transport, request); }

    std::promise<void> testEnd;
    platform::LoopbackServer server;
    CurlTransport transport{{.maxReplySize = 100'000}};
};

TEST_F(CurlTransportTest, PutsEachMethodOnTheWireAsAsked) {
    const std::string url = server.url("/echo");
    EXPECT_EQ(fetch({.url = url + "?a=%20b", .headers = {{"Authorization", "OAuth x"}}, .body = "unsent"}).body,
              "GET /echo?a=%20b [] [OAuth x] ");
    EXPECT_EQ(fetch({.url = url, .method = "POST", .body = "a=1"}).body,
              "POST /echo [application/x-www-form-urlencoded] [] a=1");
    EXPECT_EQ(fetch({.url = url, .method = "POST", .contentType = "application/json"}).body,
              "POST /echo [application/json] [] ");
    EXPECT_EQ(fetch({.url = url, .method = "DELETE", .contentType = "text/plain", .body = "it"}).body,
              "DELETE /echo [text/plain] [] it");

    const std::string binary("\0\r\n\xFF", 4);
    platform::MultipartForm form;
    form.addVariable("message", "hi");
    form.addFile(platform::asBytes(binary), "a.jpg", "source");
    EXPECT_EQ(fetch(form.toRequest(server.url("/upload"))).body, "hi" + binary);
}

TEST_F(CurlTransportTest, AnErrorReplyKeepsItsBody) {
    EXPECT_THAT(fetch({.url = server.url("/broken")}), testing::FieldsAre(500, "why", ""));
}

TEST_F(CurlTransportTest, RedirectsLeadOnlyToTheWebAndCarryNoAuthorizationToOtherPeers) {
    platform::LoopbackServer other;
    other.Get("/", [](const Request& request, Response& response) {
        response.body = "other:" + request.get_header_value("Authorization");
    });
    other.start();
    EXPECT_EQ(fetch({.url = server.url("/redirect?to=" + other.url("/")), .headers = {{"Authorization", "x"}}}).body,
              "other:");
    EXPECT_THAT(fetch({.url = server.url("/redirect?to=file:///etc/passwd")}),
                testing::FieldsAre(0, "", "Unsupported protocol"));
}

TEST_F(CurlTransportTest, RefusingHangingAndOversizedPeersFailWithoutNamingTheAddress) {
    const auto isFailure = testing::FieldsAre(0, "", testing::AllOf(testing::Ne(""), Not(testing::HasSubstr("secret"))));
    EXPECT_THAT(fetch({.url = "http://127.0.0.1:1/?secret"}), isFailure);
    EXPECT_THAT(fetch({.url = server.url("/huge?secret")}), isFailure);
    CurlTransport impatient({.timeout = 100ms});
    EXPECT_THAT(fetch(impatient, {.url = server.url("/hang?secret")}), isFailure);
}

TEST_F(CurlTransportTest, AnAbandonedTransferIsSilentAndHoldsNothingUp) {
    auto hanging = transport.send({.url = server.url("/hang")}, [](const platform::WebReply&) { ADD_FAILURE(); });
    EXPECT_EQ(fetch({.url = server.url("/echo")}).status, 200);
    hanging.reset();
    EXPECT_FALSE(transport.isBusy());
    EXPECT_EQ(fetch({.url = server.url("/echo")}).status, 200);
}

TEST_F(CurlTransportTest, APeerThatSignedItsOwnCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, platform::asBytes("127.0.0.1").data(), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&impostor] { impostor.listen_after_bind(); });
    const platform::WebReply reply = fetch({.url = "https://127.0.0.1:" + std::to_string(port)});
    impostor.stop();
    EXPECT_THAT(reply, testing::FieldsAre(0, "", testing::HasSubstr("certificate")));
}

} // namespace
} // namespace desktop
