/*
 * Holds the fixed table of tints and light strengths, one row for each status. The switch has no
 * default, which lets compilers warn about a status without a row; NONE and values outside the
 * enum end at the throw.
 */
#include "quorvane/game/frames/CourtPalette.h"

#include "platform/core/Error.h"

namespace quorvane {

// The values follow the order of the fields: sky, horizon, fg, main, light, the two light alphas,
// clouds. Reordering the colour fields would still compile, and would silently mix up the tints
// here and in every row below.
const CourtPalette CourtPalette::GOD_LEAVING{0xFFFFFF, 0x777777, 0x999999, 0xBBBBBB, 0xFFFFFF, 0.7, 0.05, 0xFFFFFF};

CourtPalette CourtPalette::of(CourtStatus status) {
    switch (status) {
    case CourtStatus::STATUS_DAY:
        return {0x8CF4EE, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0.4, 0, 0xFFFFFF};
    case CourtStatus::STATUS_DAWN:
        return {0xFF8F2C, 0xD4C581, 0x999999, 0xCCCCCC, 0xFFFFFF, 0.3, 0, 0xFFEC93};
    case CourtStatus::STATUS_NIGHT:
        return {0x333333, 0x39526B, 0xBBBBBB, 0xEEEEEE, 0xFFFFFF, 0.6, 0, 0x777777};
    case CourtStatus::STATUS_PURPLE:
        return {0xF1A3F8, 0xFFFFFF, 0xEFCBFF, 0xEFCBFF, 0xF9ECFF, 0.55, 0, 0xFFDFF7};
    case CourtStatus::STATUS_DOOM_ZENTHRA_ADVOID:
        return {0x222222, 0x456266, 0x333333, 0xFF00FF, 0xFF0000, 0.4, 0.05, 0xFF76D4};
    case CourtStatus::STATUS_DOOM_ZENTHRA_FIGHT:
        return {0x78CFB2, 0xA0EBE3, 0x52EBDB, 0x5499A8, 0x34BFF7, 0.6, 0.05, 0x73E3EB};
    case CourtStatus::STATUS_DOOM_COLLECT_LORB:
        return {0x293624, 0x07D672, 0x454545, 0x999999, 0x000000, 1, 0.05, 0x333333};
    case CourtStatus::STATUS_DOOM_COLLECT_SOLLUM:
        return {0x381C00, 0x63150D, 0x222222, 0xFF0000, 0xFF0000, 0.4, 0.05, 0x942424};
    case CourtStatus::NONE:
        break;
    }
    throw platform::Error();
}

} // namespace quorvane
