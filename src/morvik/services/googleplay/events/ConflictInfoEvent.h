/*
 * Carries a slot conflict to listeners as an event: type and bubbling go to the base, and the
 * optional copies are moved in and owned by the event.
 */
#pragma once

#include "morvik/services/googleplay/SlotReplies.h"
#include "platform/core/Event.h"

#include <optional>

namespace morvik {

struct ConflictInfoEvent : platform::Event {
    static constexpr std::string_view RESOLVE_CONFLICT = "RESOLVE_CONFLICT";

    ConflictInfoEvent(std::string_view type, std::optional<ConflictInfo> info, bool bubbles = false)
        : Event(type, bubbles), conflictInfo(std::move(info)) {}

    /// None when it could not be fetched.
    std::optional<ConflictInfo> conflictInfo;
};

} // namespace morvik
