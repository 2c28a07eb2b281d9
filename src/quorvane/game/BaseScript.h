#pragma once

#include "morvik/game/Script.h"
#include "platform/core/Global.h"
#include "platform/display/texture/Texture.h"
#include "platform/display/tree/DisplayObject.h"
#include "quorvane/desk/fonts/Fonts.h"
#include "quorvane/game/director/Pacing.h"
#include "quorvane/game/director/Throw.h"
#include "quorvane/game/director/hud/HudCounter.h"
#include "quorvane/game/hierachy/collects/shots/ShotType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace morvik {
class BasePlane;
class ICoordination;
class IInteraction;
class InterfacePlane;
class NumericProperty;
class TouchRecorder;
} // namespace morvik

namespace quorvane {

class BaseBoss;
class BaseCollectObject;
class BestRecord;
class BossZenthra;
class Cage;
class Court;
class Effects;
class Fighting;
class Football;
class GameEnding;
class GamePlanes;
class Heal;
class Hud;
class Keeper;
class Launcher;
class Lumorb;
class Missions;
class Referee;
class SceneCycle;
class ScreenEffects;
class Sollum;
class Spawner;
class TouchInput;
class Zenthra;
struct Scoreboard;

/// The director of one game, and the base of every mode. It is the face that the game's objects report to and the
/// modes override; each job behind that face belongs to one of the collaborators in `director/`.
class BaseScript : public morvik::Script {
public:
    static constexpr std::uint32_t TEAM_PLAYER = 1;
    static constexpr std::uint32_t TEAM_ENEMY = 2;
    /// Flying objects act with it; the keeper and the bosses accept it.
    static constexpr std::uint32_t INTERACTION_KEEPER_SAVE = 1;

    static constexpr std::string_view FONTS_MSG = Fonts::DAY;
    static constexpr std::string_view FONTS_COMBO = Fonts::DAY_RIGHT;
    static constexpr std::string_view FONTS_COUNTER = Fonts::COUNTER;
    static constexpr std::string_view FONTS_RECORD = "FONTS_RECORD";

    // In court units.
    static constexpr double COURT_SPACE_H = 270;
    static constexpr double CAGE_DIFF_X = 500;
    static constexpr double CLOUD_OFFSETY = -120;
    static constexpr double CLOUD_WIDTH = 350;
    static constexpr double CLOUD_AVG_VELOCITY = 50;
    static constexpr double OUT_Y = 200;
    /// The height of a flight over the net.
    static double CENTER_Z();
    /// The depth of the keeper's line.
    static double KEEPER_Y();

    static constexpr int GAIN_ON_NEW_DAY = 100;
    static constexpr int GAIN_ON_KILL_BOSS = 350;
    // What each mission asks for, and the seconds that it allows.
    static constexpr int TARGET_LORB = 12;
    static constexpr int DURATION_LORB = 30;
    static constexpr int TARGET_SOLLUM = 8;
    static constexpr int DURATION_SOLLUM = 30;
    static constexpr int TARGET_BOSS_GRUMO_HP = 13;
    static constexpr int DURATION_ADVOID = 30;
    static constexpr int DURATION_FIGHT = 30;

    // The planes of the live game, from back to front. The last is on no screen.
    using PlaneSlot = platform::Global<platform::Ref<morvik::BasePlane>>;
    static PlaneSlot PLANE_TOUCH;
    static PlaneSlot PLANE_COURT;
    static platform::Global<platform::Ref<morvik::InterfacePlane>> PLANE_UI;
    static PlaneSlot PLANE_ENEMY;
    static PlaneSlot PLANE_ZFIGHT;
    static PlaneSlot PLANE_BETWEEN;
    static PlaneSlot PLANE_CAGE;
    static PlaneSlot PLANE_ABOVE;
    static PlaneSlot PLANE_QTREE;
    static PlaneSlot PLANE_POPUP;

    /// The interaction of a keeper contact, which the collider's own object reacts to.
    static std::shared_ptr<morvik::IInteraction> createSaveInteraction();

    /// The best result is kept under `storageRecordName`; with an empty name, none is.
    BaseScript(morvik::IGameScreen& gameScreen, std::string storageRecordName, morvik::ScriptOptions options = {});
    ~BaseScript() override;

    /// Flights gather speed late, and lone shots cut across the lanes.
    bool isHardMode = true;
    /// Otherwise the court stays at its time of day.
    bool isTransitionToNextDayAllowed = true;

    // The state of play.

    Keeper& keeper() const { return *_keeper; }
    Court& court() const { return *_court; }
    Fighting& duel() const { return *_duel; }
    Cage& cage() const { return *_cage; }
    /// The present boss, of whatever kind; none outside a mission and once it is beaten.
    BaseBoss* bossGrumo() const;
    /// What is in the air now.
    std::vector<const BaseCollectObject*> flyingObjects() const;
    const Scoreboard& scoreboard() const { return *_scoreboard; }
    const Pacing& pacing() const { return _pacing; }
    double ballDuration() const { return _pacing.ballDuration; }
    bool isFailureShown() const { return _pacing.isOver(); }
    /// Whether this game has beaten an earlier best; a very first best does not count.
    bool hasNewRecord() const;
    /// What the game's analytics events are named after.
    std::string fbCustomEventName() const;
    morvik::TouchRecorder& normalRecorder() const;
    morvik::TouchRecorder& fightRecorder() const;

