/*
 * Turns JSON text into a `Value` and back. Reading has two stages: the library parses the whole
 * text into its own document, and a recursive copy then makes the values and limits the depth.
 * Failures of the library become an `Error` with a message made here. Writing builds the text from
 * the inside out, joining the finished texts of the items.
 */
#include "platform/core/Json.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {

namespace {

constexpr int MAX_JSON_DEPTH = 64;

Value fromDocument(const nlohmann::json& node, int depth) {
    // The root has depth 0, so a value 64 levels below it still passes. The limit bounds the
    // recursion of this function.
    if (depth > MAX_JSON_DEPTH) {
        throw Error("The JSON text is nested too deeply.");
    }
    if (node.is_object()) {
        Value::Map map;
        for (auto entry = node.begin(); entry != node.end(); ++entry) {
            map.emplace(entry.key(), fromDocument(entry.value(), depth + 1));
        }
        return map;
    }
    if (node.is_array()) {
        Value::List list;
        for (const auto& item : node) {
            list.push_back(fromDocument(item, depth + 1));
        }
        return list;
    }
    if (node.is_string()) {
        return node.get<std::string>();
    }
    if (node.is_number()) {
        // Integers become doubles too, so beyond 2^53 neighbouring ones may fall together.
        return node.get<double>();
    }
    return node.is_boolean() ? Value(node.get<bool>()) : Value(nullptr);
}

std::string jsonString(const std::string& text) {
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The parser's own message quotes the text, which may hold a secret.
Error malformedAt(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 on the first line
    return Error(fmt::format("Malformed JSON at line {}, column {}.",
                             std::count(before.begin(), before.end(), '\n') + 1, before.size() - lineStart + 1));
}

} // namespace

Value parseJson(std::string_view text) {
    try {
        return fromDocument(nlohmann::json::parse(text), 0);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1, the text from 0.
        throw malformedAt(text, error.byte - 1);
    } catch (const nlohmann::json::exception&) {
        // Parse errors are caught above, so this is left for numbers such as 1e999 that no double
        // can hold. The depth error is no library exception and passes both handlers unchanged.
        throw Error("Malformed JSON: a number is out of range.");
    }
}

Value tryParseJson(std::string_view text) {
    try {
        return parseJson(text);
    } catch (const Error&) {
        return {};
    }
}

std::string toJson(const Value& value) {
    std::vector<std::string> items;
    switch (value.kind()) {
    case Value::Kind::Bool:
        return value.toText();
    case Value::Kind::Number:
    case Value::Kind::Date:
        // JSON has no way to write infinity or not-a-number.
        return std::isfinite(value.toNumber()) ? value.toText() : "null";
    case Value::Kind::Text:
        return jsonString(*value.text());
    case Value::Kind::List:
        for (const Value& item : *value.list()) {
            // A list item is never skipped, unlike a map entry, so that the later ones keep their
            // index.
            items.push_back(toJson(item));
        }
        return '[' + join(items, ",") + ']';
    case Value::Kind::Map:
        for (const auto& [key, item] : *value.map()) {
            if (!item.isAbsent()) {
                items.push_back(jsonString(key) + ':' + toJson(item));
            }
        }
        return '{' + join(items, ",") + '}';
    default:
        return "null";
    }
}

} // namespace platform
