#pragma once

#include "support/Pictures.h"

#include <fmt/core.h>

namespace platform {

/// A movie file of 400 by 200 whose sheet has one region, "dot", of 8 by 8.
inline Bytes movieFile(int frames, std::string_view layers = R"(<layer region="dot"/>)") {
    return toBytes(
        fmt::format("QMOVIE1\n"
                    R"(<movie width="400" height="200" frames="{}"><region name="dot" x="0" y="0" width="8" )"
                    R"(height="8" left="0" top="0" frameWidth="8" frameHeight="8" density="1"/>{}</movie>)"
                    "{}{}",
                    frames, layers, '\0', asText(encodePng(solidBitmap(8, 8)))));
}

} // namespace platform
