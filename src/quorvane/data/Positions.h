#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace quorvane {

/// Court space and its fixed points. The court is a sheet on which x grows to the right and y from the far line
/// towards the net. The point (x, y) is shown on the stage at (OFFSETX + SCALE x, SCALE y).
class Positions {
public:
    /// Entries are the named points themselves, so they can be told apart by address.
    using PointList = std::vector<const platform::Point*>;

    static constexpr double SPRITE_WIDTH = 780;
    static constexpr double SPRITE_HEIGHT = 1300;

    /// Fits the sheet on a stage of this size. The game uses `positions()`.
    explicit Positions(platform::Size stage);
    Positions(const Positions&) = delete;
    Positions& operator=(const Positions&) = delete;

    /// Stage points per court unit.
    const double SCALE;
    /// The margin, in stage points, that centres the sheet on a wide stage.
    const double OFFSETX;
    /// The sky, in court units, that a tall stage adds above the sheet. All points below include it.
    const double OFFSETY;
    const platform::Point PT_OFFSET;

    // The seven lanes of the far line.
    const platform::Point PT_COURT_L3;
    const platform::Point PT_COURT_L2;
    const platform::Point PT_COURT_L1;
    const platform::Point PT_COURT_MIDDLE;
    const platform::Point PT_COURT_R1;
    const platform::Point PT_COURT_R2;
    const platform::Point PT_COURT_R3;

    const platform::Point PT_CAGE_CENTER;
    const platform::Point PT_CAGE_BACK;
    // Where shots that miss are aimed.
    const platform::Point PT_CAGE_TOP_OUT;
    const platform::Point PT_CAGE_LEFT_OUT;
    const platform::Point PT_CAGE_RIGHT_OUT;
    /// The line at which flying objects stop.
    const platform::Point PT_CAGE_BACK_BUFFER;

    const PointList POINTS_START_IN;
    const PointList POINTS_END_OUT;
    /// The lanes of a volley of night shots, and of a boss's wave.
    const std::vector<PointList> ZENTHRA_PATTERN;
    const std::vector<PointList> BOSS_ZENTHRA_PATTERN;
};

/// The court on the display engine's stage. It is fixed at the first call: a later resize does not move it.
const Positions& positions();

} // namespace quorvane
