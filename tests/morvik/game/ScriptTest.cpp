/*
 * Plays a small ball game on a real screen to check the script behind it: start, pause and exit,
 * collisions, pooling, particles and teardown. Rally sets up the planes and opens the pools, and
 * RallyBall moves over the ground by a tweened velocity while its projection places picture and
 * collider. The fixture creates the game, shows the screen and runs a first frame, after which
 * kick, buildWall and emit add objects. Screen events are collected by name, and the exit event
 * also takes the screen off the stage.
 */
#include "morvik/display/components/core/phases/BaseLoadingProgress.h"
#include "morvik/display/components/core/phases/TweenMessage.h"
#include "morvik/display/screens/game/BaseGameScreen.h"
#include "morvik/game/EngineTest.h"
#include "morvik/game/Script.h"
#include "morvik/game/controllers/TouchScreenController.h"
#include "morvik/game/cycle/pool/RecycleUtils.h"
#include "morvik/game/cycle/pool/RubbishBin.h"
#include "morvik/game/func/FuncLoaderManager.h"
#include "morvik/game/objects/dimension/ProjectCoordination.h"
#include "morvik/game/objects/dimension/support/StackVelocity.h"
#include "morvik/game/objects/particles/ParticleEmitter.h"
#include "morvik/game/objects/particles/ParticlePool.h"
#include "morvik/game/planes/InterfacePlane.h"
#include "morvik/game/planes/collision/QuadTreePlane.h"
#include "morvik/game/planes/collision/check/DepthCollideCheck.h"
#include "morvik/game/planes/collision/interactions/BaseInteraction.h"
#include "morvik/game/planes/collision/tree/QuadTreeNode.h"
#include "morvik/game/properties/CounterProperty.h"
#include "morvik/game/timers/tween/GameTweenDriver.h"
#include "platform/display/tree/Image.h"
#include "platform/kit/buttons/Button.h"
#include "support/AllocationCounter.h"

#include <cmath>

namespace morvik {

namespace {

// The interaction that the ball's outward action and the wall's inward action have in common.
constexpr std::uint32_t BLOCK = 1;

/// A small game: balls fly down a court in perspective, and a wall stops those that reach it.
class Rally : public Script {
public:
    explicit Rally(IGameScreen& screen, ScriptOptions options = {})
        : Script(platform::create<Timer>(), screen, std::move(options)) {
        // Pre-cycles run ahead of the game objects, so the tweens have moved on before the balls
        // read their speed in the same frame.
        addPreCycle(platform::create<GameTweenDriver>(timer()));
        court = screen.addPlane(platform::create<BasePlane>(0.5), true);
        // Boxes may overlap on the screen while their owners stand far apart in depth. A pair
        // counts only when the ground positions differ by at most 20 in y.
        auto atOneDepth = std::make_shared<DepthCollideCheck>([](const ICollider& one, const ICollider& other) {
            return std::abs(one.owner()->coordination()->y() - other.owner()->coordination()->y()) <= 20;
        });
        contacts =
            screen.addPlane(platform::create<QuadTreePlane>(platform::create<QuadTreeNode>(atOneDepth), 128, 128));
        // Pools hand out items only between this call and the one in destroy, so the pools live as
        // long as the game.
        RecycleUtils::init();
    }

    void loadSlowly() {
        _loadProgressBar = platform::create<BaseLoadingProgress>();
        _scriptLoader = platform::create<FuncLoaderManager>();
        // Two messages, which together hold back the start of play for about two seconds.
        _countDownMessage =
            platform::create<TweenMessage>(std::vector<TweenMessage::Message>(2, platform::Texture::empty(1, 1)));
    }

    bool destroy(bool validateDispose = false) override {
        // Pooled balls are destroyed before the script that they were built for.
        RecycleUtils::destroy();
        return Script::destroy(validateDispose);
    }

