/*
 * Gathers the arguments of two requests into Params under the names the service expects.
 */
#include "morvik/services/api/twitter/TwitterParams.h"

namespace morvik {

Params TwitterParams::account_verifyCredentials(bool include_entities, bool skip_status) {
    return Params().addParam("include_entities", include_entities).addParam("skip_status", skip_status);
}

Params TwitterParams::statuses_update(std::string_view status, const TwitterStatusOptions& options) {
    // An absent coordinate becomes an empty Value rather than 0, because 0 is a real latitude or
    // longitude and is passed on as a number.
    const auto orNone = [](std::optional<double> number) {
        return number ? platform::Value(*number) : platform::Value();
    };
    return Params()
        .addParam("status", status)
        .addParam("in_reply_to_status_id", options.in_reply_to_status_id)
        .addParam("lat", orNone(options.latitude))
        .addParam("long", orNone(options.longitude))
        .addParam("place_id", options.place_id);
}

} // namespace morvik
