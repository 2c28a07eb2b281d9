/*
 * Works out how the court sheet fits the stage and where its fixed points lie. The anchors come by
 * name from FrameCourt's setting and are shifted by the sky offset; the lanes and patterns are
 * lists of pointers to those members. positions() builds the one shared object from the current
 * stage, so both the stage and the court's setting must be there before its first call.
 */
#include "quorvane/data/Positions.h"

#include "morvik/external/frame/FrameParser.h"
#include "platform/core/Global.h"
#include "platform/display/DisplayEngine.h"
#include "quorvane/game/frames/FrameCourt.h"

#include <algorithm>
#include <memory>

namespace quorvane {

namespace {

// In court units; added to y, it puts the stop line past PT_CAGE_BACK as seen from the far line.
constexpr double STOP_LINE_DEPTH = 30;

platform::Global<std::unique_ptr<const Positions>> stagePositions;

// Gives the point as it is on the sheet, without the sky; the constructor adds PT_OFFSET.
platform::Point courtAnchor(std::string_view name) {
    return FrameCourt::SETTING()->getPosition(name);
}

} // namespace

// Members are initialised in the order of their declaration, so SCALE must stay ahead of the
// offsets, and PT_OFFSET ahead of the points. A stage of 1560 by 1300 gives SCALE min(2, 1) = 1,
// OFFSETX 390 and OFFSETY 0; one of 780 by 1560 gives SCALE min(1, 1.2) = 1, OFFSETX 0 and OFFSETY
// 260. As SCALE is the smaller ratio, the max only removes a rounding error below zero.
Positions::Positions(platform::Size stage)
    : SCALE(std::min(stage.width / SPRITE_WIDTH, stage.height / SPRITE_HEIGHT)),
      OFFSETX((stage.width - SPRITE_WIDTH * SCALE) / 2),
      OFFSETY(std::max(0.0, stage.height / SCALE - SPRITE_HEIGHT)), PT_OFFSET{0, OFFSETY},
      PT_COURT_L3(courtAnchor("court-l3") + PT_OFFSET), PT_COURT_L2(courtAnchor("court-l2") + PT_OFFSET),
      PT_COURT_L1(courtAnchor("court-l1") + PT_OFFSET), PT_COURT_MIDDLE(courtAnchor("court-middle") + PT_OFFSET),
      PT_COURT_R1(courtAnchor("court-r1") + PT_OFFSET), PT_COURT_R2(courtAnchor("court-r2") + PT_OFFSET),
      PT_COURT_R3(courtAnchor("court-r3") + PT_OFFSET), PT_CAGE_CENTER(courtAnchor("cage-center") + PT_OFFSET),
      PT_CAGE_BACK(courtAnchor("cage-back") + PT_OFFSET), PT_CAGE_TOP_OUT(courtAnchor("cage-topOut") + PT_OFFSET),
      PT_CAGE_LEFT_OUT(courtAnchor("cage-leftOut") + PT_OFFSET),
      PT_CAGE_RIGHT_OUT(courtAnchor("cage-rightOut") + PT_OFFSET),
      PT_CAGE_BACK_BUFFER(PT_CAGE_BACK + platform::Point{0, STOP_LINE_DEPTH}),
      POINTS_START_IN{&PT_COURT_R3, &PT_COURT_R2, &PT_COURT_R1, &PT_COURT_MIDDLE,
                      &PT_COURT_L3, &PT_COURT_L2, &PT_COURT_L1},
      POINTS_END_OUT{&PT_CAGE_LEFT_OUT, &PT_CAGE_RIGHT_OUT},
      ZENTHRA_PATTERN{
          {&PT_COURT_R3, &PT_COURT_R2, &PT_COURT_R1},
          {&PT_COURT_L3, &PT_COURT_L2, &PT_COURT_L1},
          {&PT_COURT_R1, &PT_COURT_MIDDLE, &PT_COURT_L1},
          {&PT_COURT_L1, &PT_COURT_MIDDLE, &PT_COURT_R1},
          {&PT_COURT_R3, &PT_COURT_L3},
          {&PT_COURT_L3, &PT_COURT_R3},
          {&PT_COURT_R1, &PT_COURT_R2},
          {&PT_COURT_L1, &PT_COURT_L2},
          {&PT_COURT_R1, &PT_COURT_MIDDLE},
          {&PT_COURT_L1, &PT_COURT_MIDDLE},
      },
      BOSS_ZENTHRA_PATTERN{
          {&PT_COURT_MIDDLE, &PT_COURT_R3, &PT_COURT_L1},
          {&PT_COURT_MIDDLE, &PT_COURT_L3, &PT_COURT_R1},
          {&PT_COURT_L3, &PT_COURT_L2, &PT_COURT_R3},
          {&PT_COURT_R3, &PT_COURT_R2, &PT_COURT_L3},
      } {}

const Positions& positions() {
    if (!*stagePositions) {
        const platform::Stage& stage = platform::currentStage();
        *stagePositions = std::make_unique<const Positions>(platform::Size{stage.stageWidth(), stage.stageHeight()});
    }
    return **stagePositions;
}

} // namespace quorvane