    platform::Ref<BasePlane> court;
    platform::Ref<BasePlane> contacts;
    // Walls are sent here when they are disposed, so they are let go and not kept in a pool.
    RubbishBin bin;
};

// A ball with one position on the ground and two derived ones, for its body and its shadow.
// Picture and collider both follow the body, so what is seen is also what touches, while the
// ground position serves for movement and depth.
class RallyBall : public BaseGameObject {
public:
    // Creates the projection first, so that the base gets it as the object's coordination and the
    // other constructor can still set it up by its own type.
    explicit RallyBall(Rally& game) : RallyBall(game, platform::create<ProjectCoordination>()) {}

    RallyBall(Rally& game, const std::shared_ptr<ProjectCoordination>& ground) : BaseGameObject(game.timer(), ground) {
        const auto shadow = addPreCycle(platform::create<BaseCoordination>());
        const auto body = addPreCycle(platform::create<BaseCoordination>());
        // At ground y 300 a ball is half way from 100 to 500. Its scale is then 0.25 + 0.75 * 0.5
        // = 0.625, and from x 200 it is drawn (400 - 200) * 0.75 * 0.5 = 75 further towards the
        // origin at 400.
        ground->setTargets(body.get(), shadow.get())
            .setProjectDetails({.minScale = 0.25,
                                .originX = 400,
                                .originY = 100,
                                .originOffsetXRatio = 0.75,
                                .maxY = 500,
                                .minZ = 0,
                                .maxZ = 190});
        picture = addFrameCollection(platform::create<FrameCollection2D>(body.get()), game.court.get());
        addColliderCollection(platform::create<ColliderCollection2D>(body.get()), game.contacts.get())
            ->addChild(platform::create<RectCollider>(2, 20, 20))
            ->addOutwardAction(platform::create<BaseInteraction>(BLOCK, BaseInteraction::SELF));
        // The member initialisers have run before this body, so _flight exists and can go into the
        // list.
        _speed = addPreCycle(
            platform::create<StackVelocity>(*ground, StackVelocity::Velocities{}, StackVelocity::Velocities{_flight}));
        _speed->init();
    }

    /// From the far line, 200 units a second.
    void kick(double x) {
        coordination()->moveTo(x, 100, 30);
        // 20000 units in 100 seconds at a linear ease give the constant speed, and the flight is
        // far longer than the tests play.
        _flight->setVelocity(timer(), 20000, 100, platform::Ease::linear());
        _flight->getTween();
    }

    bool update() override {
        // The coordination takes on a move when it is updated, which the base does, so the speed
        // has to be applied first to count in this frame.
        _speed->moveCoordinationBy();
        return BaseGameObject::update();
    }

    void reactToInteraction(IGameObject& /*source*/, ICollider& /*collider*/, IInteraction& /*interaction*/,
                            ICollisionRect& /*result*/) override {
        onBlocked(*this);
    }

    std::shared_ptr<FrameCollection2D> picture;
    // A hit disposes the ball, which sends it to the pool, unless a test sets another reaction.
    std::function<void(RallyBall&)> onBlocked = &RallyBall::dispose;

private:
    std::shared_ptr<VelocityProperty> _flight = platform::create<VelocityProperty>();
    std::shared_ptr<StackVelocity> _speed;
};

class ScriptTest : public EngineTest {
protected:
    ScriptTest() {
        for (const auto type :
             {Script::EVENT_GAME_START, Script::EVENT_GAME_RESUME, Script::EVENT_GAME_PAUSE, Script::EVENT_GAME_EXIT}) {
            screen->addEventListener(type, [this, type] { events.emplace_back(type); });
        }
        // With the screen off the stage after an exit, a test can show it again for another round.
        screen->addEventListener(Script::EVENT_GAME_EXIT, [this] { screen->removeFromParent(); });
    }

    void show() { platform::currentStage().addChild(screen); }

    void play() {
        // The handle does not keep the script alive, the screen does. That is why game turns empty
        // once the script is gone.
        game = platform::create<Rally>(*screen);
        show();
        // Showing the screen only prepares the script, and play starts with the frame after it.
        frame();
    }

