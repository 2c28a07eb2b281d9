#pragma once

namespace quorvane {

class BaseScript;
class Pacing;

/// The two ways out of a game: the final whistle with its summary, and leaving.
class GameEnding {
public:
    GameEnding(BaseScript& script, Pacing& pacing) : _script(script), _pacing(pacing) {}

    /// Blows the whistle, once. What is in the air plays out in slow motion until the summary shows.
    void end();
    /// What has to be done before the script goes, whether or not the game has ended.
    void leave();

private:
    void uploadScore();

    BaseScript& _script;
    Pacing& _pacing;
};

} // namespace quorvane
