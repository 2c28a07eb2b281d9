/*
 * Damages stored records and web replies as the dice fall. Usually the data is decoded, one part
 * of it is swapped for an awkward value, and the result is encoded again. Data that cannot be
 * decoded takes another path: a record is emptied, and a reply's body becomes an awkward text.
 */
#include "soak/monkey/Spoiling.h"

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/storage/ValueCodec.h"
#include "soak/monkey/Dice.h"
#include "support/ScriptedWeb.h"

#include <limits>

namespace quorvane {
namespace {

platform::Value awkwardValue(Dice& dice) {
    using Limits = std::numeric_limits<double>;
    // Among these are values just outside the 32-bit ranges, 4294967296 for unsigned and
    // -2147483649 for signed, and ones that are not finite.
    const auto number = dice.oneOf<double>(
        {0, -1, 0.5, 4294967296, -2147483649, 1e21, Limits::max(), Limits::infinity(), Limits::quiet_NaN()});
    // The number stands twice among the nine choices, so a plain number comes up two times in
    // nine.
    return dice.oneOf<platform::Value>({nullptr, true, number, number, platform::Date{number}, awkwardText(dice),
                                        platform::Value::List(), platform::Value::List{nullptr, 1},
                                        platform::Value::Map()});
}

/// Replaces the value, or more often one part of it.
void spoilValue(platform::Value& value, Dice& dice) {
    // Rolled anew at each level, so the descent stops early one time in eight. A value two levels
    // down is reached with a chance of 7/8 times 7/8, about 77%. Plain values and empty containers
    // are replaced on the spot.
    const bool goesDeeper = !dice.oneIn(8);
    if (goesDeeper && value.map() && !value.map()->empty()) {
        spoilValue(dice.among(*value.map()).second, dice);
    } else if (goesDeeper && value.list() && !value.list()->empty()) {
        spoilValue(dice.among(*value.list()), dice);
    } else {
        value = awkwardValue(dice);
    }
}

template <class Buffer>
void cutShort(Buffer& buffer, Dice& dice) {
    buffer.resize(static_cast<std::size_t>(dice.below(static_cast<int>(buffer.size()))));
}

} // namespace

std::string awkwardText(Dice& dice) {
    constexpr std::size_t VERY_LONG = 700;
    return dice.oneOf<std::string>({"", " ", "Nice game", "ann@example.com", "Größe 日本語 🧤", "a&b=c%zz+#?",
                                    "<font size=\"1e99\"><p>", "{} %s %n", "\"\\'", "one\ntwo\r\n\tthree",
                                    std::string(VERY_LONG, 'W')});
}

void spoilRecord(platform::Bytes& stored, Dice& dice) {
    try {
        platform::Value value = platform::decodeValue(stored);
        spoilValue(value, dice);
        stored = platform::encodeValue(value);
    } catch (const platform::Error&) {
        stored.clear(); // it was cut short before
    }
    if (dice.oneIn(8)) {
        cutShort(stored, dice);
    }
}

void spoilReply(platform::WebReply& reply, Dice& dice) {
    // The first three cases have one chance in eight each, and the other five numbers share the
    // default, which edits the content.
    switch (dice.below(8)) {
    case 0:
        reply = platform::ScriptedWeb::unreachable();
        return;
    case 1:
        // Status and body are rolled separately, so they need not suit each other: a 204 may come
        // with a page.
        reply = {.status = dice.oneOf({204, 400, 404, 503}),
                 .body = dice.oneOf({"", "<html>Sorry</html>", R"({"error": {"code": 190}})", R"({"error": []})"})};
        return;
    case 2:
        cutShort(reply.body, dice);
        return;
    default:
        try {
            platform::Value value = platform::parseJson(reply.body);
            spoilValue(value, dice);
            reply.body = platform::toJson(value);
        } catch (const platform::Error&) {
            reply.body = awkwardText(dice);
        }
    }
}

} // namespace quorvane