    platform::Ref<SimpleGameObject> buildWall() {
        const auto wall = platform::create<SimpleGameObject>(
            game->timer(), *game, platform::create<BaseCoordination>(0, 600), game->court.get(), game->contacts.get());
        const auto collider = platform::create<RectCollider>(1, 400, 300);
        // With the offset the box reaches from y 300 to 600 and from x 0 to 400. A ball at x 700
        // goes past it, and one at x 200 is inside it long before it reaches the wall's own depth
        // of 600.
        collider->offset(0, -300);
        collider->addInwardAction(platform::create<BaseInteraction>(BLOCK));
        wall->addCollider(collider);
        wall->setRecycle("Null", &game->bin);
        return game->addGameObject(wall);
    }

    platform::Ref<RallyBall> kick(double x) {
        // Takes a disposed ball from the pool if there is one and builds a new one otherwise.
        const auto ball = RecycleUtils::obtain<RallyBall>(*game);
        // Place and speed are set before the ball joins the game, so its first update already
        // starts from the far line.
        ball->kick(x);
        return game->addGameObject(ball);
    }

    std::shared_ptr<ParticleEmitter> emit(std::shared_ptr<ParticleSetting> setting) {
        auto emitter = platform::create<ParticleEmitter>(
            game->timer(), *game, platform::create<BaseCoordination>(100, 200), game->court.get());
        emitter->setSetting(std::move(setting));
        emitter->setBornOutside(true);
        return game->addGameObject(emitter);
    }

    Journal events;
    std::shared_ptr<BaseGameScreen> screen = platform::create<BaseGameScreen>("Game");
    platform::Ref<Rally> game;
};

TEST_F(ScriptTest, TwoGamesArePlayedOnOneScreenAndLeaveNothingBehind) {
    for (int round = 0; round < 2; ++round) {
        play();
        const auto wall = buildWall();
        const auto ball = kick(200);
        const auto wide = kick(700);

        step(1);
        // One second at 200 a second leads from 100 to 300. A frame moves the ball by 4, hence the
        // tolerance.
        EXPECT_NEAR(ball->coordination()->y(), 300, 4);
        EXPECT_NEAR(ball->picture->y(), 300 - 30 - 4, 4);
        EXPECT_NEAR(ball->picture->x(), 200 + 75, 4);
        EXPECT_NEAR(ball->picture->scaleX(), 0.625, 0.01);

        game->pauseGame();
        const double pausedAt = ball->coordination()->y();
        step(3);
        game->resumeGame();
        frame();
        // The three paused seconds must not be made up for: after the resume one frame moves the
        // ball by one frame's distance.
        EXPECT_NEAR(ball->coordination()->y(), pausedAt, 4.01);

        // Its box is inside the wall's for a long while before it is at the wall's depth.
        step(2);
        // The wall stands at 600 and a difference of 20 is enough, so the ball is stopped in the
        // first frame that takes it to 580 or beyond.
        EXPECT_NEAR(ball->coordination()->y(), 582, 2.5);
        EXPECT_TRUE(ball->isDisposed() && !ball->picture->isVisible() && !wide->isDisposed());

        wall->dispose();
        // The pool hands back the very ball that the wall has just stopped.
        EXPECT_EQ(kick(200).get(), ball.get());
        step(3);
        // The bin kept nothing, so the wall is gone. The ball now flies on past its place.
        EXPECT_FALSE(wall);
        EXPECT_TRUE(ball->picture->isVisible() && ball->picture->y() > 650);

        wide->dispose();
        step(0.1);
        // A handle that does not keep the plane alive, taken to see that the plane goes with the
        // game.
        const platform::Ref<BasePlane> court = game->court;
        game->exitGame();
        EXPECT_FALSE(game || ball || wide || court);
        EXPECT_EQ(screen->numChildren(), 0);
        // Leaving a running game pauses it first, so a second pause comes before the close.
        EXPECT_EQ(std::exchange(events, {}),
                  (Journal{"GAME START", "GAME RESUME", "GAME PAUSE", "GAME RESUME", "GAME PAUSE", "close"}));
        step(0.1);
    }
}

TEST_F(ScriptTest, LogicFramesAllocateNothing) {
    play();
    // Touches, a countdown, a wall and thirty balls are set up so that the measured frames run
    // input, counters and collisions together.
    game->court->addTouchArea(720, 1280);
    const auto touches = game->addCompleteCycle(platform::create<TouchRecorder>(game->timer()));
    touches->recordInput(1);
    game->addCompleteCycle(platform::create<TouchScreenController>(*game->court, *touches, 1, true));
    game->addPreCycle(platform::create<CounterProperty>(game->timer(), 0, 0, 100, -1));
    buildWall();
    int blocks = 0;
    for (int i = 0; i < 30; ++i) {
        kick(i * 25)->onBlocked = [&blocks](RallyBall& ball) {
            ++blocks;
            // The ball goes back to the far line and is not disposed, so the balls in the wall's
            // way keep hitting it for the whole run.
            ball.coordination()->moveTo(platform::NOT_A_NUMBER, 100);
        };
    }
    const auto passer = game->addPostCycle(RecycleUtils::obtain<LeafCycle>());
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            touches->touchDown(1, {});
            touches->touchUp(1, {});
            // The cycle is disposed in one frame and fetched from the pool in another, so that
            // recycling is measured too.
            if (passer->registry()) {
                passer->dispose();
            } else {
                game->addPostCycle(RecycleUtils::obtain<LeafCycle>());
            }
            testHost.clock().advance(0.02);
            // The script is updated directly, so drawing the stage does not enter the count.
            game->update();
        }
    };
    // Six seconds of warm-up let a ball complete its flight of about 2.4 seconds more than once,
    // so buffers can grow before anything is counted.
    run(300);