    // What the objects report.

    morvik::NumericProperty& proGrumoHpCount();
    morvik::NumericProperty& proChargeCount();
    /// The object has touched the keeper, for better or worse; or the duel is won.
    void successDefence(morvik::IGameObject& object);
    /// The object has got past; or the duel is lost.
    void failDefence(morvik::IGameObject& object);
    /// Completes the mission. Does nothing without a boss.
    void destroyBoss();
    /// Reveals the countdown after a delay, set to these seconds but not yet running.
    void showCounter(unsigned seconds, double delay = 0);
    void startCounter();
    void stopCounter();
    void onTimeIsUp();
    /// Forgives the goals conceded so far.
    void clearAllFailDefence();

    // Effects.

    /// Does nothing during another shake. Damage ends a game that has conceded too many goals.
    void shakeScreen(bool isDamage, double maxVerticalForce = 2, bool withFlash = true);
    void flashScreen();
    void showMessage(std::string_view title, std::string_view line, platform::DisplayObjectPtr icon, double delay = 0);
    void hideMsg();
    void createGainStarEffect(const morvik::ICoordination& position);
    void createBlockEffect(const morvik::ICoordination& position);
    void createNextPaceAura(bool isFirst = false);
    void createImageAroundPlayer(platform::TexturePtr texture, bool isInvert = false);
    void createKeeperMoveEffect();
    void createNewRecordEffect();
    void createComboEffect();
    void createCompleteStars();

    // Flying objects. Orbs, spheres and boss shots need a boss: without one there is none.

    Football* createFootball(const Throw& how = {});
    Lumorb* createLumorb(const Throw& how = {});
    Sollum* createSollum(const Throw& how = {});
    Heal* createHeal(const Throw& how = {});
    Zenthra* createZenthra(ShotType type, const Throw& how = {});
    BossZenthra* createBossZenthra(ShotType type, bool isCollidePlayer, const Throw& how = {});

    // Each of these becomes the present boss.

    void createBossGrumo();
    void createBossVexil();
    void createBossOblivar();
    void createBossZarnok();

    // The hooks of the modes.

    virtual void nextCourtScene(bool isInit);
    /// The length of a scene that takes this share of a day.
    virtual double calculateSecondsToNextScene(double proportion) const;
    virtual double calculateNewBallDuration() const;
    virtual void addGain(double value);
    /// Puts a counter into the gain's place, after a delay.
    virtual void showGain(HudCounter counter, double delay = 0);
    // The texts of the gain and the combo; asking for one also animates it.
    virtual std::string getGainFunc();
    virtual std::string getComboFunc();
    virtual std::string getBestRecordFunc();
    virtual std::string getNewRecordDiff();
    /// Ends the game, once.
    virtual void showGameFailure();
    virtual void uploadScore(int /*score*/) {}
    /// What the summary shows, and shares.
    virtual platform::TexturePtr textureNewspaper() const;
    virtual std::string shareMessage() const;

    // The life of the script.

    /// Pauses, and opens the pause box.
    void pasueHandler();
    void exitGame() override;
    platform::Value::Map getTrackInfo(std::string_view type, platform::Value::Map returnObject) override;
    void init() override;
    bool update() override;
    bool destroy(bool validateDispose = false) override;

protected:
    void onCreated() override;
    void onCoundDownCompleted() override;
    void updateFrame() override;

    Pacing _pacing;
    std::unique_ptr<Scoreboard> _scoreboard;
    std::unique_ptr<BestRecord> _bestRecord;

private:
    std::shared_ptr<Keeper> createKeeper();
    std::shared_ptr<Court> createCourt();
    std::shared_ptr<Fighting> createFight();
    std::shared_ptr<Cage> createCage();
    void updateTimers();

    std::string _storageRecordName;
    std::unique_ptr<TouchInput> _input;
    std::unique_ptr<GamePlanes> _planes;
    std::unique_ptr<Hud> _hud;
    std::unique_ptr<Effects> _effects;
    std::unique_ptr<ScreenEffects> _screenEffects;
    std::unique_ptr<Launcher> _launcher;
    std::unique_ptr<Spawner> _spawner;
    std::unique_ptr<Missions> _missions;
    std::unique_ptr<SceneCycle> _scenes;
    std::unique_ptr<Referee> _referee;
    std::unique_ptr<GameEnding> _ending;
    std::shared_ptr<Keeper> _keeper;
    std::shared_ptr<Court> _court;
    std::shared_ptr<Fighting> _duel;
    std::shared_ptr<Cage> _cage;
    bool _hasPlayerPaused = false;
};

} // namespace quorvane
