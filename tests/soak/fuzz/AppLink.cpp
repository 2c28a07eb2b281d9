// The input is the link that arrives while a login waits for one.

#include "desktop/web/AppLinkSocket.h"
#include "morvik/services/api/facebook/FacebookHosts.h"
#include "soak/fuzz/Fuzzing.h"
#include "support/TestRuntime.h"
#include "support/WebForms.h"

namespace quorvane {

void fuzz(platform::ByteView input) {
    using Network = morvik::FakeSocialNetwork;

    const std::string link(platform::asText(input));
    // isLink only decides whether the check below applies: a link it turns down is still handed to
    // the login further on, so the login has to cope with any bytes at all.
    if (desktop::AppLinkSocket::isLink(link)) {
        // The explicit length of 3 is needed because the literal begins with a NUL, and without it
        // the view would be empty.
        require(link.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos, "a link is one line");
    }

    platform::TestRuntime run;
    run.startEngine();
    const auto login = createLogin();
    login->start(false);
    platform::runtime().invoke(link);

    // No request at all is fine, as for a link that the login ignores; the rules bind only what is
    // sent.
    for (const platform::WebRequest& request : run.testHost.peer.requests) {
        platform::FormFields query = platform::queryOf(request.url);
        require(link.starts_with(Network::REDIRECT), "only the login's own link is answered");
        require(request.url.starts_with(morvik::FacebookHosts::current().graph + "oauth/access_token?"),
                "a link cannot send the secret elsewhere");
        // Counting the fields shows up an extra one, even where the two compared here are right.
        require(query.size() == 4 && query["client_id"] == Network::APP_ID &&
                    query["redirect_uri"] == Network::REDIRECT,
                "a link cannot add or change a parameter");
    }
    require(run.takeUncaughtErrors().empty(), "no error goes uncaught");
}

} // namespace quorvane
