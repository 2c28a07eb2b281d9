#pragma once

namespace quorvane {

class BaseScript;
class Missions;
class Pacing;
class Spawner;
struct Scoreboard;

/// Moves the court on to its next scene and sets that up: its length, its first spawn, its music and its rewards.
class SceneCycle {
public:
    SceneCycle(BaseScript& script, Pacing& pacing, Scoreboard& scoreboard, Missions& missions, Spawner& spawner)
        : _script(script), _pacing(pacing), _scoreboard(scoreboard), _missions(missions), _spawner(spawner) {}

    /// The first scene of a game takes the court as it is.
    void start(bool isInit);

private:
    void startDay(bool isInit);
    void startDawn();
    void startNight();
    void startMission();
    /// Both times count from the end of the scene's lead-in.
    void setTimers(double sceneLength, double firstSpawn);
    void clearGoalsAfter(double delay);
    void raiseKeeperAfter(double delay);

    BaseScript& _script;
    Pacing& _pacing;
    Scoreboard& _scoreboard;
    Missions& _missions;
    Spawner& _spawner;
    double _leadIn = 0;
};

} // namespace quorvane
