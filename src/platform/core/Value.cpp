/*
 * Builds, copies, converts and compares values held in a variant. The conversions switch on
 * `kind()`, which is the variant's index, so the order of `Kind` must match the order of the
 * alternatives. Inside a case the accessors are dereferenced unchecked, because the kind has just
 * settled that they are not null.
 */
#include "platform/core/Value.h"

#include "platform/core/Number.h"
#include "platform/core/Text.h"

#include <utility>

namespace platform {

// Holds the variant's first alternative, which is `Kind::Absent`.
Value::Value() = default;
Value::Value(std::nullptr_t) : _data(std::in_place_type<std::nullptr_t>) {}
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(Date date) : _data(date) {}
Value::Value(Bytes bytes) : _data(std::move(bytes)) {}
Value::Value(List list) : _data(std::move(list)) {}
Value::Value(Map map) : _data(std::move(map)) {}

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    Value copy(other); // `other` may be one of this value's own entries
    return *this = std::move(copy);
}

void Value::setObject(std::shared_ptr<Object> object) {
    if (object) {
        _data = std::move(object);
    } else {
        // Stored as null rather than as an object without a pointer, so `isNull()` holds for it.
        _data.emplace<std::nullptr_t>();
    }
}

bool Value::toBool() const {
    switch (kind()) {
    case Kind::Absent:
    case Kind::Null:
        return false;
    case Kind::Bool:
    case Kind::Number:
        // Not-a-number differs from 0 in a comparison and would count as true, hence `givenOr`.
        return givenOr(toNumber(), 0) != 0;
    case Kind::Text:
        return !text()->empty();
    default:
        // True even for an empty list or map, and for a date whose time is 0.
        return true;
    }
}

double Value::toNumber() const {
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Bool:
        return std::get<bool>(_data) ? 1 : 0;
    case Kind::Number:
        return std::get<double>(_data);
    case Kind::Text:
        return textToNumber(*text());
    case Kind::Date:
        return date()->time;
    default:
        // Absent ends here, while null gives 0.
        return NOT_A_NUMBER;
    }
}

std::string Value::toText() const {
    switch (kind()) {
    case Kind::Absent:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return toBool() ? "true" : "false";
    case Kind::Number:
    case Kind::Date:
        // A date prints as its milliseconds, not as a calendar date.
        return numberToText(toNumber());
    case Kind::Text:
        return *text();
    case Kind::Bytes:
        return std::string(asText(*bytes()));
    case Kind::List: {
        std::vector<std::string> items;
        for (const Value& item : *list()) {
            // Nested lists flatten: 1, null and a list of 2 and 3 give "1,,2,3".
            items.push_back(item.isNone() ? "" : item.toText());
        }
        return join(items, ",");
    }
    default:
        return "[object Object]";
    }
}

const Value& Value::operator[](std::string_view key) const {
    // The result is a reference, so a miss needs a value that outlives the call. It also lets
    // lookups be chained: a missing outer key makes the inner lookup absent too.
    static const Value ABSENT;
    if (const Map* entries = map()) {
        if (const auto entry = entries->find(key); entry != entries->end()) {
            return entry->second;
        }
    }
    return ABSENT;
}

bool Value::operator==(const Value& other) const {
    // Kinds are compared first, so the text "1" differs from the number 1. Not-a-number is unequal
    // even to itself.
    return _data == other._data;
}

} // namespace platform
