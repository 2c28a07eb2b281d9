#pragma once

#include <string_view>

namespace morvik {

/// The status codes of the cloud saves.
struct GooglePlayAppStateClientStatus {
    static constexpr std::string_view STATUS_OK = "APP_STATE_CLIENT_STATUS_OK";
    static constexpr std::string_view STATUS_WRITE_OUT_OF_DATE_VERSION =
        "APP_STATE_CLIENT_STATUS_WRITE_OUT_OF_DATE_VERSION";
    static constexpr std::string_view STATUS_WRITE_SIZE_EXCEEDED = "APP_STATE_CLIENT_STATUS_WRITE_SIZE_EXCEEDED";
    static constexpr std::string_view STATUS_NEED_RESOLVE_CONFLICT = "APP_STATE_CLIENT_STATUS_NEED_RESOLVE_CONFLICT";
    static constexpr std::string_view STATUS_DELETED = "APP_STATE_CLIENT_STATUS_DELETED";
    static constexpr std::string_view STATUS_NETWORK_ERROR_STALE_DATA =
        "APP_STATE_CLIENT_STATUS_NETWORK_ERROR_STALE_DATA";
    static constexpr std::string_view STATUS_CLIENT_RECONNECT_REQUIRED =
        "APP_STATE_CLIENT_STATUS_CLIENT_RECONNECT_REQUIRED";
    static constexpr std::string_view STATUS_DEVELOPER_ERROR = "APP_STATE_CLIENT_STATUS_DEVELOPER_ERROR";
    static constexpr std::string_view STATUS_INTERNAL_ERROR = "APP_STATE_CLIENT_STATUS_INTERNAL_ERROR";
    static constexpr std::string_view STATUS_NETWORK_ERROR_NO_DATA = "APP_STATE_CLIENT_STATUS_NETWORK_ERROR_NO_DATA";
    static constexpr std::string_view STATUS_NETWORK_ERROR_OPERATION_DEFERRED =
        "APP_STATE_CLIENT_STATUS_NETWORK_ERROR_OPERATION_DEFERRED";
    static constexpr std::string_view STATUS_NETWORK_ERROR_OPERATION_FAILED =
        "APP_STATE_CLIENT_STATUS_NETWORK_ERROR_OPERATION_FAILED";
    static constexpr std::string_view STATUS_STATE_KEY_LIMIT_EXCEEDED =
        "APP_STATE_CLIENT_STATUS_STATE_KEY_LIMIT_EXCEEDED";
    static constexpr std::string_view STATUS_STATE_KEY_NOT_FOUND = "APP_STATE_CLIENT_STATUS_STATE_KEY_NOT_FOUND";
};

} // namespace morvik
