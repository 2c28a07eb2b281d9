/*
 * A table of texts and widths pins down where inLines puts its line breaks.
 */
#include "desktop/FailureBox.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(FailureBoxTest, TheBoxBreaksItsTextBetweenWordsAndInLongPathsAfterASlash) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* lines;
    };
    for (const Case& row : {
             // The width counts characters: "the game keeps" has exactly 14 and still fits, while
             // a word without a slash stays whole even past the width.
             Case{"short enough", 20, "short enough"},
             Case{"the game keeps its files only here", 14, "the game keeps\nits files only\nhere"},
             Case{"/tmp/a-long-folder/of-someone-else belongs to bob", 20,
                  "/tmp/a-long-folder/\nof-someone-else\nbelongs to bob"},
             Case{"a-word-with-no-slash-at-all ends", 10, "a-word-with-no-slash-at-all\nends"},
             Case{"", 10, ""},
         }) {
        EXPECT_EQ(inLines(row.text, row.width), row.lines) << row.text;
    }
}

} // namespace
} // namespace desktop
