/*
 * Gives short names to match status codes and inherits the constructors of the plain event, adding
 * no state of its own. Since the codes arrive as plain events, a listener takes the base type and
 * compares its type with these values.
 */
#pragma once

#include "platform/core/Event.h"

#include <string_view>

namespace morvik {

/// Names the status codes of multiplayer matches, which arrive as plain events.
struct GooglePlayGameClientMatchEvent : platform::Event {
    using Event::Event;

    // Each value is the constant's own name behind "STATUS_". The prefix is part of the code:
    // `NETWORK_ERROR_NO_DATA` matches "STATUS_NETWORK_ERROR_NO_DATA" and not the bare name.
    static constexpr std::string_view MULTIPLAYER_ERROR_CREATION_NOT_ALLOWED =
        "STATUS_MULTIPLAYER_ERROR_CREATION_NOT_ALLOWED";
    static constexpr std::string_view MULTIPLAYER_ERROR_NOT_TRUSTED_TESTER =
        "STATUS_MULTIPLAYER_ERROR_NOT_TRUSTED_TESTER";
    static constexpr std::string_view NETWORK_ERROR_NO_DATA = "STATUS_NETWORK_ERROR_NO_DATA";
    static constexpr std::string_view NETWORK_ERROR_OPERATION_DEFERRED = "STATUS_NETWORK_ERROR_OPERATION_DEFERRED";
    static constexpr std::string_view NETWORK_ERROR_OPERATION_FAILED = "STATUS_NETWORK_ERROR_OPERATION_FAILED";
    static constexpr std::string_view NETWORK_ERROR_STALE_DATA = "STATUS_NETWORK_ERROR_STALE_DATA";
    static constexpr std::string_view PARTICIPANT_NOT_CONNECTED = "STATUS_PARTICIPANT_NOT_CONNECTED";
    static constexpr std::string_view REAL_TIME_CONNECTION_FAILED = "STATUS_REAL_TIME_CONNECTION_FAILED";
    static constexpr std::string_view REAL_TIME_INACTIVE_ROOM = "STATUS_REAL_TIME_INACTIVE_ROOM";
    static constexpr std::string_view REAL_TIME_MESSAGE_FAILED = "STATUS_REAL_TIME_MESSAGE_FAILED";
    static constexpr std::string_view REAL_TIME_MESSAGE_SEND_FAILED = "STATUS_REAL_TIME_MESSAGE_SEND_FAILED";
    static constexpr std::string_view REAL_TIME_ROOM_NOT_JOINED = "STATUS_REAL_TIME_ROOM_NOT_JOINED";
};

} // namespace morvik
