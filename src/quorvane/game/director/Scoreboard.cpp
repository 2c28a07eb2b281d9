/*
 * Creates the counters and registers each with the script. Members are initialised in the order of
 * their declaration, whatever the order written here, so moving one in the struct also moves its
 * place among the script's cycles.
 */
#include "quorvane/game/director/Scoreboard.h"

#include "quorvane/game/BaseScript.h"
#include "quorvane/game/hierachy/collects/Football.h"

namespace quorvane {

namespace {

Scoreboard::Count addCount(morvik::IScript& script) {
    return script.addPreCycle(platform::create<morvik::NumericProperty>());
}

// For counts with a known target, such as the spheres or the boss's hit points.
Scoreboard::Count addCount(morvik::IScript& script, double maximum) {
    Scoreboard::Count count = addCount(script);
    count->setSubvalues(0, maximum, maximum);
    return count;
}

} // namespace

Scoreboard::Scoreboard(morvik::IScript& script)
    : proCountdown(
          script.addPreCycle(platform::create<morvik::CounterProperty>(script.timer(), 1, 0, 0, -1, 1, false))),
      proGain(addCount(script)), proLorbCount(addCount(script)),
      proSollumCount(addCount(script, BaseScript::TARGET_SOLLUM)),
      proGrumoHpCount(addCount(script, BaseScript::TARGET_BOSS_GRUMO_HP)), proChargeCount(addCount(script, 1)),
      proComboCount(addCount(script)) {}

} // namespace quorvane
