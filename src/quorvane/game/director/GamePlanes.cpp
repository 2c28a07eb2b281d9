/*
 * Sets up the drawing and collision planes of a game and settles questions of depth. The
 * constructor stores the planes in static slots of BaseScript, through which other code reaches
 * them, and clearSlots() empties the slots again. isDepthValid() is given to the collision tree as
 * its test for pairs, while sortByDepth() reorders the pictures on the between plane. Both take
 * depth from the owner's y coordinate, which grows from the far line towards the net.
 */
#include "quorvane/game/director/GamePlanes.h"

#include "morvik/display/screens/game/IGameScreen.h"
#include "morvik/game/objects/dimension/shapes/FrameCollection2D.h"
#include "morvik/game/objects/dimension/shapes/colliders/ICollider.h"
#include "morvik/game/planes/InterfacePlane.h"
#include "morvik/game/planes/collision/QuadTreePlane.h"
#include "morvik/game/planes/collision/check/DepthCollideCheck.h"
#include "morvik/game/planes/collision/tree/QuadTreeNode.h"
#include "morvik/game/recorders/TouchRecorder.h"
#include "platform/display/DisplayEngine.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"

namespace quorvane {

namespace {

constexpr double SORT_PERIOD = 0.07;
constexpr double COLLISION_NODE_SIZE = 128;
// An object meets a blocker from this far before it, as the object comes, until it is this far past.
constexpr double REACH_BEFORE = 15;
constexpr double REACH_PAST = 50;

/// Not-a-number, which is neither before nor behind anything, for a picture without an owner.
double depthOf(const platform::DisplayObject& picture) {
    const auto* collection = dynamic_cast<const morvik::FrameCollection2D*>(&picture);
    const morvik::IGameObject* owner = collection ? collection->owner() : nullptr;
    return owner ? owner->coordination()->y() : platform::NOT_A_NUMBER;
}

} // namespace

GamePlanes::GamePlanes(BaseScript& script, morvik::GUIDesigner hudLayout)
    : _popUpPlane(platform::create<morvik::BasePlane>()) {
    const Positions& court = positions();
    morvik::IGameScreen& screen = script.screen();
    // Court planes share one horizontal offset, so that equal coordinates mean the same place on
    // each of them. The interface plane is added without it.
    const auto addToCourt = [&](BaseScript::PlaneSlot& slot, const std::shared_ptr<morvik::BasePlane>& plane) {
        plane->setX(court.OFFSETX);
        *slot = screen.addPlane(plane);
    };

    addToCourt(BaseScript::PLANE_COURT, platform::create<morvik::BasePlane>(court.SCALE));
    *BaseScript::PLANE_UI = screen.addPlane(
        platform::create<morvik::InterfacePlane>(std::move(hudLayout), script, script.normalRecorder()), true);
    for (BaseScript::PlaneSlot* slot : {&BaseScript::PLANE_ENEMY, &BaseScript::PLANE_ZFIGHT, &BaseScript::PLANE_BETWEEN,
                                        &BaseScript::PLANE_CAGE, &BaseScript::PLANE_ABOVE}) {
        addToCourt(*slot, platform::create<morvik::BasePlane>(court.SCALE));
    }
    const auto tree =
        platform::create<morvik::QuadTreeNode>(std::make_shared<morvik::DepthCollideCheck>(&isDepthValid));
    // Made invisible just below: this plane is there for collisions, not for drawing.
    addToCourt(BaseScript::PLANE_QTREE,
               platform::create<morvik::QuadTreePlane>(tree, COLLISION_NODE_SIZE, COLLISION_NODE_SIZE, court.SCALE));
    (*BaseScript::PLANE_QTREE)->setVisible(false);
    *BaseScript::PLANE_POPUP = _popUpPlane;

    // The clip is in the plane's own units, so screen lengths are divided by the court's scale. On
    // a stage 800 wide, an offset of 100 and a scale of 2 give (800 - 200) / 2 = 300; taking the
    // offset off twice leaves the same margin on both sides.
    const platform::Stage& stage = platform::currentStage();
    (*BaseScript::PLANE_COURT)
        ->setClipRect(platform::Rectangle{0, 0, (stage.stageWidth() - 2 * court.OFFSETX) / court.SCALE,
                                          stage.stageHeight() / court.SCALE});
}

void GamePlanes::clearSlots() {
    *BaseScript::PLANE_UI = nullptr;
    // The slots are static and outlast the script, so without this they would still refer to the
    // planes of a finished game. The touch plane is included although the constructor does not
    // fill its slot.
    for (BaseScript::PlaneSlot* slot : {&BaseScript::PLANE_TOUCH, &BaseScript::PLANE_COURT, &BaseScript::PLANE_ENEMY,
                                        &BaseScript::PLANE_ZFIGHT, &BaseScript::PLANE_BETWEEN, &BaseScript::PLANE_CAGE,
                                        &BaseScript::PLANE_ABOVE, &BaseScript::PLANE_QTREE, &BaseScript::PLANE_POPUP}) {
        **slot = nullptr;
    }
}

bool GamePlanes::isDepthValid(const morvik::ICollider& collider1, const morvik::ICollider& collider2) {
    const morvik::IGameObject* blocker = collider1.owner();
    const morvik::IGameObject* other = collider2.owner();
    // Positive when the blocker has the larger y. A keeper at y 400 meets objects from 385 to 450,
    // and a boss at y 100 meets them from 115 down to 50.
    double distance = blocker->coordination()->y() - other->coordination()->y();
    if (std::abs(distance) > REACH_PAST) { // nearly always, so it comes before asking who is who
        return false;
    }
    if (!dynamic_cast<const IBlocker*>(blocker)) {
        if (!dynamic_cast<const IBlocker*>(other)) {
            return false;
        }
        blocker = other;
        // The distance was measured from the first collider, so swapping the roles has to flip its
        // sign as well.
        distance = -distance;
    }
    // Objects come at the keeper from the far line, and at a boss from the net.
    return dynamic_cast<const Keeper*>(blocker) ? distance <= REACH_BEFORE : distance >= -REACH_BEFORE;
}

void GamePlanes::sortByDepth(double stepDuration) {
    // The countdown starts at 0, so the first call sorts. With steps of 0.02 seconds the next sort
    // comes four calls later, when 0.07 has run down to -0.01; the overshoot is not carried over.
    _sortPeriod -= stepDuration;
    if (_sortPeriod <= 0) {
        _sortPeriod = SORT_PERIOD;
        (*BaseScript::PLANE_BETWEEN)->sortChildren([](const auto& a, const auto& b) {
            return depthOf(a) < depthOf(b);
        });
    }
}

} // namespace quorvane