    blocks = 0;
    const platform::AllocationCounter allocations;
    run(1000);
    // Read before the next kick. No ball was disposed, so that kick has to build one, which proves
    // that the counter notices allocations.
    const std::size_t duringPlay = allocations.count();
    kick(0);
    EXPECT_EQ(duringPlay, 0U);
    EXPECT_GT(allocations.count(), 0U) << "the counter is blind";
    // Without enough hits the zero above would say nothing about collisions.
    EXPECT_GT(blocks, 50);
}

TEST_F(ScriptTest, TheFirstUpdateRunsThreeFramesInOrderBeforePlayStarts) {
    class Watched : public BasePlane {
    public:
        // The flag decides when the screen updates the plane: with collisions it belongs to each
        // logic frame, without it is updated once the logic frames are done.
        Watched(Journal& journal, bool isForCollisions) : _journal(journal) { setForCollisionCheck(isForCollisions); }
        bool update() override {
            _journal.push_back(forCollisionCheck() ? "collide" : "show");
            return true;
        }

    private:
        Journal& _journal;
    };
    game = platform::create<Rally>(*screen);
    game->addCompleteCycle(probe("complete"));
    game->addPostCycle(probe("post"));
    game->addGameObject(platform::create<BaseGameObject>(timer, nullptr))->addPreCycle(probe("object"));
    // Added last but written first, since the order comes from the kind of cycle and not from the
    // order of adding.
    game->addPreCycle(probe("pre"));
    screen->addPlane(platform::create<Watched>(journal, false));
    screen->addPlane(platform::create<Watched>(journal, true));

    show();
    EXPECT_TRUE(game->isPaused() && game->isRegistered(*screen));
    // Three whole logic frames run while the game is still paused, and the plane without
    // collisions is updated once after them.
    EXPECT_EQ(takeJournal(), (Journal{"pre", "object", "post", "collide", "complete", "pre", "object", "post",
                                      "collide", "complete", "pre", "object", "post", "collide", "complete", "show"}));
    // Two thousandths of a second do not make up a logic frame, so nothing is updated, not even
    // the plane for show.
    frame(0.001);
    frame(0.001);
    EXPECT_TRUE(journal.empty());
    // Only the game objects stop. Pre-cycles, post-cycles, planes and complete cycles go on.
    game->setGameObjectPaused(true);
    frame(0.02);
    EXPECT_EQ(journal, (Journal{"pre", "post", "collide", "complete", "show"}));
}

