/*
 * Drives a world on a scripted host through start-up, stage sizing, screen switches, pop-ups and
 * list refreshes. NotingWorld is both the world and its own listener, and writes each callback
 * down as text, so that a test can compare the order of calls. startWorld() creates and starts the
 * world and gives it a frame; showHome() builds on that, adding two screens and showing the first.
 * The switching tests then follow the navigator's active screen id, which exists only once the
 * world has started.
 */
#include "morvik/display/screens/BaseScreen.h"
#include "morvik/world/BaseWorld.h"
#include "morvik/world/frames/MoviePreloader.h"
#include "platform/display/tree/Quad.h"
#include "platform/kit/list/List.h"
#include "platform/stage/RootClip.h"
#include "support/MovieFile.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace morvik {

class NotingWorld : public BaseWorld, public IWorldListener {
public:
    // The base gets `this` before the listener part and `notes` are constructed, so it may keep
    // the pointer but must not call back until construction is over.
    NotingWorld() : BaseWorld(platform::runtime().nativeStage(), "portrait", false, this) {}

    using BaseWorld::addScreen;
    using BaseWorld::setPreloader;
    using BaseWorld::showScreen;
    using BaseWorld::transitBetweenScreens;
    using BaseWorld::transitScreenWhen;

    // The text records the order as well as the call: creation has to start before there is a
    // display engine, and to complete once there is a navigator. A wrong order shows up as "late"
    // or "early".
    void onWorldCreationStart() override { notes.emplace_back(platform::DisplayEngine::current() ? "late" : "start"); }
    void onWorldCreationCompleted() override { notes.emplace_back(navigator() ? "completed" : "early"); }
    void catchErrorHandler(platform::Event& event) override { notes.push_back(event.data().toText()); }

    std::vector<std::string> notes;
};

class BaseWorldTest : public platform::RuntimeTest {
protected:
    void startWorld() {
        world = platform::create<NotingWorld>();
        world->start();
        frame();
    }

    void showHome() {
        startWorld();
        world->addScreen(*home);
        world->addScreen(*away);
        world->showScreen(*home);
        frame();
    }

    const std::string& shown() const { return world->navigator()->activeScreenId(); }

    std::shared_ptr<NotingWorld> world;
    std::shared_ptr<BaseScreen> home = platform::create<BaseScreen>("Home");
    std::shared_ptr<BaseScreen> away = platform::create<BaseScreen>("Away");
    platform::EventDispatcher button;
};

TEST_F(BaseWorldTest, SizesTheStageByTheScreensDensity) {
    struct Case {
        platform::ScreenMetrics screen;
        double density;
    };
    for (const Case& c : {Case{{1080, 1920, 480}, 3},
                          {{240, 320, 120}, 1},
                          {{480, 800, 200}, 1.5},
                          {{1536, 2048, 264}, 1.5 * 2},
                          {{30, 40, 20}, 0.5}}) {
        // The old world has to go before the restart, or it would outlive the runtime that it was
        // built on.
        world = nullptr;
        testHost.screenMetrics = c.screen;
        restart();
        BaseWorld::TABLET_DENSITY_MULTIPLIER = 2;
        startWorld();
        EXPECT_EQ(BaseWorld::SCREEN_DENSITY(), c.density) << c.screen.dpi;
        EXPECT_EQ(platform::currentStage().stageWidth(), c.screen.width / c.density);
    }
}

TEST_F(BaseWorldTest, TellsItsListenerOfCreationAndErrors) {
    startWorld();
    // The post puts the throw off until the next frame, so the error arises in the runtime's own
    // turn and reaches catchErrorHandler() instead of this test.
    platform::runtime().post([] { throw platform::Error("oops"); });
    frame();
    takeUncaughtErrors();
    EXPECT_THAT(world->notes, testing::ElementsAre("start", "completed", "oops"));
    // The host's usual screen has 720 x 1280 pixels, and density 2 halves both sides.
    EXPECT_TRUE(hasLogged("With resolution 360 x 640 , screen density: 2 , anti-aliasing: 0 ."));
}

TEST_F(BaseWorldTest, ASecondWorldNeverStarts) {
    startWorld();
    const platform::DisplayEngine* engine = platform::DisplayEngine::current();
    // No reference to the second world is kept here, so the checks below also cover its release:
    // it must not clear the current world or the engine of the first.
    platform::create<NotingWorld>()->start();
    EXPECT_EQ(BaseWorld::CURRENT_WORLD(), world.get());
    EXPECT_EQ(platform::DisplayEngine::current(), engine);
}

TEST_F(BaseWorldTest, TheEngineRestsInTheBackground) {
    startWorld();
    for (const bool isActive : {false, true, false, true}) {
        platform::runtime().setActive(isActive);
        EXPECT_EQ(platform::displayEngine().isStarted(), isActive);
    }
}

TEST_F(BaseWorldTest, TheViewportFollowsTheScreenInProportionButOnlyWhenAsked) {
    startWorld();
    const auto viewport = [] { return platform::displayEngine().viewport(); };
    platform::runtime().resize({720, 640});
    // Resizing alone changes nothing until resizeStage() is called. The 360 x 640 stage then fits
    // 720 x 640 at scale min(2, 1) = 1, which leaves (720 - 360) / 2 = 180 on the left.
    EXPECT_EQ(viewport(), (platform::Rectangle{0, 0, 720, 1280}));
    world->resizeStage();
    EXPECT_EQ(viewport(), (platform::Rectangle{180, 0, 360, 640}));

    world->setSupportResize(true);
    platform::runtime().resize({180, 1000});
    // The scale is min(180 / 360, 1000 / 640) = 0.5, giving 180 x 320 with (1000 - 320) / 2 = 340
    // above it. The stage itself takes on that size as well.
    EXPECT_EQ(viewport(), (platform::Rectangle{0, 340, 180, 320}));
    EXPECT_EQ(world->rootStage().stageHeight(), 320);

    world->setSupportResize(false);
    platform::runtime().resize({720, 1280});
    EXPECT_EQ(viewport().width, 180);
}

