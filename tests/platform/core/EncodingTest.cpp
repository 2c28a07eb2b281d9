/*
 * Pins percent encoding and Base64 to fixed texts, damaged ones included: percent decoding passes
 * a broken sequence through, while Base64 decoding throws.
 */
#include "platform/core/Encoding.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace platform {

TEST(EncodingTest, PercentEncodingKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(percentEncode("aZ9-_.~ +/é"), "aZ9-_.~%20%2B%2F%C3%A9");
    // Hex digits are read in either case, and a plus sign stays a plus instead of becoming a
    // blank.
    EXPECT_EQ(percentDecode("%c3%A9+%20"), "é+ ");
    EXPECT_EQ(percentDecode("%zz%-1%4"), "%zz%-1%4");
}

TEST(EncodingTest, Base64MatchesTheStandardsVectors) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(encodeBase64(asBytes(plain)), encoded);
        EXPECT_EQ(decodeBase64(encoded), toBytes(plain));
    }
    EXPECT_THROW(decodeBase64("Zm=9v"), Error);
}

} // namespace platform
