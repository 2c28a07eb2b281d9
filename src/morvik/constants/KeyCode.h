/*
 * Names for the numbers that keyboard events carry, so that handlers can compare against a name.
 * The numbers stand for keys and not for characters, even where the two agree.
 */
#pragma once

namespace morvik {

/// The codes that keyboard events report.
struct KeyCode {
    // The letters run without a gap in the order of upper-case ASCII, so an offset from A works:
    // 65 + 3 is 68, which is D.
    static constexpr unsigned A = 65;
    static constexpr unsigned B = 66;
    static constexpr unsigned C = 67;
    static constexpr unsigned D = 68;
    static constexpr unsigned E = 69;
    static constexpr unsigned F = 70;
    static constexpr unsigned G = 71;
    static constexpr unsigned H = 72;
    static constexpr unsigned I = 73;
    static constexpr unsigned J = 74;
    static constexpr unsigned K = 75;
    static constexpr unsigned L = 76;
    static constexpr unsigned M = 77;
    static constexpr unsigned N = 78;
    static constexpr unsigned O = 79;
    static constexpr unsigned P = 80;
    static constexpr unsigned Q = 81;
    static constexpr unsigned R = 82;
    static constexpr unsigned S = 83;
    static constexpr unsigned T = 84;
    static constexpr unsigned U = 85;
    static constexpr unsigned V = 86;
    static constexpr unsigned W = 87;
    static constexpr unsigned X = 88;
    static constexpr unsigned Y = 89;
    static constexpr unsigned Z = 90;

    // This is the key's code; the character "~" itself is 126 in ASCII.
    static constexpr unsigned TILDE = 192;
    // The digits match ASCII as well, so subtracting NUMBER_0 gives the digit: 55 - 48 is 7.
    static constexpr unsigned NUMBER_0 = 48;
    static constexpr unsigned NUMBER_1 = 49;
    static constexpr unsigned NUMBER_2 = 50;
    static constexpr unsigned NUMBER_3 = 51;
    static constexpr unsigned NUMBER_4 = 52;
    static constexpr unsigned NUMBER_5 = 53;
    static constexpr unsigned NUMBER_6 = 54;
    static constexpr unsigned NUMBER_7 = 55;
    static constexpr unsigned NUMBER_8 = 56;
    static constexpr unsigned NUMBER_9 = 57;

    static constexpr unsigned SPACEBAR = 32;
    static constexpr unsigned ENTER = 13;
    static constexpr unsigned CTRL = 17;
    static constexpr unsigned SHIFT = 16;
    static constexpr unsigned INSERT = 45;
    // A code must not be cast to a character: 46 would read as a full stop, whose key is PERIOD,
    // 190.
    static constexpr unsigned DELETE = 46;
    // Paging, END, HOME and the arrows further down fill 33 to 40 without a gap.
    static constexpr unsigned PAGE_UP = 33;
    static constexpr unsigned PAGE_DOWN = 34;
    static constexpr unsigned END = 35;
    static constexpr unsigned HOME = 36;

    // The number pad has a range of its own, so a handler that takes digits from both places must
    // test both: 7 is 55 in the row and 103 here.
    static constexpr unsigned NUMPAD_0 = 96;
    static constexpr unsigned NUMPAD_1 = 97;
    static constexpr unsigned NUMPAD_2 = 98;
    static constexpr unsigned NUMPAD_3 = 99;
    static constexpr unsigned NUMPAD_4 = 100;
    static constexpr unsigned NUMPAD_5 = 101;
    static constexpr unsigned NUMPAD_6 = 102;
    static constexpr unsigned NUMPAD_7 = 103;
    static constexpr unsigned NUMPAD_8 = 104;
    static constexpr unsigned NUMPAD_9 = 105;
    // The operators are not in the order of their codes, and 108 has no name here, so 106 to 111
    // should not be walked as a range.
    static constexpr unsigned NUMPAD_DIVIDE = 111;
    static constexpr unsigned NUMPAD_MULTIPLY = 106;
    static constexpr unsigned NUMPAD_MINUS = 109;
    static constexpr unsigned NUMPAD_PLUS = 107;
    static constexpr unsigned NUMPAD_POINT = 110;

    // F1 + n - 1 gives key n, for n from 1 to 8: 112 + 5 - 1 is 116, which is F5.
    static constexpr unsigned F1 = 112;
    static constexpr unsigned F2 = 113;
    static constexpr unsigned F3 = 114;
    static constexpr unsigned F4 = 115;
    static constexpr unsigned F5 = 116;
    static constexpr unsigned F6 = 117;
    static constexpr unsigned F7 = 118;
    static constexpr unsigned F8 = 119;

    static constexpr unsigned COMMA = 188;
    static constexpr unsigned PERIOD = 190;
    static constexpr unsigned SEMI_COLON = 186;
    static constexpr unsigned APOSTROPHE = 222;
    static constexpr unsigned LEFT_BRACKET = 219;
    static constexpr unsigned RIGHT_BRACKET = 221;
    // HYPHEN and PLUS differ from NUMPAD_MINUS and NUMPAD_PLUS, 109 and 107; a shortcut meant for
    // either key must compare with both.
    static constexpr unsigned HYPHEN = 189;
    static constexpr unsigned PLUS = 187;
    static constexpr unsigned BACK_SLASH = 220;
    static constexpr unsigned FORWARD_SLASH = 191;
    static constexpr unsigned TAB = 9;
    static constexpr unsigned BACKSPACE = 8;

    static constexpr unsigned UP = 38;
    static constexpr unsigned DOWN = 40;
    static constexpr unsigned LEFT = 37;
    static constexpr unsigned RIGHT = 39;
    // The ARROW names are the same values under a second name, so a switch with cases for both UP
    // and ARROW_UP does not compile.
    static constexpr unsigned ARROW_UP = UP;
    static constexpr unsigned ARROW_DOWN = DOWN;
    static constexpr unsigned ARROW_LEFT = LEFT;
    static constexpr unsigned ARROW_RIGHT = RIGHT;
};

} // namespace morvik
