/*
 * Shows two numbers on a black panel, built from small plain quads: above, the frame rate averaged
 * over at least half a second, and below, the draw calls last reported. Counting only stores the
 * numbers; rendering reads them.
 */
#include "platform/display/render/StatsDisplay.h"

#include "platform/display/render/Painter.h"

#include <array>

namespace platform {

namespace {

constexpr double STATS_BLOCK = 2;
constexpr Rectangle STATS_PANEL{0, 0, 13 * STATS_BLOCK, 13 * STATS_BLOCK};

/// Three columns by five rows; each octal digit is a row.
constexpr std::array BLOCK_DIGITS{075557, 026227, 071747, 071717, 055711, 074717, 074757, 071111, 075757, 075717};

void drawThreeDigits(Painter& painter, const Matrix& matrix, int number, int top, Color color) {
    // Goes from the last digit to the first, at columns 9, 5 and 1. Three digits are always drawn:
    // 60 appears as 060, and 1234 as 234.
    for (int left = 9; left > 0; left -= 4, number /= 10) {
        const int blocks = BLOCK_DIGITS[static_cast<std::size_t>(number % 10)];
        for (int block = 0; block < 15; ++block) {
            // The highest of the 15 bits is the top left block. Block 4 is bit 10, in the middle
            // column of the second row.
            if ((blocks >> (14 - block) & 1) != 0) {
                const int column = left + block % 3;
                const int row = top + block / 3;
                painter.drawQuad(matrix, {column * STATS_BLOCK, row * STATS_BLOCK, STATS_BLOCK, STATS_BLOCK},
                                 Corners(color), 1);
            }
        }
    }
}

} // namespace

void StatsDisplay::countFrame(double seconds, int drawCalls) {
    constexpr double PERIOD = 0.5;
    _drawCalls = drawCalls;
    _seconds += seconds;
    ++_frames;
    if (_seconds >= PERIOD) {
        // Divides by the time that really passed, not by the period: 31 frames in 0.51 seconds
        // give 61.
        _framesPerSecond = toInt32(roundHalfUp(_frames / _seconds));
        _seconds = 0;
        _frames = 0;
    }
}

Rectangle StatsDisplay::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(STATS_PANEL);
}

void StatsDisplay::render(Painter& painter, const Matrix& matrix, double alpha) {
    painter.drawQuad(matrix, STATS_PANEL, Corners(BLACK), alpha);
    drawThreeDigits(painter, matrix, _framesPerSecond, 1, 0x66FF66);
    drawThreeDigits(painter, matrix, _drawCalls, 7, 0xFFC040);
}

} // namespace platform
