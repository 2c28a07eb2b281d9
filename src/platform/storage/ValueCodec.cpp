/*
 * Turns a value into bytes and back. The writer walks the value depth first and appends each tag
 * with its content to one buffer; the reader takes bytes off the front of a view in the same
 * order, so the two have to change together. Both pass the nesting depth down and stop at the same
 * limit, so nesting that can be written can also be read. Objects go through the caller's
 * callbacks and are laid out as an alias and a map of members.
 */
#include "platform/storage/ValueCodec.h"

#include "platform/core/Error.h"

#include <bit>
#include <climits>

namespace platform {
namespace {

// The format: a version byte and one value. A value is a tag and its content. Numbers are eight bytes and
// counts four, the lowest first. These numbers are in players' files: never change one.
constexpr std::uint8_t FORMAT_VERSION = 1;
// A tag's number is its place in this list, from 0 for Absent to 10 for Object, so a new one can
// only go at the end.
enum class Tag : std::uint8_t { Absent = 0, Null, False, True, Number, Text, Date, Bytes, List, Map, Object };

// The outermost value has depth 0. The limit bounds the recursion of writer and reader alike.
constexpr int MAX_NESTING = 64;

class ValueWriter {
public:
    explicit ValueWriter(const ObjectWriter& writeObject) : _writeObject(writeObject) {}

    // Callable on a temporary only, because it moves the buffer out and leaves the writer spent.
    Bytes encode(const Value& value) && {
        _bytes.reserve(TYPICAL_SIZE);
        _bytes.push_back(FORMAT_VERSION);
        writeValue(value, 0);
        return std::move(_bytes);
    }

private:
    static constexpr std::size_t TYPICAL_SIZE = 128;

    void writeValue(const Value& value, int depth) {
        if (depth > MAX_NESTING) {
            throw Error("The value is nested too deep to be stored.");
        }
        switch (value.kind()) {
        case Value::Kind::Absent:
            return writeTag(Tag::Absent);
        case Value::Kind::Null:
            return writeTag(Tag::Null);
        case Value::Kind::Bool:
            return writeTag(value.toBool() ? Tag::True : Tag::False);
        case Value::Kind::Number:
        case Value::Kind::Date:
            writeTag(value.isNumber() ? Tag::Number : Tag::Date);
            // The bits are copied, not converted, so fractions, infinities and negative zero come
            // back exactly.
            return writeUnsigned(std::bit_cast<std::uint64_t>(value.toNumber()));
        case Value::Kind::Text:
            writeTag(Tag::Text);
            return writeBytes(asBytes(*value.text()));
        case Value::Kind::Bytes:
            writeTag(Tag::Bytes);
            return writeBytes(*value.bytes());
        case Value::Kind::List:
            writeTag(Tag::List);
            return writeList(*value.list(), depth);
        case Value::Kind::Map:
            writeTag(Tag::Map);
            return writeMap(*value.map(), depth);
        case Value::Kind::Object:
            writeTag(Tag::Object);
            return writeObject(value.object(), depth);
        }
    }

    void writeList(const Value::List& list, int depth) {
        writeCount(list.size());
        for (const Value& item : list) {
            writeValue(item, depth + 1);
        }
    }

    void writeMap(const Value::Map& map, int depth) {
        writeCount(map.size());
        for (const auto& [key, item] : map) {
            writeBytes(asBytes(key));
            writeValue(item, depth + 1);
        }
    }

    // After the tag come the alias and the members, without a Map tag between them. Members count
    // as one level deeper than their object, so an object that holds itself runs into the nesting
    // limit instead of recursing without end.
    void writeObject(const std::shared_ptr<Object>& object, int depth) {
        if (!_writeObject) {
            throw Error("An object cannot be stored here.");
        }
        const StoredObject stored = _writeObject(object);
        writeBytes(asBytes(stored.alias));
        writeMap(stored.members, depth);
    }

    void writeBytes(ByteView bytes) {
        writeCount(bytes.size());
        _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    }

    void writeTag(Tag tag) { _bytes.push_back(static_cast<std::uint8_t>(tag)); }
    void writeCount(std::size_t count) { writeUnsigned(static_cast<std::uint32_t>(count)); }

