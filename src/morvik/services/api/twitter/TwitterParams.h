/*
 * Turns the arguments of account and status requests into Params through static functions, with
 * the optional parts of a status gathered in one struct.
 */
#pragma once

#include "morvik/data/values/Params.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvik {

struct TwitterStatusOptions {
    std::string in_reply_to_status_id;
    // Unset is distinct from 0, which is a valid coordinate.
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::string place_id;
};

/// The parameters of the microblog service's requests.
class TwitterParams {
public:
    TwitterParams() = delete;

    static Params account_verifyCredentials(bool include_entities = false, bool skip_status = true);
    static Params statuses_update(std::string_view status, const TwitterStatusOptions& options = {});
    // The result carries nothing about the media itself.
    static Params statuses_updateWithMedia(std::string_view status, const TwitterStatusOptions& options = {}) {
        return statuses_update(status, options);
    }
};

} // namespace morvik
