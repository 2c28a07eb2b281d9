/*
 * Types, taps and drags on text controls through the test host, then compares text, selection,
 * caret and scroll position. Most tests use the fixture's single-line input, which receives keys
 * only once it has focus. The others cover the wrapping area, the read-only scrolling text and the
 * markup parser.
 */
#include "platform/kit/KitTest.h"
#include "platform/kit/edit/TextArea.h"
#include "platform/kit/edit/TextInput.h"
#include "platform/kit/popup/Alert.h"
#include "platform/kit/text/Markup.h"
#include "platform/kit/text/ScrollText.h"

namespace platform {
namespace {

class TextControlsTest : public KitTest {
protected:
    // HOME to DOWN count on from END, so they are 36 to 40.
    enum Key : unsigned { BACKSPACE = 8, ENTER = 13, END = 35, HOME, LEFT, UP, RIGHT, DOWN, DELETE = 46 };
    static constexpr KeyboardEvent::Modifiers SHIFT{.shift = true};
    static constexpr KeyboardEvent::Modifiers CONTROL{.control = true};

    std::shared_ptr<TextInput> input = show(create<TextInput>(), {0, 0, 100, 30});
};

TEST_F(TextControlsTest, EditsByCharactersNotBytes) {
    typeText("ignored");
    tap(*input);
    typeText("añ€ z");
    pressKey(LEFT);
    pressKey(LEFT);
    // The caret stands behind the euro sign, which takes three bytes in UTF-8 and must go as one
    // character.
    pressKey(BACKSPACE);
    EXPECT_EQ(input->text(), "añ z");
    pressKey(HOME);
    // Nothing precedes the caret, so this changes nothing. DELETE then takes the "a", and the "ñ"
    // is selected and cut.
    pressKey(BACKSPACE);
    pressKey(DELETE);
    pressKey(RIGHT, SHIFT);
    pressKey('X', CONTROL);
    EXPECT_EQ(testHost.clipboard().content, "ñ");
    pressKey(END);
    pressKey(DELETE);
    pressKey('V', CONTROL);
    EXPECT_EQ(input->text(), " zñ");
    pressKey(BACKSPACE, CONTROL);
    EXPECT_EQ(input->text(), " ");
}

TEST_F(TextControlsTest, RestrictsWhatIsTypedAndPasted) {
    const int& enters = countOf(*input, TextEditor::ENTER);
    // Allows a to c, the underscore, the range from + to @, and the space. The equals sign lies
    // inside that range, "d" and "!" do not.
    input->setRestriction("a-c_+-@ ");
    input->setMaxChars(7);
    input->setFocus();
    typeText("abd_=!");
    pressKey(ENTER);
    testHost.clipboard().content = "c\r\nzaaaa";
    // The line break becomes one space and "z" is dropped. Four characters are there already, so
    // only "c a" fits into the limit of 7.
    pressKey('V', CONTROL);
    EXPECT_EQ(input->text(), "ab_=c a");
    EXPECT_EQ(enters, 1);

    pressKey('A', CONTROL);
    // A refused character must not delete the selection it would have replaced.
    typeText("!");
    EXPECT_EQ(input->text(), "ab_=c a");
}

TEST_F(TextControlsTest, TouchesPlaceTheCaretAndSelect) {
    input->setText("one two");
    drag({9, 15}, {52, 15});
    EXPECT_EQ(input->editor().buffer().selectedText(), "ne t");
    // Keeps the drag apart from the two taps, which together select the word "two".
    step(1);
    tap({55, 15});
    tap({55, 15});
    typeText("2");
    EXPECT_EQ(input->text(), "one 2");
}

TEST_F(TextControlsTest, ALongLineScrollsUnderItsCaret) {
    tap(*input);
    typeText("abcdefghijklmnopqrst");
    step(1);
    tap({21, 15});
    // In an unscrolled field x 52 gives caret 5 (see the drag test), so 12 at x 21 means that the
    // text has scrolled.
    EXPECT_EQ(input->editor().buffer().caret(), 12U);
}

TEST_F(TextControlsTest, OneEditorHasTheKeyboardUntilItIsLeftCoveredOrRemoved) {
    const auto other = create<TextInput>();
    // Focus given before the control is on the stage takes effect once it is shown. The host is
    // told the field in units half the size of the stage's.
    other->setFocus();
    show(other, {0, 100, 100, 30});
    EXPECT_EQ(testHost.textEntry().field, (Rectangle{0, 200, 200, 60}));
    tap(*input);
    typeText("a");
    EXPECT_TRUE(testHost.textEntry().field);

    const auto alert = Alert::show({.message = "wait"});
    // The alert covers the input, so the key is lost. After the alert has gone, the tap on empty
    // stage takes the focus away, and "c" is lost as well.
    typeText("b");
    alert->removeFromParent(true);
    tap({300, 600});
    typeText("c");
    EXPECT_EQ(input->text(), "a");
    EXPECT_EQ(other->text(), "");
    EXPECT_FALSE(testHost.textEntry().field);

    tap(*other);
    other->removeFromParent();
    EXPECT_FALSE(testHost.textEntry().field);
}

TEST_F(TextControlsTest, AnAreaWrapsAndKeepsItsCaretInView) {
    const auto area = create<TextArea>();
    area->setPadding(0);
    show(area, {0, 100, 60, 40});
    tap(*area);
    typeText("aaa bbb ccc");
    pressKey(ENTER);
    typeText("dd");
    // Wrapping gives the four lines "aaa", "bbb", "ccc" and "dd". At 20 each they are 80 high, 40
    // more than the area.
    EXPECT_EQ(area->verticalScrollPosition(), 40);
    pressKey(UP);
    pressKey(UP);
    typeText("!");
    EXPECT_EQ(area->text(), "aaa bb!b ccc\ndd");
    EXPECT_EQ(area->verticalScrollPosition(), 20);
    pressKey(DOWN);
    pressKey(END);
    // HOME stops at the start of the wrapped line, not of the paragraph.
    pressKey(HOME, SHIFT);
    EXPECT_EQ(area->editor().buffer().selectedText(), "ccc");
}

TEST_F(TextControlsTest, ScrollTextWrapsInsideItsIndents) {
    const auto text = create<ScrollText>();
    text->setMarkup(true);
    text->setText("aaaa bbbbb\n<textformat indent=\"10\">aaaa bbbbb</textformat>");
    show(text, {0, 100, 100, 20});
    // The first paragraph just fits into 100. The indent leaves 90 for the second, which wraps:
    // three lines of 20, less the height of 20.
    EXPECT_EQ(text->maxVerticalScrollPosition(), 40);
}

TEST(MarkupTest, ReadsParagraphsAndSurvivesBrokenTags) {
    const std::vector<Paragraph> read = parseMarkup(
        "<b>Q</b> &amp; A<br/><TEXTFORMAT indent='10'><p align=\"center\"><font color=\"#FF0000\">x</font></p>"
        "y\n\n</textformat></i>1 < 2");
    std::vector<std::pair<std::string, double>> lines;
    lines.reserve(read.size());
    for (const Paragraph& paragraph : read) {
        lines.emplace_back(paragraph.text, paragraph.indent);
    }
    // Asserted rather than expected, because the checks below index into the result.
    ASSERT_EQ(lines, (decltype(lines){{"Q & A", 0}, {"x", 10}, {"y", 10}, {"", 0}, {"1 < 2", 0}}));
    EXPECT_EQ(read[1].color, 0xFF0000U);
    EXPECT_EQ(read[1].align, TextAlign::Center);
    EXPECT_FALSE(read[2].color);
}

} // namespace
} // namespace platform
