/*
 * Runs the curl transport against servers on the loopback address, where the path of a request
 * decides how the peer behaves. The tests send a request through fetch(), which polls the
 * transport on the test's own thread until the reply callback has run. The echo reply spells out
 * method, path, content type, authorization and body, so that one string comparison checks the
 * whole request as it arrived.
 */
#include "desktop/web/CurlTransport.h"
#include "platform/web/MultipartForm.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <thread>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using platform::LoopbackServer;
using platform::ScriptedWeb;

std::optional<platform::WebReply> answerByPath(const platform::WebRequest& request) {
    const std::string path = request.url.substr(request.url.find('/', std::string_view("http://").size()));
    if (path.starts_with("/hang")) {
        // No reply at all: the peer keeps the request open, as the timeout and the abandoned
        // transfer need it.
        return std::nullopt;
    }
    if (path.starts_with("/huge")) {
        // One byte more than the fixture's transport accepts.
        return ScriptedWeb::ok(std::string(100'001, 'x'));
    }
    if (path.starts_with("/broken")) {
        return platform::WebReply{500, "why"};
    }
    if (path.starts_with("/redirect")) {
        return platform::WebReply{LoopbackServer::REDIRECT, path.substr(path.find('=') + 1)};
    }
    const auto authorization = std::ranges::find(request.headers, "Authorization", &platform::WebHeader::name);
    return ScriptedWeb::ok(request.method + " " + path + " [" + request.contentType + "] [" +
                           (authorization == request.headers.end() ? "" : authorization->value) + "] " + request.body);
}

class CurlTransportTest : public platform::RuntimeTest {
protected:
    // libcurl reads this variable, and "*" matches every host, so a proxy set up on the machine
    // cannot get between the test and its server.
    CurlTransportTest() { setenv("no_proxy", "*", 1); }

    static platform::WebReply fetch(CurlTransport& through, const platform::WebRequest& request) {
        std::optional<platform::WebReply> reply;
        // The handle must live until the reply is in: dropping it abandons the transfer, and the
        // loop below has no deadline of its own.
        const auto transfer = through.send(request, [&](platform::WebReply arrived) { reply = std::move(arrived); });
        // The callback may not run inside send() but only from a later poll().
        EXPECT_FALSE(reply);
        while (!reply) {
            through.poll();
            std::this_thread::sleep_for(1ms);
        }
        return *reply;
    }

    platform::WebReply fetch(const platform::WebRequest& request) { return fetch(transport, request); }

    LoopbackServer server{answerByPath};
    CurlTransport transport{{.maxReplySize = 100'000}};
};

TEST_F(CurlTransportTest, PutsEachMethodOnTheWireAsAsked) {
    const std::string url = server.root() + "echo";
    // A GET drops its body and sends no content type, and the escaped space arrives as it was
    // written.
    EXPECT_EQ(fetch({.url = url + "?a=%20b", .headers = {{"Authorization", "OAuth x"}}, .body = "unsent"}).body,
              "GET /echo?a=%20b [] [OAuth x] ");
    EXPECT_EQ(fetch({.url = url, .method = "POST", .body = "a=1"}).body,
              "POST /echo [application/x-www-form-urlencoded] [] a=1");
    EXPECT_EQ(fetch({.url = url, .method = "POST", .contentType = "application/json"}).body,
              "POST /echo [application/json] [] ");
    EXPECT_EQ(fetch({.url = url, .method = "DELETE", .contentType = "text/plain", .body = "it"}).body,
              "DELETE /echo [text/plain] [] it");

    // The length is given because the first byte is a NUL, at which a plain C string would end.
    const std::string binary("\0\r\n\xFF", 4);
    platform::MultipartForm form;
    form.addVariable("message", "hi");
    form.addFile(platform::asBytes(binary), "a.jpg", "source");
    const platform::WebRequest upload = form.toRequest(url);
    EXPECT_EQ(fetch(upload).body, "POST /echo [" + upload.contentType + "] [] " + upload.body);
}

TEST_F(CurlTransportTest, AnErrorReplyKeepsItsBody) {
    // The last field is the error text. It stays empty, since a reply with status 500 is still a
    // completed transfer.
    EXPECT_THAT(fetch({.url = server.root() + "broken"}), testing::FieldsAre(500, "why", ""));
}

TEST_F(CurlTransportTest, RedirectsLeadOnlyToTheWebAndCarryNoAuthorizationToOtherPeers) {
    // A second server differs from the first by its port, which is enough to make it another peer
    // that must not see the header.
    const LoopbackServer other(answerByPath);
    EXPECT_EQ(fetch({.url = server.root() + "redirect?to=" + other.root(), .headers = {{"Authorization", "x"}}}).body,
              "GET / [] [] ");
    EXPECT_THAT(fetch({.url = server.root() + "redirect?to=file:///etc/passwd"}),
                testing::FieldsAre(0, "", "Unsupported protocol"));
}

TEST_F(CurlTransportTest, RefusingHangingAndOversizedPeersFailWithoutNamingTheAddress) {
    // A failed transfer has status 0, no body and an error text, which must not repeat the query
    // of the address.
    const auto isFailure =
        testing::FieldsAre(0, "", testing::AllOf(testing::Ne(""), Not(testing::HasSubstr("secret"))));
    EXPECT_THAT(fetch({.url = LoopbackServer::refusingRoot() + "?secret"}), isFailure);
    EXPECT_THAT(fetch({.url = server.root() + "huge?secret"}), isFailure);
    CurlTransport impatient({.timeout = 100ms});
    EXPECT_THAT(fetch(impatient, {.url = server.root() + "hang?secret"}), isFailure);
}

TEST_F(CurlTransportTest, AnAbandonedTransferIsSilentAndHoldsNothingUp) {
    auto hanging = transport.send({.url = server.root() + "hang"}, [](const platform::WebReply&) { ADD_FAILURE(); });
    EXPECT_EQ(fetch({.url = server.root() + "echo"}).status, 200);
    // Dropping the handle ends the transfer at once, without a poll() and without the callback.
    hanging.reset();
    EXPECT_FALSE(transport.isBusy());
    EXPECT_EQ(fetch({.url = server.root() + "echo"}).status, 200);
}

TEST_F(CurlTransportTest, APeerThatSignedItsOwnCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // The name still belongs to the certificate, so the entry is added in place and nothing is
    // freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, platform::asBytes("127.0.0.1").data(), -1, -1, 0);
    // Issuer and subject are the same name, and the key signs its own certificate.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago for an hour, so that the dates give no other reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&impostor] { impostor.listen_after_bind(); });
    const platform::WebReply reply = fetch({.url = "https://127.0.0.1:" + std::to_string(port)});
    // Ends listen_after_bind(), without which the thread's destructor would wait for ever.
    impostor.stop();
    EXPECT_THAT(reply, testing::FieldsAre(0, "", testing::HasSubstr("certificate")));
}

} // namespace
} // namespace desktop