TEST_F(ScriptTest, AGameMayEndInTheMiddleOfACollision) {
    play();
    buildWall();
    for (int i = 0; i < 8; ++i) {
        // The balls fly side by side at the same speed, so the first hit ends the game while
        // others are about to hit as well.
        kick(100 + i)->onBlocked = [this](RallyBall& /*ball*/) { game->exitGame(); };
    }
    // A frame of 1/15 second holds more than three logic frames of 0.02, so the exit can also come
    // with logic frames still due. It must be announced once all the same.
    step(3, 1.0 / 15);
    EXPECT_FALSE(game);
    EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 1);
}

TEST_F(ScriptTest, ADestroyedScriptNeverRunsAgain) {
    for (const bool hasStarted : {false, true}) {
        // A shared pointer keeps the script in memory after its destruction, so that it can still
        // be asked and called.
        const auto script = platform::create<Script>(platform::create<Timer>(), *screen);
        show();
        if (hasStarted) {
            frame();
            script->dispose();
            script->resumeGame();
        }
        // Taking the screen off the stage destroys the script, whether it has started or not. The
        // destroy below returns false for that reason.
        screen->removeFromParent();
        events.clear();

        script->resumeGame();
        step(0.2);
        EXPECT_TRUE(events.empty() && script->isPaused() && !script->destroy());
        EXPECT_FALSE(platform::currentStage().hasEventListener(platform::Event::ENTER_FRAME));
        // An object handed to a destroyed script comes back destroyed and is not left without an
        // owner.
        EXPECT_TRUE(script->addGameObject(platform::create<BaseGameObject>(timer, nullptr))->isDestroy());
    }
}

TEST_F(ScriptTest, ALiveGameKeepsItsScreenAndGoesWithIt) {
    play();
    const auto ball = kick(0);
    // The refused second game leaves the first one paused but in place, and adds none of its own
    // planes to the two that are there.
    EXPECT_THAT([&] { platform::create<Rally>(*screen); }, failsWith("Need clear script in the game screen first."));
    EXPECT_TRUE(game->isPaused() && screen->gameScript() == game.get() && screen->planeList().size() == 2);

    // The fixture lets go of the screen first, so quitting takes the screen, its script and the
    // ball together.
    screen.reset();
    quit();
    EXPECT_FALSE(game || ball);
}

TEST_F(ScriptTest, ARedirectedObjectIsNotAlsoPooled) {
    play();
    BaseGameScreen otherScreen("Other");
    const auto other = platform::create<Script>(platform::create<Timer>(), otherScreen);
    const auto ball = kick(0);

    // The ball changes scripts without being disposed on the way, so it must not reach the pool.
    // Were it pooled here, it could be handed out while still in use. Its removal from the second
    // script then pools it once.
    game->redirectGameObject(*ball, *other);
    EXPECT_TRUE(RecycleUtils::getPool(className<RallyBall>()).empty());
    other->removeGameObject(*ball);
    EXPECT_EQ(RecycleUtils::getPool(className<RallyBall>()).size(), 1U);
}

TEST_F(ScriptTest, AssetsLoadingBarAndCountdownComeBeforePlay) {
    const auto load = [this](platform::AssetManager& /*assets*/) {
        // Assets have to be loaded before the game is initialised, and a wrong order would show as
        // late.
        journal.push_back(game->isInited() ? "late" : "asset");
    };
    game = platform::create<Rally>(*screen, ScriptOptions{.gameAssets = {load, load}});
    game->loadSlowly();
    show();
    step(1);
    EXPECT_EQ(journal, (Journal{"asset", "asset"}));
    EXPECT_TRUE(game->isInited());

    ASSERT_FALSE(platform::PopUpManager::popUps().empty());
    // The loading bar is a pop-up, and the countdown begins once it has closed.
    ASSERT_TRUE(stepUntil([] { return platform::PopUpManager::popUps().empty(); }, 60));
    // After 1.9 seconds the two messages are still running, and 0.2 seconds later play has begun.
    step(1.9);
    EXPECT_TRUE(events.empty());
    step(0.2);
    EXPECT_EQ(events, (Journal{"GAME START", "GAME RESUME"}));
}

