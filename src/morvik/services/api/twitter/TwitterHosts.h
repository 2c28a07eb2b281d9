#pragma once

#include "platform/core/Global.h"

#include <string>

namespace morvik {

/// The root addresses of the microblog service's sites. Each ends in "/".
struct TwitterHosts {
    std::string web = "https://twitter.com/";
    std::string api = "https://api.twitter.com/";

    /// Change them before making a login.
    static TwitterHosts& current() {
        static platform::Global<TwitterHosts> hosts;
        return *hosts;
    }
};

} // namespace morvik
