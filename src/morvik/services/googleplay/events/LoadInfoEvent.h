#pragma once

#include "morvik/services/googleplay/SlotReplies.h"
#include "platform/core/Event.h"

#include <optional>

namespace morvik {

struct LoadInfoEvent : platform::Event {
    static constexpr std::string_view LOADED_INFO = "LOADED_INFO";

    LoadInfoEvent(std::string_view type, std::optional<LoadInfo> info, bool bubbles = false)
        : Event(type, bubbles), loadInfo(std::move(info)) {}

    /// None when it could not be fetched.
    std::optional<LoadInfo> loadInfo;
};

} // namespace morvik