TEST_F(BaseWorldTest, TheFirstScreenEndsTheLoadingPicture) {
    startWorld();
    const auto root = world->rootStage().addChild(platform::create<platform::RootClip>());
    const platform::Bytes movie = platform::movieFile(10);
    world->setPreloader(platform::create<MoviePreloader>(*root, movie, BaseFrame::NEVER_ADVANCE));
    world->addScreen(*home);
    world->addScreen(*away);
    step(1);
    // Neither time nor adding screens ends the picture; only showing a screen does.
    EXPECT_EQ(root->numChildren(), 1);

    world->showScreen(*home);
    EXPECT_EQ(root->numChildren(), 0);
    world->showScreen(*away);
    // The second switch must not try to remove the picture again, which would leave this line in
    // the log.
    EXPECT_FALSE(hasLogged("cannot be removed"));
}

TEST_F(BaseWorldTest, OnlyTheSnapshotKeySavesAPicture) {
    startWorld();
    // F6 has to go first, because a picture saved by F7 would still be there when F6 is checked.
    for (const unsigned key : {KeyCode::F6, KeyCode::F7}) {
        const platform::KeyboardEvent event(platform::KeyboardEvent::KEY_DOWN, key);
        BaseWorld::saveSnapShot(&event);
        EXPECT_EQ(testHost.fileSaver().saved.contains("screenshot.jpg"), key == KeyCode::F7);
    }
    testHost.fileSaver().fails = true;
    EXPECT_NO_THROW(BaseWorld::saveSnapShot());
}

TEST_F(BaseWorldTest, ButtonsEventsAndKeysLeadBetweenScreens) {
    platform::EventDispatcher secondButton;
    // These links are made before showHome() creates a world, so they have to wait for the screens
    // to be added.
    NotingWorld::transitBetweenScreens(*home, &button, *away, nullptr);
    // A second button link from Home to Away is refused under the name of the first, so
    // secondButton leads nowhere. The keyboard link between the same two screens is accepted.
    home->transitScreenWhen(secondButton, *away);
    // With false the link answers the release of the key, which is why keyDown() below leaves Home
    // on show.
    home->transitScreenWhenKeyboard(KeyCode::ENTER, false, *away);
    NotingWorld::transitScreenWhen(*away, "close", *home);
    showHome();

    EXPECT_TRUE(hasLogged("[Alert] Event Name ' from Home to Away 'already exist."));
    secondButton.dispatchEventWith(platform::Event::TRIGGERED);
    EXPECT_EQ(shown(), "Home");
    button.dispatchEventWith(platform::Event::TRIGGERED);
    EXPECT_EQ(shown(), "Away");
    away->dispatchEventWith("close");
    keyDown(KeyCode::ENTER);
    EXPECT_EQ(shown(), "Home");
    keyUp(KeyCode::ENTER);
    EXPECT_EQ(shown(), "Away");
}

TEST_F(BaseWorldTest, ASwitchWaitsForTheHideAnimationAndThenShows) {
    showHome();
    int shows = 0;
    away->validate();
    away->setShowAnimationFunc([&](platform::DisplayObject&) { ++shows; });
    home->setHideAnimationFunc([](platform::DisplayObject&) { return 0.4; });

    // Showing the screen that is already active must not start its hide animation, which would
    // turn touch off.
    world->showScreen(*home);
    EXPECT_TRUE(home->isTouchable());

    const auto transition = [](auto...) { ADD_FAILURE() << "A delayed switch has no transition."; };
    // The coming screen is returned at once, while the active id stays Home until the 0.4 seconds
    // of hiding are over: 0.35 falls short, and 0.1 more passes it.
    EXPECT_EQ(&world->navigator()->showScreen("Away", transition), away.get());
    step(0.35);
    EXPECT_EQ(shown(), "Home");
    EXPECT_FALSE(home->isTouchable());
    step(0.1);
    EXPECT_EQ(shown(), "Away");
    EXPECT_EQ(shows, 1);
}

TEST_F(BaseWorldTest, AScreenRemovesOnlyItsOwnPopUps) {
    showHome();
    const auto own = platform::create<platform::Quad>(1, 1);
    const auto foreign = platform::create<platform::Quad>(1, 1);
    home->addPopUp(platform::create<platform::Quad>(1, 1));
    // Home still has this pop-up on its own record after it has left the display, and
    // removeAllPopUps() has to cope with that.
    platform::PopUpManager::popUps().back()->removeFromParent();
    home->addPopUp(own);
    away->addPopUp(foreign);
    home->removeAllPopUps(true);
    EXPECT_THAT(platform::PopUpManager::popUps(), testing::ElementsAre(foreign));
}

TEST_F(BaseWorldTest, ListsBeforeAnUnknownOneStayRegistered) {
    const auto list = platform::create<platform::List>();
    list->setDataProvider(platform::create<platform::ListCollection>(platform::Value::List{"a", "b"}));
    int updates = 0;
    list->dataProvider()->addEventListener(platform::ListCollection::UPDATE_ITEM, [&] { ++updates; });
    // `away` is not a list, so the call throws at its second argument, after `list` has been
    // registered. Refreshing then updates each of its two items once.
    EXPECT_THROW(home->addRefreshList(*list, *away), platform::Error);
    home->updateLists();
    EXPECT_EQ(updates, 2);
}

} // namespace morvik
