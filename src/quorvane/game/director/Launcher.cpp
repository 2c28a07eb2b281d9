/*
 * Supplies the flying objects of a game from recycling pools. The create methods choose the kind,
 * its preparation and whether a boss is required; launch() then obtains the object and prepares
 * it, and postCreateCollectObject() places it, aims it and adds it to the script. The flight time
 * comes from the shared pacing, whose spawn countdown is reset here in proportion to that time.
 */
#include "quorvane/game/director/Launcher.h"

#include "morvik/game/cycle/pool/RecycleUtils.h"
#include "morvik/game/planes/BasePlane.h"
#include "platform/host/Host.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/hierachy/collects/Football.h"
#include "quorvane/game/hierachy/collects/Heal.h"
#include "quorvane/game/hierachy/collects/Lumorb.h"
#include "quorvane/game/hierachy/collects/Sollum.h"
#include "quorvane/game/hierachy/collects/shots/BossZenthra.h"
#include "quorvane/sound/MainSoundManager.h"

#include <type_traits>

namespace quorvane {

namespace {

/// Flights aim this far behind the back of the net, which is past the stop line.
constexpr double TARGET_DEPTH = 50;
// The pause before the next spawn, in flight times.
constexpr double PAUSE_AFTER_SPHERE = 0.65;
// A random part of the variance is taken off, so a flight of 2 seconds is followed by a pause of
// 1.5 to 2.5 seconds.
constexpr double LONGEST_PAUSE = 1.25;
constexpr double PAUSE_VARIANCE = 0.5;

void leaveAsItIs(BaseCollectObject& /*object*/) {}

void armShot(Zenthra& shot, ShotType type, const Throw& how) {
    shot.setType(type);
    if (!how.isMute) {
        MainSoundManager::playEffect(MainSoundManager::SFX_SHOT2);
    }
}

} // namespace

template <class Kind, class Prepare>
Kind* Launcher::launch(const Throw& how, Prepare prepare) {
    if (_script.isDisposed()) {
        return nullptr;
    }
    const auto object = morvik::RecycleUtils::obtain<Kind>(_script.timer(), _script, BaseScript::PLANE_BETWEEN->get(),
                                                           BaseScript::PLANE_QTREE->get());
    prepare(*object);
    // The comparison is exact: a kind derived from Sollum would get the timing of a ball.
    postCreateCollectObject(object, how, std::is_same_v<Kind, Sollum>);
    return object.get();
}

void Launcher::postCreateCollectObject(const std::shared_ptr<BaseCollectObject>& object, const Throw& how,
                                       bool isSphere) {
    const double duration = isSphere ? _pacing.sollumDuration : _pacing.ballDuration;
    object->setActivated(true);
    object->startFrom(how.x, how.y, how.z);
    // A static throw uses only its starting point and ignores toX and toZ, but it still puts off
    // the next spawn like a flight.
    if (!how.isStatic) {
        object->targetTo(how.toX, positions().PT_CAGE_BACK.y + TARGET_DEPTH, how.toZ, duration);
    }
    // A countdown without a value means that no spawn is due. It has to stay that way, or a launch
    // would start the spawning again.
    if (platform::isGiven(_pacing.secNextBall)) {
        _pacing.secNextBall =
            duration * (isSphere ? PAUSE_AFTER_SPHERE : LONGEST_PAUSE - PAUSE_VARIANCE * platform::randomNumber());
    }
    _script.addGameObject(object);
}

Football* Launcher::createFootball(const Throw& how) {
    return launch<Football>(how, [](Football&) { MainSoundManager::playEffect(MainSoundManager::SFX_SHOT); });
}

Lumorb* Launcher::createLumorb(const Throw& how) {
    return _script.bossGrumo() ? launch<Lumorb>(how, leaveAsItIs) : nullptr;
}

Sollum* Launcher::createSollum(const Throw& how) {
    return _script.bossGrumo() ? launch<Sollum>(how, leaveAsItIs) : nullptr;
}

Heal* Launcher::createHeal(const Throw& how) {
    return launch<Heal>(how, leaveAsItIs);
}

Zenthra* Launcher::createZenthra(ShotType type, const Throw& how) {
    return launch<Zenthra>(how, [&](Zenthra& shot) { armShot(shot, type, how); });
}

BossZenthra* Launcher::createBossZenthra(ShotType type, bool isCollidePlayer, const Throw& how) {
    if (!_script.bossGrumo()) {
        return nullptr;
    }
    return launch<BossZenthra>(how, [&](BossZenthra& shot) {
        // Chosen anew at each launch, because a shot from the pool may still carry the setting of
        // its last flight.
        isCollidePlayer ? shot.setCollideWithPlayer() : shot.setCollideWithEnemy();
        armShot(shot, type, how);
    });
}

} // namespace quorvane
