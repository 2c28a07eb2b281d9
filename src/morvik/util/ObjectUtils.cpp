/*
 * Joins the texts and nested parameters of a dynamic value into one delimited string, in the order
 * in which the container yields them.
 */
#include "morvik/util/ObjectUtils.h"

#include "morvik/data/values/Params.h"
#include "platform/core/Text.h"

#include <vector>

namespace morvik {

std::string ObjectUtils::getValuesAsString(const platform::Value& object, std::string_view delimiter) {
    std::vector<std::string> texts;
    const auto add = [&texts](const platform::Value& value) {
        if (value.isText() || value.object<Params>()) {
            texts.push_back(Params::encode(Params::valueText(value)));
        }
    };
    // A value that is neither a list nor a map adds nothing, so the result is then a join of no
    // texts.
    if (const auto* list = object.list()) {
        for (const platform::Value& value : *list) {
            add(value);
        }
    } else if (const auto* map = object.map()) {
        for (const auto& [name, value] : *map) {
            add(value);
        }
    }
    return platform::join(texts, delimiter);
}

} // namespace morvik
