#pragma once

#include "morvik/data/values/Params.h"

#include <string_view>

namespace morvik {

/// The parameters of reads from the graph. Whatever is empty is left out.
class FacebookGetParams {
public:
    FacebookGetParams() = delete;

    static Params feed(std::string_view with, std::string_view filter);
};

} // namespace morvik
