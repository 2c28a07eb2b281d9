/*
 * Collects named values and renders them as query text. Entries added by addParam or merge are
 * filtered on the way in, but `set` can store anything, so toString and valueText check again when
 * rendering. Shared bags are read only at that point.
 */
#include "morvik/data/values/Params.h"

#include "platform/core/Encoding.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <vector>

namespace morvik {
namespace {

using ValueKind = platform::Value::Kind;

bool isBlankParam(const platform::Value& value) {
    return value.isNone() || (value.isText() && value.text()->empty());
}

void requireKnownKind(const platform::Value& value) {
    if (value.kind() == ValueKind::Object && !value.object<PropertyBag>()) {
        throw platform::Error("Unknown type of parameter value.");
    }
}

/// A copy in which every shared bag has become a map of what it holds now.
platform::Value withBagsAsMaps(platform::Value value) {
    // Assigning the map does not end the work: the map branch below then converts bags nested
    // inside it.
    if (const auto bag = value.object<PropertyBag>()) {
        value = bag->values();
    }
    if (auto* list = value.list()) {
        for (platform::Value& item : *list) {
            item = withBagsAsMaps(std::move(item));
        }
    } else if (auto* map = value.map()) {
        for (auto& [name, item] : *map) {
            item = withBagsAsMaps(std::move(item));
        }
    }
    return value;
}

} // namespace

Params& Params::addParam(std::string_view name, platform::Value value) {
    if (!isBlankParam(value)) {
        // Checked before storing, so a rejected object leaves the earlier value in place. `set` is
        // virtual, which lets a Url take "mainURL" as its address.
        requireKnownKind(value);
        set(name, std::move(value));
    }
    return *this;
}

std::string Params::toString(std::string_view delimiter, bool isURLEncoded) const {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : values()) {
        if (!isBlankParam(value)) {
            const std::string text = valueText(value);
            pairs.push_back(name + "=" + (isURLEncoded ? encode(text) : text));
        }
    }
    return platform::join(pairs, delimiter);
}

Params& Params::merge(const platform::Value::Map& link) {
    for (const auto& [name, value] : link) {
        addParam(name, value);
    }
    return *this;
}

std::shared_ptr<Params> Params::clone() const {
    auto copy = platform::create<Params>();
    copy->merge(this);
    return copy;
}

std::string Params::valueText(const platform::Value& value) {
    requireKnownKind(value);
    // This also catches a Url, whose own toString gives the whole address. Its text is already
    // encoded, and the outer toString encodes it once more by default.
    if (const auto params = value.object<Params>()) {
        return params->toString();
    }
    const bool isCompound = value.list() || value.map() || value.kind() == ValueKind::Object;
    return isCompound ? platform::toJson(withBagsAsMaps(value)) : value.toText();
}

std::string Params::encode(std::string_view text) {
    // The pair must be replaced first: "\r\n" becomes one line feed, where replacing "\r" first
    // would leave two.
    return platform::percentEncode(platform::replaceAll(platform::replaceAll(text, "\r\n", "\n"), "\r", "\n"));
}

} // namespace morvik
