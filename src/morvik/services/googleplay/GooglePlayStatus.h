#pragma once

#include <string_view>

namespace morvik {

/// The status codes of the games client and of signing in.
struct GooglePlayStatus {
    static constexpr std::string_view GOOGLE_PLAY_NEED_GAME_CLIENT_SETUP = "GOOGLE_PLAY_NEED_GAME_CLIENT_SETUP";
    static constexpr std::string_view GOOGLE_PLAY_NEED_APP_STATE_CLIENT_SETUP =
        "GOOGLE_PLAY_NEED_APP_STATE_CLIENT_SETUP";
    static constexpr std::string_view GOOGLE_PLAY_NEED_PLUS_CLIENT_SETUP = "GOOGLE_PLAY_NEED_PLUS_CLIENT_SETUP";
    static constexpr std::string_view GOOGLE_PLAY_SETUP_SUCCEEDED = "GOOGLE_PLAY_SETUP_SUCCEEDED";
    static constexpr std::string_view GOOGLE_PLAY_NEED_SIGN_IN = "GOOGLE_PLAY_NEED_SIGN_IN";
    static constexpr std::string_view GOOGLE_PLAY_SIGNING_IN = "GOOGLE_PLAY_SIGNING_IN";
    static constexpr std::string_view GOOGLE_PLAY_SIGN_IN_SUCCEEDED = "GOOGLE_PLAY_SIGN_IN_SUCCEEDED";
    static constexpr std::string_view GOOGLE_PLAY_SIGN_IN_FAILED = "GOOGLE_PLAY_SIGN_IN_FAILED";
    static constexpr std::string_view GOOGLE_PLAY_NEED_GAMECLIENT = "GOOGLE_PLAY_NEED_GAMECLIENT";
    static constexpr std::string_view GOOGLE_PLAY_AUTO_SIGN_IN = "AUTO_SIGN_IN";
    static constexpr std::string_view GOOGLE_PLAY_CLIENT_RECONNECT_REQUIRED = "STATUS_CLIENT_RECONNECT_REQUIRED";
    static constexpr std::string_view GOOGLE_PLAY_INTERNAL_ERROR = "STATUS_INTERNAL_ERROR";
    static constexpr std::string_view GOOGLE_PLAY_INVALID_REAL_TIME_ROOM_ID = "STATUS_INVALID_REAL_TIME_ROOM_ID";
    static constexpr std::string_view GOOGLE_PLAY_OK = "STATUS_OK";
};

} // namespace morvik
