#pragma once

#include <functional>
#include <memory>

namespace morvik {

class FacebookMentionResponseBox;

/// Makes a mention box that shows itself once it has its friends.
using MentionBoxFactory = std::function<std::shared_ptr<FacebookMentionResponseBox>()>;

} // namespace morvik
