#pragma once

#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// A named property bag that persists. Everyone who opens a name shares one copy in memory. When the storage
/// fails, an operation throws its `Error`; a group whose stored bytes are damaged starts empty, with a warning.
class RecordGroup {
public:
    /// A name is made of ASCII letters, digits, "-", "_" and "/"; any other is an error.
    static std::shared_ptr<RecordGroup> open(std::string_view name);

    /// Writes the groups that have unflushed changes, and logs what fails unless the storage has. The runtime does
    /// this when it is deactivated and when it ends, and a host when its storage takes writes again.
    static void flushPending();

    /// Use `open`.
    explicit RecordGroup(std::string name) : _name(std::move(name)) {}

    /// The properties, to read and to change. They may be of any kind but objects.
    Value::Map& data();

    /// Writes the group to the device. What another running game has stored meanwhile stays there, except for the
    /// properties that this one has changed; this game sees it from its next start.
    void flush();
    /// Empties the group, on the device too.
    void clear();
    /// The bytes that the group takes when stored; 0 when it holds no property.
    std::size_t size();

    /// For a group of best results: a higher number that another game has stored stays, too.
    bool keepsHigherNumbers = false;

private:
    void load();
    Bytes encode();
    void store(Bytes bytes);
    bool storeBesideOthers();

    std::string _name;
    Value _data;   // absent until loaded
    Bytes _stored; // this game's properties when it last read or wrote them
};

} // namespace platform
