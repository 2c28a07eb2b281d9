#include "morvik/util/XMLUtils.h"

namespace morvik {

XMLUtils& XMLUtils::CURRENT_UTILS() {
    static XMLUtils utils; // it has no state that could outlive a run
    return utils;
}

std::optional<std::string> XMLUtils::getUTFBytes(std::string_view value) const {
    return value.empty() ? std::nullopt : std::optional(getUTF(value));
}

} // namespace morvik
