#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Object.h"

#include <concepts>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A moment, in milliseconds since 1970 UTC.
struct Date {
    double time = 0;

    friend constexpr auto operator<=>(Date, Date) = default;
};

/// Data whose kind is only known at run time: records, web parameters, replies, an event's payload.
/// Lists and maps are copied with the value; an object is shared. No accessor fails on the wrong kind.
class Value {
public:
    enum class Kind { Absent, Null, Bool, Number, Text, Date, Bytes, List, Map, Object };

    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    /// The absent value, which differs from null.
    Value();
    Value(std::nullptr_t);
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(Date date);
    Value(Bytes bytes);
    Value(List list);
    Value(Map map);

    template <class T>
    requires std::is_arithmetic_v<T> Value(T number)
        : _data(std::in_place_type<std::conditional_t<std::same_as<T, bool>, bool, double>>, number) {}

    /// An empty pointer gives null.
    template <std::derived_from<Object> T>
    Value(std::shared_ptr<T> object) : Value() {
        setObject(std::move(object));
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Kind kind() const { return static_cast<Kind>(_data.index()); }
    bool isAbsent() const { return kind() == Kind::Absent; }
    bool isNull() const { return kind() == Kind::Null; }
    /// Absent or null.
    bool isNone() const { return isAbsent() || isNull(); }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }

    /// False for none, false, 0, not-a-number and the empty text; true for all else.
    bool toBool() const;
    /// Null is 0, a flag 0 or 1, a text what it reads as, a date its time; all else is not-a-number.
    double toNumber() const;
    /// "undefined", "null", "true", a number's shortest text, a list's items joined by commas, "[object Object]".
    std::string toText() const;

    // The value itself when it is of that kind, else none.
    const std::string* text() const { return std::get_if<std::string>(&_data); }
    const Date* date() const { return std::get_if<Date>(&_data); }
    const Bytes* bytes() const { return std::get_if<Bytes>(&_data); }
    const List* list() const { return std::get_if<List>(&_data); }
    List* list() { return std::get_if<List>(&_data); }
    const Map* map() const { return std::get_if<Map>(&_data); }
    Map* map() { return std::get_if<Map>(&_data); }

    template <class T = Object>
    std::shared_ptr<T> object() const {
        const auto* object = std::get_if<std::shared_ptr<Object>>(&_data);
        return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
    }

    /// A map's entry; absent when there is no such entry or this is no map.
    const Value& operator[](std::string_view key) const;

    /// Equal in kind and content; objects by identity.
    bool operator==(const Value& other) const;

private:
    void setObject(std::shared_ptr<Object> object);

    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, Date, Bytes, List, Map,
                 std::shared_ptr<Object>>
        _data;
};

} // namespace platform
