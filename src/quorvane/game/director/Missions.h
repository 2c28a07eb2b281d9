#pragma once

#include "morvik/game/cycle/pool/RubbishBin.h"
#include "platform/display/texture/Texture.h"
#include "quorvane/game/director/hud/HudCounter.h"
#include "quorvane/game/frames/CourtStatus.h"

#include <memory>
#include <string_view>

namespace platform {
class SlicedImage;
}

namespace quorvane {

class BaseBoss;
class BaseScript;
class Hud;
class Pacing;
class ScreenEffects;
class TouchInput;
struct Scoreboard;

/// The four boss missions, from the briefing and the boss's arrival to its fall or the end of the countdown.
class Missions {
public:
    Missions(BaseScript& script, Pacing& pacing, Scoreboard& scoreboard, Hud& hud, TouchInput& input,
             ScreenEffects& screenEffects);

    BaseBoss* boss() const;

    /// Takes away whatever a mission may have left; every scene begins with it.
    void clear();
    void start(CourtStatus status);
    /// In every step: completes a mission whose target has been reached.
    void update();

    /// Orbs and spheres count only while the countdown runs.
    bool isRunning() const;
    void catchOrb();
    void missOrb();
    void catchSphere();

    /// Makes it the present boss, and sets the stage for its mission.
    void createBoss(const std::shared_ptr<BaseBoss>& boss);
    void destroyBoss();
    void onTimeIsUp();

private:
    struct Briefing {
        std::string_view line;
        platform::TexturePtr icon;
        HudCounter counter;
        unsigned seconds;
    };

    void brief(const Briefing& briefing);
    void showBoss(void (BaseScript::*factory)());
    void flashBoss();
    void hideBoss(BaseBoss& boss, bool withFlash);

    BaseScript& _script;
    Pacing& _pacing;
    Scoreboard& _scoreboard;
    Hud& _hud;
    TouchInput& _input;
    ScreenEffects& _screenEffects;
    platform::Ref<BaseBoss> _boss;
    /// Gathers in the sky as spheres are caught, and falls on Zarnok.
    std::shared_ptr<platform::SlicedImage> _sollumBomb;
    morvik::RubbishBin _rubbishBin;
};

} // namespace quorvane
