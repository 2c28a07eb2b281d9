/*
 * Keeps named groups of values in memory and saves them to the host's record storage. A group is
 * read at the first use of its data, and saving compares its encoding with _stored, the state this
 * run last knew. If the device holds something else by then, the changes since _stored are merged
 * into what is there and the replacement is tried again. An empty group is encoded as no bytes,
 * which store turns into a removal.
 */
#include "platform/storage/RecordGroup.h"

#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/host/Host.h"
#include "platform/host/RecordStorage.h"
#include "platform/storage/ValueCodec.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int MOST_ATTEMPTS = 100;

Global<std::map<std::string, std::shared_ptr<RecordGroup>, std::less<>>> openGroups;

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '/';
}

Value decodeGroup(const std::string& name, ByteView bytes) {
    try {
        // No bytes stand for an empty group, as in encode; unreadable ones also end as an empty
        // map, so callers can use map() unchecked.
        Value value = bytes.empty() ? Value(Value::Map()) : decodeValue(bytes);
        if (!value.map()) {
            throw Error("The stored value is no property bag.");
        }
        return value;
    } catch (const Error& error) {
        logLine("[WARNING] The record group", name, "starts afresh:", error.what());
        return Value::Map();
    }
}

} // namespace

std::shared_ptr<RecordGroup> RecordGroup::open(std::string_view name) {
    if (const auto found = openGroups->find(name); found != openGroups->end()) {
        return found->second;
    }
    if (name.empty() || !std::ranges::all_of(name, isNameCharacter)) {
        throw Error("Invalid record group name.");
    }
    return openGroups->emplace(name, std::make_shared<RecordGroup>(std::string(name))).first->second;
}

void RecordGroup::flushPending() {
    const ReleaseScope scope; // the host calls this too, between frames, as an entry
    // Groups are only ever added, which leaves the map's places standing, and the storage calls none of our code.
    for (const auto& [name, group] : *openGroups) {
        // Not read yet, so there is nothing to save, and encode would load it only for that.
        if (group->_data.isAbsent()) {
            continue;
        }
        // Caught for each group, so that one failure leaves the others to be saved.
        try {
            if (Bytes bytes = group->encode(); bytes != group->_stored) {
                group->store(std::move(bytes));
            }
        } catch (const Error& error) {
            if (!isReported(error)) {
                logLine("[WARNING] The record group", name, "was not saved:", error.what());
            }
        }
    }
}

Value::Map& RecordGroup::data() {
    if (_data.isAbsent()) {
        load();
    }
    return *_data.map();
}

void RecordGroup::flush() {
    store(encode());
}

void RecordGroup::clear() {
    // A group that could not be read stays unread if it cannot be removed either.
    if (Value::Map* properties = _data.map()) {
        properties->clear();
    }
    store({});
}

std::size_t RecordGroup::size() {
    return encode().size();
}

void RecordGroup::load() {
    _data = decodeGroup(_name, host().recordStorage().read(_name).value_or(Bytes()));
    // Encoded anew in place of keeping the bytes read, so an unchanged group compares equal in
    // flushPending. _data is set by now, so encode does not call load again.
    _stored = encode();
}

Bytes RecordGroup::encode() {
    return data().empty() ? Bytes() : encodeValue(_data);
}

void RecordGroup::store(Bytes bytes) {
    if (bytes.empty()) {
        host().recordStorage().remove(_name);
    } else if (!host().recordStorage().replace(_name, _stored, bytes)) {
        for (int attempt = 1; !storeBesideOthers(); ++attempt) {
            if (attempt == MOST_ATTEMPTS) {
                throw Error("The stored group keeps changing.");
            }
        }
    }
    // This run's own encoding, not the merged one: entries added by others are then missing from
    // both _stored and data(), and the next merge does not take them for removed here.
    _stored = std::move(bytes);
}

// Applies this game's changes to what is on the device now. False when that changed again meanwhile.
bool RecordGroup::storeBesideOthers() {
    const Bytes found = host().recordStorage().read(_name).value_or(Bytes());
    const Value before = decodeGroup(_name, _stored);
    Value merged = decodeGroup(_name, found);

    // An entry known before and gone from data() was removed here, so it goes; one absent from
    // both was added by others and stays.
    std::erase_if(*merged.map(), [&](const auto& theirs) {
        return before.map()->contains(theirs.first) && !data().contains(theirs.first);
    });
    for (const auto& [key, value] : data()) {
        // With _stored at 5 and the device at 9, an own 7 is beaten and 9 stays, while an own 12
        // is written.
        const bool isBeaten =
            keepsHigherNumbers && merged[key] != before[key] && merged[key].toNumber() > value.toNumber();
        if (value != before[key] && !isBeaten) {
            merged.map()->insert_or_assign(key, value);
        }
    }
    return host().recordStorage().replace(_name, found, encodeValue(merged));
}

} // namespace platform
