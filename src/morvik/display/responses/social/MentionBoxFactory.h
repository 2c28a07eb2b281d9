#pragma once

#include "platform/core/Callback.h"

#include <memory>

namespace morvik {

class FacebookMentionResponseBox;

/// Makes a mention box that shows itself once it has its friends.
using MentionBoxFactory = platform::Callback<std::shared_ptr<FacebookMentionResponseBox>()>;

} // namespace morvik
