/*
 * Sends values through encodeValue() and decodeValue() and checks that they return equal, and that
 * damaged input ends in an Error or a different value. One sample with many kinds of value serves
 * both the round trip and the damage test.
 */
#include "platform/core/Error.h"
#include "platform/storage/ValueCodec.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

Value everyKind() {
    return Value::Map{{"absent", Value()},
                      {"null", nullptr},
                      {"flags", Value::List{true, false}},
                      {"numbers", Value::List{0.1, -1e300, INFINITE}},
                      {"", std::string("n\0l ü", 6)},
                      {"date", Date{1.7e12}},
                      {"bytes", Bytes{0, 255}},
                      {"empty", Value::List{Value::Map(), Value::List(), "", Bytes()}}};
}

TEST(ValueCodecTest, EveryKindComesBackAsItWentIn) {
    EXPECT_EQ(decodeValue(encodeValue(everyKind())), everyKind());
    // Tested apart, since NaN does not equal itself.
    EXPECT_TRUE(std::isnan(decodeValue(encodeValue(NOT_A_NUMBER)).toNumber()));
}

TEST(ValueCodecTest, ReadsWhatEarlierVersionsStored) {
    // Written out as bytes, because a round trip would still pass if encoder and decoder changed
    // together.
    const Bytes stored{1, 9, 1, 0, 0, 0, 1, 0, 0, 0, 'a', 4, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
    EXPECT_EQ(decodeValue(stored), Value(Value::Map{{"a", 1.5}}));
}

TEST(ValueCodecTest, ObjectsGoThroughTheHooks) {
    const Value list = Value::List{create<Object>()};
    // Without a hook to describe it, an object cannot be encoded.
    EXPECT_THROW(encodeValue(list), Error);

    const Bytes bytes = encodeValue(list, [](const auto&) { return StoredObject{"Thing", {{"n", 2}}}; });
    const auto describe = [](StoredObject stored) { return Value(stored.alias + stored.members["n"].toText()); };
    EXPECT_EQ(decodeValue(bytes, describe), Value(Value::List{"Thing2"}));

    // Describes the object as containing itself, which would otherwise never stop encoding.
    const auto holdItself = [](const std::shared_ptr<Object>& self) { return StoredObject{"Loop", {{"self", self}}}; };
    EXPECT_THROW(encodeValue(list, holdItself), Error);
}

TEST(ValueCodecTest, DamagedBytesAreAnErrorOrAnotherValue) {
    const Bytes sound = encodeValue(everyKind());
    for (std::size_t at = 0; at < sound.size(); ++at) {
        // Every shortened copy must fail, including the empty one.
        EXPECT_THROW(decodeValue(ByteView(sound).first(at)), Error) << at;

        Bytes damaged = sound;
        damaged[at] ^= 0xFF;
        try {
            // A flipped byte may still decode, for instance to another number, but never to the
            // original.
            EXPECT_NE(decodeValue(damaged), everyKind()) << at;
        } catch (const Error&) {
        }
    }
}

// Each round opens one more list inside the last. A decoder that recursed 200,000 levels deep
// would exhaust the stack.
TEST(ValueCodecTest, EndlessNestingDoesNotOverflowTheStack) {
    Bytes lists{1};
    for (int depth = 0; depth < 200'000; ++depth) {
        lists.insert(lists.end(), {8, 1, 0, 0, 0});
    }
    EXPECT_THROW(decodeValue(lists), Error);
}

} // namespace
} // namespace platform
