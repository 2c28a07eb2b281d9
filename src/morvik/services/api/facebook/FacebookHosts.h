#pragma once

#include "platform/core/Global.h"

#include <string>

namespace morvik {

/// The root addresses of the social network's sites. Each ends in "/".
struct FacebookHosts {
    std::string web = "https://www.facebook.com/";
    std::string graph = "https://graph.facebook.com/";
    std::string mobile = "https://m.facebook.com/";

    /// Change them before making a login.
    static FacebookHosts& current() {
        static platform::Global<FacebookHosts> hosts;
        return *hosts;
    }
};

} // namespace morvik
