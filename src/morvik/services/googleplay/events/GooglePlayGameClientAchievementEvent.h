#pragma once

#include "platform/core/Event.h"

#include <string_view>

namespace morvik {

/// Names the status codes of achievements, which arrive as plain events.
struct GooglePlayGameClientAchievementEvent : platform::Event {
    using Event::Event;

    static constexpr std::string_view ACHIEVEMENT_NOT_INCREMENTAL = "STATUS_ACHIEVEMENT_NOT_INCREMENTAL";
    static constexpr std::string_view ACHIEVEMENT_UNKNOWN = "STATUS_ACHIEVEMENT_UNKNOWN";
    static constexpr std::string_view ACHIEVEMENT_UNLOCKED = "STATUS_ACHIEVEMENT_UNLOCKED";
    static constexpr std::string_view ACHIEVEMENT_UNLOCK_FAILURE = "STATUS_ACHIEVEMENT_UNLOCK_FAILURE";
};

} // namespace morvik
