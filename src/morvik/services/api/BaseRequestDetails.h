#pragma once

#include "morvik/data/values/Params.h"

#include <string>

namespace morvik {

struct BaseRequestDetails {
    /// "GET", "POST" or "DELETE"; empty until an action sets it.
    std::string httpMethod;
    /// Without a query. Empty means that no request is made.
    std::string requestURL;
    /// Sent with every request that is built from this description.
    Params requestParams;
};

} // namespace morvik