TEST_F(ScriptTest, AButtonOnTheInterfacePlaneActsAsAKey) {
    play();
    KeyRecorder keys(timer);
    keys.recordInput(7);
    GUIDesigner designer(0, 0, 360, 640);
    designer.set("FIRE", {10, 20, 100, 40});
    const auto hud = screen->addPlane(platform::create<InterfacePlane>(designer, *game, keys), true);
    // The insets shrink the designed box on each side: 10 + 5, 20 + 5, 100 - 10 and 40 - 10 give
    // 15, 25, 90, 30.
    const auto button = hud->addGameButton(platform::create<platform::Button>(), 7, "FIRE", Insets{5, 5, 5, 5});
    frame();

    EXPECT_EQ(button->bounds(), (platform::Rectangle{15, 25, 90, 30}));
    tap(*button);
    EXPECT_TRUE(keys.isReleased(7));
}

TEST_F(ScriptTest, AnEmitterSpawnsItsShareWaitsAndDisposesItself) {
    play();
    int made = 0;
    // The factory gets a used particle if there is one and null otherwise. Only null makes a new
    // quad, so made counts the quads that were really built.
    const auto factory = particleFactoryOf<platform::Quad>([&](std::shared_ptr<platform::Quad> used) {
        EXPECT_TRUE(!used || (used->x() == 0 && used->alpha() == 0.99));
        made += used ? 0 : 1;
        journal.push_back("particle");
        return used ? used : platform::create<platform::Quad>(1, 1);
    });
    // Emitting for 0.2 seconds at 100 a second gives 20 particles. Each lives for 0.1 seconds, so
    // 10 are enough when used ones come back.
    const auto dust = platform::create<ParticleSetting>(factory, ParticleClass::of<platform::Quad>(), 0.2, 0.1, 100);
    dust->setBornInArea(120, 50).setDecayProperties({{"scale", 0.5}, {"alpha", 0.1}});
    const auto emitter = emit(dust);
    testHost.random().queued = {0.25, 1 - 0.1};

    frame(0.02);
    const auto first = game->court->childAt(1);
    // The place follows from the queued numbers: (0.5 - 0.25) * 120 is 30 and (0.5 - 0.9) * 50 is
    // -20, added to the emitter's 100 and 200.
    EXPECT_EQ(first->x(), 100 + 30);
    EXPECT_NEAR(first->y(), 200 - 20, 1e-9);
    step(0.28, 0.02);
    // At 0.3 seconds emission has ended but the last particles are just running out, so the
    // emitter waits one more frame before it disposes itself.
    EXPECT_FALSE(emitter->isDisposed());
    frame(0.02);
    EXPECT_TRUE(emitter->isDisposed() && first->scaleY() == 0.5 && game->court->numChildren() == 1);
    EXPECT_EQ(journal.size(), 20U);
    EXPECT_EQ(made, 10);
}

TEST_F(ScriptTest, AParticleReturnsToThePoolThatItCameFrom) {
    play();
    const auto quads = ParticleClass::of<platform::Quad>();
    const auto images = ParticleClass::of<platform::Image>();
    // 0.02 seconds at 50 a second make a single particle, which lives for one second.
    const auto emitter = emit(platform::create<ParticleSetting>(nullptr, quads, 0.02, 1, 50));
    step(0.5);
    // The setting changes to another class while the quad is half way through its life.
    emitter->setSetting(platform::create<ParticleSetting>(ParticleEmitter::buildColdFunc(), images, 0.02, 1, 50));
    step(2);

    EXPECT_TRUE(hasLogged("[WARNING] Particle class not match."));
    // The quad is back in the pool of its own class, once, and the pool of the new class got
    // nothing.
    EXPECT_TRUE(ParticlePool::take(quads));
    EXPECT_FALSE(ParticlePool::take(quads) || ParticlePool::take(images));
}

} // namespace

} // namespace morvik
