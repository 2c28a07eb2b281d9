#pragma once

#include "platform/core/Value.h"

#include <optional>
#include <string>

namespace morvik {

/// One entry of the promotion script's reply.
struct PromotedGame {
    /// Decodes the entry's fields; none when one of them is missing.
    static std::optional<PromotedGame> fromEntry(const platform::Value& entry);

    /// The genre and the description; for the id "MESSAGE", the description alone.
    std::string summary() const;

    std::string id;
    std::string name;
    std::string link;
    std::string genre;
    std::string description;
    /// The logo's id at the file-hosting service.
    std::string logo;
};

} // namespace morvik
