#pragma once

#include <memory>

namespace morvik {
class IScript;
class TouchRecorder;
class TouchScreenController;
} // namespace morvik

namespace quorvane {

/// The touch plane, under everything, whose touches go either to the keeper or to the duel.
class TouchInput {
public:
    explicit TouchInput(morvik::IScript& script);

    /// Sees whole gestures.
    morvik::TouchRecorder& normalRecorder() const { return *_normal.recorder; }
    /// Sees every touch as a tap, at the moment it begins.
    morvik::TouchRecorder& fightRecorder() const { return *_fight.recorder; }

    void feedKeeper();
    void feedDuel();

private:
    struct Channel {
        std::shared_ptr<morvik::TouchRecorder> recorder;
        std::shared_ptr<morvik::TouchScreenController> controller;
    };

    static Channel openChannel(morvik::IScript& script, bool canHold);

    Channel _normal;
    Channel _fight;
};

} // namespace quorvane
