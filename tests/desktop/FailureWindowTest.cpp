/*
 * Lays out failure messages for displays of different sizes, draws them into a bitmap and reads
 * the pixels back to see that the ink stays where the layout puts it. A second test feeds
 * hand-made SDL events to dismisses. Both start from layOutFailure, whose page carries the lines,
 * the measures and the button's rectangle that the drawing and the event check then go by. The
 * lettering is loaded once and shared.
 */
#include "desktop/FailureWindow.h"
#include "platform/core/Bytes.h"
#include "quorvane/Test.h"
#include "quorvane/data/EmbeddedAssets.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

/// The game's own letters, as its start gives them.
const Lettering& gameLetters() {
    using quorvane::Test;
    // Built on first use and kept for the rest of the run, so the reference handed out stays valid
    // in each test.
    static const Lettering lettering({.atlasPicture = quorvane::embeddedAsset(Test::ATLAS_IMAGE),
                                      .atlasXml = platform::asText(quorvane::embeddedAsset(Test::ATLAS_XML)),
                                      .region = Test::FontClass::ATLAS_FONT_NAME,
                                      .fontXml = platform::asText(Test::FontClass::ATLAS_FONT_XML())});
    return lettering;
}

// The path has no spaces and comes twice, so the narrow display tests long words and not just a
// long text.
const std::string LONG_REFUSAL = "Others may write to /home/a-player-with-a-long-name/.local/share/quorvane (mode "
                                 "0777), and the game keeps its files only where no one else can: mend it with chmod "
                                 "go-w /home/a-player-with-a-long-name/.local/share/quorvane.";

// Rows follow one another without padding, four bytes to a pixel: in a picture 320 wide, x = 5 and
// y = 2 start at byte (2 * 320 + 5) * 4 = 2580. The fourth byte is not compared. Both x and y must
// lie inside the picture, as nothing here checks them.
bool isBackground(const platform::Bitmap& picture, int x, int y) {
    const std::uint8_t* pixel = &picture.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                                 static_cast<std::size_t>(x)) *
                                                4];
    return pixel[0] == 0x2b && pixel[1] == 0x21 && pixel[2] == 0x40;
}

TEST(FailureWindowTest, ThePageFitsTheDisplayAndItsLettersStayInsideTheirLines) {
    struct Case {
        const char* what;
        std::string message;
        SDL_Point room;
    };
    for (const Case& row : {
             Case{"a long refusal on a phone", LONG_REFUSAL, {320, 568}},
             Case{"a long refusal on a laptop", LONG_REFUSAL, {1280, 800}},
             Case{"a short line on a phone", "The option --bogus is not known.", {320, 568}},
         }) {
        SCOPED_TRACE(row.what);
        const Lettering& lettering = gameLetters();
        const FailurePage page = layOutFailure(row.message, lettering, row.room);
        EXPECT_LE(page.width, row.room.x);
        EXPECT_LE(page.height, row.room.y);
        EXPECT_GE(page.lineHeight, 18) << "letters too small to read";
        int lineTop = page.margin;
        const platform::Bitmap picture = drawFailure(page, lettering);
        // Stops the test on a mismatch, since the loops below run x up to page.width and would run
        // on into the next row of a narrower picture.
        ASSERT_EQ(picture.width, page.width);
        for (const std::string& line : page.lines) {
            // The measured width has to leave a full margin on both sides; the ink check below
            // allows half a margin, so a letter may overhang its measure a little.
            EXPECT_LE(page.margin + lettering.width(line, page.reduction), page.width - page.margin) << line;
            // Each line has ink, and none of it reaches past the line's own band into the margins.
            int inked = 0;
            for (int y = lineTop; y < lineTop + page.lineHeight; ++y) {
                for (int x = 0; x < page.width; ++x) {
                    if (!isBackground(picture, x, y)) {
                        ++inked;
                        EXPECT_TRUE(x >= page.margin / 2 && x < page.width - page.margin / 2) << line;
                    }
                }
            }
            // Without this, a page on which nothing was drawn would pass the check for stray ink.
            EXPECT_GT(inked, 0) << line;
            lineTop += page.lineHeight;
        }
        // After the loop lineTop is the bottom edge of the last line, so the button may touch the
        // text but not cover it.
        EXPECT_GE(page.button.y, lineTop);
        EXPECT_LE(page.button.y + page.button.h, page.height);
        for (int x = 0; x < page.width; ++x) {
            for (const int y : {0, page.margin / 2, page.height - 1}) {
                EXPECT_TRUE(isBackground(picture, x, y)) << x << ", " << y;
            }
        }
    }
}

TEST(FailureWindowTest, AClickOnTheButtonAKeyOrClosingDismissesIt) {
    const FailurePage page = layOutFailure("Something went wrong.", gameLetters(), {1280, 800});
    const auto click = [&](int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .x = x, .y = y};
        return event;
    };
    const auto key = [](SDL_Keycode sym) {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.keysym.sym = sym;
        return event;
    };
    SDL_Event closing{};
    closing.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_CLOSE};
    // The rows take their points from the button as laid out, so they hold wherever the layout
    // puts it. An SDL rectangle covers x up to x + w - 1, which makes button.x - 1 the nearest
    // column outside.
    const SDL_Rect& button = page.button;

    struct Case {
        const char* what;
        SDL_Event event;
        bool dismisses;
    };
    for (const Case& row : {
             Case{"a click on the button", click(button.x + button.w / 2, button.y + button.h / 2), true},
             Case{"a click beside it", click(button.x - 1, button.y + button.h / 2), false},
             Case{"a click on the text", click(page.margin + 2, page.margin + 2), false},
             Case{"the right button on it", click(button.x + 1, button.y + 1, SDL_BUTTON_RIGHT), false},
             Case{"Return", key(SDLK_RETURN), true},
             Case{"Escape", key(SDLK_ESCAPE), true},
             Case{"a letter", key(SDLK_a), false},
             Case{"the window closed", closing, true},
         }) {
        EXPECT_EQ(dismisses(page, row.event), row.dismisses) << row.what;
    }
}

} // namespace
} // namespace desktop