    template <class Unsigned>
    void writeUnsigned(Unsigned number) {
        // Shifting gives the same order on every machine: a count of 300 becomes the bytes 44, 1,
        // 0, 0.
        for (std::size_t i = 0; i < sizeof number; ++i) {
            _bytes.push_back(static_cast<std::uint8_t>(number >> (i * CHAR_BIT)));
        }
    }

    // Belongs to the caller and has to outlive the writer.
    const ObjectWriter& _writeObject;
    Bytes _bytes;
};

/// Reserves nothing on the word of a count, so that damaged bytes cannot ask for much memory.
class ValueReader {
public:
    ValueReader(ByteView bytes, const ObjectReader& readObject) : _rest(bytes), _readObject(readObject) {}

    Value decode() && {
        require(take(1)[0] == FORMAT_VERSION);
        Value value = readValue(0);
        // Bytes left over after the value count as damage too.
        require(_rest.empty());
        return value;
    }

private:
    static constexpr const char* DAMAGED = "The stored value is damaged.";

    static void require(bool isSound) {
        if (!isSound) {
            throw Error(DAMAGED);
        }
    }

    Value readValue(int depth) {
        require(depth <= MAX_NESTING);
        switch (static_cast<Tag>(take(1)[0])) {
        case Tag::Absent:
            return {};
        case Tag::Null:
            return nullptr;
        case Tag::False:
            return false;
        case Tag::True:
            return true;
        case Tag::Number:
            return readNumber();
        case Tag::Date:
            return Date{readNumber()};
        case Tag::Text:
            return readText();
        case Tag::Bytes:
            // Text and bytes share one layout, a count and then the content.
            return toBytes(readText());
        case Tag::List:
            return readList(depth);
        case Tag::Map:
            return readMap(depth);
        case Tag::Object:
            return readObject(depth);
        }
        // Reached by a byte above the last tag, since each case returns.
        throw Error(DAMAGED);
    }

    Value::List readList(int depth) {
        Value::List list;
        // An item takes at least its tag byte, so a false count ends in an error once the bytes
        // run out: with 3 bytes left, at the fourth item or sooner.
        for (std::size_t left = readCount(); left > 0; --left) {
            list.push_back(readValue(depth + 1));
        }
        return list;
    }

    Value::Map readMap(int depth) {
        Value::Map map;
        for (std::size_t left = readCount(); left > 0; --left) {
            // Read in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed and the key comes first in the bytes. When a key is repeated,
            // the last value wins.
            std::string key(readText());
            map.insert_or_assign(std::move(key), readValue(depth + 1));
        }
        return map;
    }

    Value readObject(int depth) {
        // The braces matter: they evaluate from left to right, so the alias is read before the
        // members.
        StoredObject stored{std::string(readText()), readMap(depth)};
        return _readObject ? _readObject(std::move(stored)) : Value(std::move(stored.members));
    }

    std::string_view readText() { return asText(take(readCount())); }
    double readNumber() { return std::bit_cast<double>(readUnsigned<std::uint64_t>()); }
    std::size_t readCount() { return readUnsigned<std::uint32_t>(); }

    template <class Unsigned>
    Unsigned readUnsigned() {
        const ByteView bytes = take(sizeof(Unsigned));
        Unsigned number = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // The cast comes before the shift, since a byte would otherwise be shifted as an int,
            // too narrow for the upper half of an eight-byte number.
            number |= static_cast<Unsigned>(bytes[i]) << (i * CHAR_BIT);
        }
        return number;
    }

    // All reading passes through this bounds check. The view returned points into the caller's
    // bytes.
    ByteView take(std::size_t size) {
        require(size <= _rest.size());
        const ByteView taken = _rest.first(size);
        _rest = _rest.subspan(size);
        return taken;
    }

    ByteView _rest;
    const ObjectReader& _readObject;
};

} // namespace

Bytes encodeValue(const Value& value, const ObjectWriter& writeObject) {
    return ValueWriter(writeObject).encode(value);
}

Value decodeValue(ByteView bytes, const ObjectReader& readObject) {
    return ValueReader(bytes, readObject).decode();
}

} // namespace platform
