/*
 * Checks that JSON text survives parsing and writing, and how values without a JSON form and
 * malformed input are treated.
 */
#include "platform/core/Error.h"
#include "platform/core/Json.h"

#include <gmock/gmock.h>

namespace platform {

TEST(JsonTest, RoundTripsEveryKind) {
    const std::string text = R"({"a":[1,2.5,true,null],"b":{"c":"say \"é\""},"n":100000})";
    const Value value = parseJson(text);
    EXPECT_EQ(value["b"]["c"], "say \"é\"");
    // Looking up a missing key gives an absent value, which can be looked into again without an
    // error.
    EXPECT_TRUE(value["missing"]["deeper"].isAbsent());
    EXPECT_EQ(toJson(value), text);
}

TEST(JsonTest, LeavesOutOrNullsWhatItCannotHold) {
    EXPECT_EQ(toJson(Value::Map{{"absent", Value()}, {"nan", NOT_A_NUMBER}}), R"({"nan":null})");
}

TEST(JsonTest, NamesThePlaceOfAFaultButNotTheText) {
    // Columns count from 1: two blanks, the five characters of the quoted key, a colon and a blank
    // put the fault at column 10.
    EXPECT_THAT([] { parseJson("{\n  \"key\": secret}"); },
                testing::ThrowsMessage<Error>(testing::StrEq("Malformed JSON at line 2, column 10.")));
    for (const std::string& text :
         {std::string(), std::string("1e999"), std::string(5000, '[') + std::string(5000, ']')}) {
        EXPECT_THROW(parseJson(text), Error);
    }
}

} // namespace platform
