#pragma once

namespace morvik {
class IGameObject;
}

namespace quorvane {

class BaseCollectObject;
class BaseScript;
class Football;
class Missions;
struct Scoreboard;

/// Decides, by the kind of object, what a contact or a miss means: a save, a goal, damage, or a step in a mission.
class Referee {
public:
    Referee(BaseScript& script, Scoreboard& scoreboard, Missions& missions)
        : _script(script), _scoreboard(scoreboard), _missions(missions) {}

    void successDefence(morvik::IGameObject& object);
    void failDefence(morvik::IGameObject& object);
    void clearAllFailDefence();

private:
    void scoreSave();
    void concede(Football& ball);
    void celebrate(const BaseCollectObject& object);

    BaseScript& _script;
    Scoreboard& _scoreboard;
    Missions& _missions;
};

} // namespace quorvane
