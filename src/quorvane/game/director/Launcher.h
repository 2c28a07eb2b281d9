#pragma once

#include "quorvane/game/director/Throw.h"
#include "quorvane/game/hierachy/collects/shots/ShotType.h"

#include <memory>

namespace quorvane {

class BaseCollectObject;
class BaseScript;
class BossZenthra;
class Football;
class Heal;
class Lumorb;
class Pacing;
class Sollum;
class Zenthra;

/// Takes flying objects from their pools and sends them on their way. Every launch puts off the next spawn.
class Launcher {
public:
    Launcher(BaseScript& script, Pacing& pacing) : _script(script), _pacing(pacing) {}

    // The script owns what these return. There is none when it is disposed, or a boss is needed and missing.
    Football* createFootball(const Throw& how);
    Lumorb* createLumorb(const Throw& how);
    Sollum* createSollum(const Throw& how);
    Heal* createHeal(const Throw& how);
    Zenthra* createZenthra(ShotType type, const Throw& how);
    BossZenthra* createBossZenthra(ShotType type, bool isCollidePlayer, const Throw& how);

private:
    /// `prepare` sees the object before it starts.
    template <class Kind, class Prepare>
    Kind* launch(const Throw& how, Prepare prepare);
    void postCreateCollectObject(const std::shared_ptr<BaseCollectObject>& object, const Throw& how, bool isSphere);

    BaseScript& _script;
    Pacing& _pacing;
};

} // namespace quorvane
