/*
 * Stacks the half-transparent shadow and then the cage body; members are initialised in the order
 * of their declaration, so that order decides which is added first.
 */
#include "quorvane/game/frames/FrameCage.h"

#include "quorvane/FrameResource.h"

namespace quorvane {

namespace {

constexpr double CAGE_SHADOW_ALPHA = 0.5;

} // namespace

LayerSetting FrameCage::SETTING{&FrameResource::courtXML, "court-center"};

FrameCage::FrameCage()
    : CourtSheet(SETTING()),
      cageShadow(addSheetLayer("cageShadow", FrameResource::instance().court_texture_cage_shadow, CAGE_SHADOW_ALPHA)),
      cageBody(addSheetLayer("cageBody", FrameResource::instance().court_texture_cage_body)) {}

} // namespace quorvane
