// The input is the text of a services.json.

#include "platform/core/Error.h"
#include "platform/web/WebAddress.h"
#include "quorvane/data/ServiceSettings.h"
#include "soak/fuzz/Fuzzing.h"

namespace quorvane {

void fuzz(platform::ByteView input) {
    ServiceSettings settings;
    try {
        // Refusing the text with a platform::Error is a proper answer and ends the run. An
        // exception of another type escapes and is a finding, and settings that do come back must
        // keep the rules below.
        settings = ServiceSettings::parse(platform::asText(input));
    } catch (const platform::Error&) {
        return;
    }
    for (const std::string& host : {settings.facebook.hosts.web, settings.facebook.hosts.graph,
                                    settings.twitter.hosts.api, settings.shortener.host, settings.promotion.logoHost}) {
        require(host.empty() || (host.ends_with('/') && platform::isWebAddress(host + "path")), "a host takes a path");
    }
    for (const std::string& script : {settings.scripts.promotion, settings.scripts.rating, settings.scripts.feedback}) {
        require(script.empty() || platform::isWebAddress(script + "?name=value"), "a script takes a query");
    }
}

} // namespace quorvane
