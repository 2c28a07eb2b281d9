#pragma once

#include "platform/display/texture/Texture.h"

#include <string>

namespace morvik {

/// One line of a conversation.
struct Dialog {
    std::string dialog;
    /// The speaker's portrait; may be none.
    platform::TexturePtr photo{};
};

} // namespace morvik
