// Every stored callback may clear or replace itself, or let go of what holds it, and still finish its run: each
// case makes one do that and then read its own capture, through the path that the game fires it by. Each case
// runs alone, so that a fault under the sanitizers names its site.

#include "morvik/data/records/BaseRecord.h"
#include "morvik/data/renderers/SimpleListItemData.h"
#include "morvik/data/settings/SettingManager.h"
#include "morvik/data/values/Range.h"
#include "morvik/display/components/core/bars/ScaleBar.h"
#include "morvik/display/components/lists/DrillDownList.h"
#include "morvik/display/components/lists/PageIndicator.h"
#include "morvik/display/components/lists/SimpleListItemRenderer.h"
#include "morvik/display/managers/promote/PromoteManager.h"
#include "morvik/display/responses/social/RatingBox.h"
#include "morvik/display/responses/social/ShareBox.h"
#include "morvik/display/responses/social/WebShareBox.h"
#include "morvik/display/screens/BaseScreen.h"
#include "morvik/display/screens/WelcomeScreen.h"
#include "morvik/game/EngineTest.h"
#include "morvik/game/animation/GameFrameClip.h"
#include "morvik/game/func/FuncLoaderManager.h"
#include "morvik/game/objects/dimension/ProjectCoordination.h"
#include "morvik/game/properties/NumericProperty.h"
#include "morvik/game/properties/binders/TextBinder.h"
#include "morvik/services/advertisement/AdNetworkManager.h"
#include "morvik/services/api/twitter/TwitterIntentsParams.h"
#include "morvik/sound/SoundManager.h"
#include "morvik/world/BaseScreenNavigator.h"
#include "morvik/world/frames/MoviePreloader.h"
#include "platform/core/Json.h"
#include "platform/display/animation/AnimationClock.h"
#include "platform/display/animation/ClockTween.h"
#include "platform/display/tree/Quad.h"
#include "platform/kit/list/ListCollection.h"
#include "platform/kit/text/Label.h"
#include "platform/stage/RootClip.h"
#include "support/MovieFile.h"
#include "support/Pictures.h"
#include "support/SiteTable.h"
#include "support/SocialTest.h"
#include "support/ThemeTest.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace morvik {
namespace {

using platform::Site;
using platform::siteName;

/// What a callback read of its own capture after it had let go of itself; and the text that it captured, long
/// enough to live on the heap.
struct Witness {
    // Sixty-four characters are more than the usual std::string keeps inside itself, so a copy
    // owns a heap block. Reading a destroyed copy is then a read of freed memory, which an address
    // sanitizer reports, rather than of old bytes that may still look right.
    const std::string captured = std::string(64, '#');
    // Stays empty until a callback has read its capture. A callback that never fires therefore
    // fails the closing comparison too, since an empty string differs from the 64 characters of
    // `captured`.
    std::string seen;

    /// A callback, for any parameters, that first runs `letGo`, which clears or replaces the callback or releases
    /// its holder, and then reads its capture. It gives what `letGo` gives.
    template <class LetGo>
    auto thenReadsItsCapture(LetGo letGo) {
        // `kept` is a copy that lives inside the closure, so it dies with the callback, while
        // `captured` stays in the fixture. Reading `captured` through `this` would prove nothing
        // about the closure. The fixture must outlive the callback, because the result is written
        // through `this`. Arguments of any number and type are taken and ignored, which lets one
        // helper serve callbacks of different signatures.
        return [this, letGo, kept = captured](auto&&...) {
            // A void result can't be held in a variable, so the two kinds of `letGo` need separate
            // branches. The branch that doesn't apply is discarded at compile time.
            if constexpr (std::is_void_v<decltype(letGo())>) {
                // The letting go must come before the read. In the other order `seen` would be
                // filled while the closure is still whole, and the case would pass whatever the
                // holder does.
                letGo();
                seen = kept;
            } else {
                // The result waits in a local while the capture is read, because nothing can run
                // after the return. The local lies on the stack and not in the closure, so it
                // outlasts the closure's end.
                auto result = letGo();
                seen = kept;
                return result;
            }
        };
    }
};

/// A court in perspective, with no suppression.
ProjectDetails perspective() {
    // Leaves `isSuppressedFunc` unnamed, so details made here carry no callback until a case sets
    // one.
    return {.minScale = 0.5, .originY = 0, .maxY = 500, .maxZ = 200};
}

// ---- the start-up, the engine and the data ----

class EngineSitesTest : public EngineTest, public Witness, public testing::WithParamInterface<Site<EngineSitesTest>> {
public:
    /// The table of cases; its rows reach what the fixture keeps to itself.
    static std::vector<Site<EngineSitesTest>> sites();

protected:
    /// A loading picture, which loads its movie and then stays.
    std::shared_ptr<MoviePreloader> loadingPicture() {
        return platform::create<MoviePreloader>(root, movie, BaseFrame::NEVER_ADVANCE);
    }

    // The member is a plain reference and the pointer that addChild returns is not kept, so the
    // clip lives on as a child of the stage. The base class is constructed before this initializer
    // runs, so what it sets up is there when the runtime is asked for its stage.
    platform::RootClip& root = *platform::runtime().nativeStage().addChild(platform::create<platform::RootClip>());
    platform::Bytes movie = platform::movieFile(10);
};

// Static because the table is needed to generate the tests, before any fixture exists. For that
// reason the lambdas capture nothing and get the running fixture as `t`.
std::vector<Site<EngineSitesTest>> EngineSitesTest::sites() {
    return {
        {"PreloaderInitializeFunc",
         [](EngineSitesTest& t) {
             const auto phase = t.loadingPicture();
             // The callback captures a reference to the object and not the shared pointer. A
             // shared pointer stored in the object's own callback would make the object keep
             // itself alive. The local `phase` holds the object until the case ends, so clearing
             // the function destroys the closure alone.
             phase->initializeFunc = t.thenReadsItsCapture([&phase = *phase] { phase.initializeFunc = nullptr; });
             t.step(1);
         }},
        {"MoviePreloaderOnMovieLoadComplete",
         [](EngineSitesTest& t) {
             const auto phase = t.loadingPicture();
             phase->onMovieLoadComplete =
                 t.thenReadsItsCapture([&phase = *phase] { phase.onMovieLoadComplete = nullptr; });
             t.step(1);
         }},
        {"FuncLoaderProgressFunc",
         [](EngineSitesTest& t) {
             const auto loader = platform::create<FuncLoader>("step", [] {});
             // Replaces itself instead of clearing, so whoever asks for the progress again still
             // gets 1.0. The replacement doesn't touch `seen`, so what the closing check compares
             // comes from the first function.
             loader->progressFunc = t.thenReadsItsCapture([&loader = *loader] {
                 loader.progressFunc = [] { return 1.0; };
                 return 1.0;
             });
             const auto manager = platform::create<FuncLoaderManager>(std::vector<FuncLoaderPtr>{loader});
             manager->apply();
             t.frame();
         }},
        {"GameFrameClipOnNextFrameFunc",
         [](EngineSitesTest& t) {
             // Declared before the clip, which is given its address: locals are destroyed in
             // reverse order, so the clock outlives the clip.
             platform::AnimationClock clock;
             GameFrameClip clip(std::vector(4, platform::Texture::empty(1, 1)), 1, &clock, false);
             clip.setOnNextFrameFunc(t.thenReadsItsCapture([&clip] { clip.setOnNextFrameFunc(nullptr); }));
             clip.setActivated(true);
             clock.advanceTime(1);
         }},
        {"TextBinderOnRefreshFunc",
         [](EngineSitesTest& t) {
             NumericProperty score(5);
             score.init();
             // The case keeps a reference and no owning pointer, so the binder has to be kept
             // alive by something other than this case for as long as the case uses it.
             auto& binder = *TextBinder::createLabelBinder(score, platform::create<platform::Label>());
             binder.onRefreshFunc = t.thenReadsItsCapture([&binder] { binder.onRefreshFunc = nullptr; });
             // The new value differs from the starting 5, so there is a change to show when the
             // property is ticked.
             score.setValue(6);
             t.tick(score);
         }},
        {"BoundPropertyToStringFunc",
         [](EngineSitesTest& t) {
             NumericProperty score(5);
             score.init();
             const auto label = platform::create<platform::Label>();
             TextBinder::createLabelBinder(score, label);
             // The function clears itself first and makes its string afterwards. The text then
             // passes through the helper's local result, so it doesn't depend on the closure that
             // has just been destroyed.
             score.setToStringFunc(t.thenReadsItsCapture([&score] {
                 score.setToStringFunc(nullptr);
                 return std::string("six");
             }));
             score.setValue(6);
             t.tick(score);
             // The property holds 6, so the word can come only from the function's result. This
             // shows that the result still reached the label after the function had been cleared,
             // which the check of `seen` alone would not.
             EXPECT_EQ(label->text(), "six");
         }},
        {"ProjectCoordinationIsSuppressedFunc",
         [](EngineSitesTest& t) {
             BaseCoordination body;
             ProjectCoordination ground;
             // `body` is declared before `ground`, which is given its address, so it is destroyed
             // later.
             ground.setTargets(&body, nullptr);
             ProjectDetails suppressed = perspective();
             // Here the callback is not cleared by name. Setting new details replaces the whole
             // structure that holds it, so the numbers that stand beside the function are
             // overwritten in the middle of the run as well. It then answers false, that is, not
             // suppressed.
             suppressed.isSuppressedFunc = t.thenReadsItsCapture([&ground] {
                 ground.setProjectDetails(perspective());
                 return false;
             });
             // The details are moved in, so the closure that runs belongs to `ground` and is the
             // one that the replacement destroys. `suppressed` must not be relied on after this.
             ground.setProjectDetails(std::move(suppressed));
             ground.moveTo(0, 250, 100);
             ground.update();
         }},
        {"ClockTweenOnUpdate",
         [](EngineSitesTest& t) {
             platform::Quad quad(1, 1);
             const auto tween = platform::create<platform::ClockTween>(quad, 1);
             tween->animate("x", 10);
             tween->onUpdate = t.thenReadsItsCapture([&tween = *tween] { tween.onUpdate = nullptr; });
             platform::mainClock().add(tween);
             // A step of 0.1 is a tenth of the 1 that the tween was created with, so the update
             // comes while the tween is still under way and not at its end.
             t.step(0.1);
         }},
        {"RangeOnChangeValueFunc",
         [](EngineSitesTest& t) {
             Range range(5, 0, 10);
             range.onChangeValueFunc = t.thenReadsItsCapture([&range] { range.onChangeValueFunc = nullptr; });
             // 7 differs from the starting 5 and lies between 0 and 10, so the call makes a real
             // change. No step of time follows: the callback has to run within setValue itself.
             range.setValue(7);
         }},
        {"RecordDefaultValueFactory",
         [](EngineSitesTest& t) {
             BaseRecord record("group", "key", nullptr);
             record.defaultValueFactory = t.thenReadsItsCapture([&record] {
                 record.defaultValueFactory = nullptr;
                 return platform::Value(5);
             });
             // The factory has removed itself by the time its value is used, so the 5 must come
             // from what it returned and not from asking it a second time.
             EXPECT_EQ(record.number(), 5);
         }},
        {"RecordDefaultValueFactoryRefusingAFixedDefault",
         [](EngineSitesTest& t) {
             BaseRecord record("group", "key", nullptr);
             record.defaultValueFactory = t.thenReadsItsCapture([&record] {
                 record.defaultValueFactory = nullptr;
                 return platform::Value(5);
             });
             // Two things must hold: the call throws, and the factory has run before that, since
             // otherwise `seen` would still be empty at the closing check.
             EXPECT_THROW(record.setDefaultValue(7), platform::Error);
         }},
    };
}

TEST_P(EngineSitesTest, ACallbackThatLetsGoOfItselfFinishesItsRun) {
    GetParam().run(*this);
    // The locals of the case are gone by now. The comparison still works because both strings are
    // members of the fixture.
    EXPECT_EQ(seen, captured);
}

// The three suites can share this prefix because the suite's own name is part of the full test
// name. Within one suite the row names must differ, and they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(StoredCallbacks, EngineSitesTest, testing::ValuesIn(EngineSitesTest::sites()),
                         siteName<EngineSitesTest>);

// ---- screens, templates, the kit and the services on the real theme ----

class ThemeSitesTest : public ThemeTest, public Witness, public testing::WithParamInterface<Site<ThemeSitesTest>> {
public:
    /// The table of cases; its rows reach what the fixture keeps to itself.
    static std::vector<Site<ThemeSitesTest>> sites();

protected:
    /// Adds each screen to the navigator, and shows the first.
    void navigate(std::vector<std::shared_ptr<BaseScreen>> screens) {
        for (const auto& screen : screens) {
            // The screen's own name is the key, so the name that a case later passes to showScreen
            // has to be the one its screen was created with.
            navigator->addScreen(screen->screenName(), screen->navigatorItem());
        }
        // The list must not be empty, because front() of an empty vector is undefined.
        navigator->showScreen(screens.front()->screenName());
        frame();
    }
    void showScreen(const std::string& name) {
        navigator->showScreen(name);
        // Lets time pass after the change of screen, so the show or hide functions get their
        // chance to run before the case ends.
        step(1);
    }

    std::shared_ptr<BaseScreenNavigator> navigator = stage().addChild(platform::create<BaseScreenNavigator>());
    // The plain partner of the screen under test. Listed first, it keeps the other screen hidden
    // until showScreen brings that one in; listed second, it is what the other screen makes way
    // for.
    std::shared_ptr<BaseScreen> away = platform::create<BaseScreen>("away");
};

std::vector<Site<ThemeSitesTest>> ThemeSitesTest::sites() {
    return {
        {"BaseScreenShowAnimationFunc",
         [](ThemeSitesTest& t) {
             const auto home = platform::create<BaseScreen>("home");
             home->setShowAnimationFunc(t.thenReadsItsCapture([&home = *home] { home.setShowAnimationFunc(nullptr); }));
             // `away` comes first, so `home` is not the screen shown at the start and its show
             // function is still waiting when showScreen names it.
             t.navigate({t.away, home});
             t.showScreen("home");
         }},
        {"BaseScreenHideAnimationFunc",
         [](ThemeSitesTest& t) {
             const auto home = platform::create<BaseScreen>("home");
             // Unlike the show function, a hide function must give a number, so this case goes
             // through the helper's branch that holds a result.
             home->setHideAnimationFunc(t.thenReadsItsCapture([&home = *home] {
                 home.setHideAnimationFunc(nullptr);
                 return 0.0;
             }));
             // The order is the reverse of the show case: `home` is on view from the start, so
             // going to `away` is what hides it.
             t.navigate({home, t.away});
             t.showScreen("away");
         }},
        {"TemplateScreenShowAnimationFunc",
         [](ThemeSitesTest& t) {
             const auto title = platform::create<WelcomeScreen>("title");
             title->setShowAnimationFunc(
                 t.thenReadsItsCapture([&title = *title] { title.setShowAnimationFunc(nullptr); }));
             t.navigate({t.away, title});
             t.showScreen("title");
         }},
        {"TemplateScreenHideAnimationFunc",
         [](ThemeSitesTest& t) {
             const auto title = platform::create<WelcomeScreen>("title");
             title->setHideAnimationFunc(t.thenReadsItsCapture([&title = *title] {
                 title.setHideAnimationFunc(nullptr);
                 return 0.0;
             }));
             t.navigate({title, t.away});
             t.showScreen("away");
         }},
        {"TemplateShowAnimationFuncDisposesItsTemplate",
         [](ThemeSitesTest& t) {
             const auto title = platform::create<WelcomeScreen>("title");
             BaseTemplate& sheet = title->getTemplate();
             // Lets go by disposing the whole template instead of clearing the function, so the
             // code that called the function must also cope with a template that was disposed
             // during the call. `title` still holds the screen.
             sheet.setShowAnimationFunc(t.thenReadsItsCapture([&sheet] { sheet.dispose(); }));
             t.navigate({t.away, title});
             t.showScreen("title");
         }},
        {"TemplateHideAnimationFuncDisposesItsTemplate",
         [](ThemeSitesTest& t) {
             const auto title = platform::create<WelcomeScreen>("title");
             BaseTemplate& sheet = title->getTemplate();
             // The template is already disposed when the 0.0 is returned, so the caller gets a
             // number to go on with from a template that has ended.
             sheet.setHideAnimationFunc(t.thenReadsItsCapture([&sheet] {
                 sheet.dispose();
                 return 0.0;
             }));
             t.navigate({title, t.away});
             t.showScreen("away");
         }},
        {"SimpleListItemRendererOnCommitData",
         [](ThemeSitesTest& t) {
             const auto row = platform::create<SimpleListItemRenderer>();
             row->setSize(300, platform::NOT_A_NUMBER);
             row->onCommitData = t.thenReadsItsCapture([&row = *row] { row.onCommitData = nullptr; });
             // The data is set after the callback is in place, so the commit that follows finds
             // the callback there.
             row->setData(platform::create<SimpleListItemData>(nullptr, "First"));
             t.staged(row);
         }},
        {"SliderSettingAlertFunction",
         [](ThemeSitesTest& t) {
             // The result is dropped: the manager is created for the effect of its creation alone.
             platform::create<SoundManager>(nullptr);
             SettingManager& settings = SettingManager::CurrentManager();
             const auto rows = platform::create<platform::ListCollection>();
             const auto slider = settings.createBGMVolumeSlider(nullptr);
             // Set before the slider joins the rows and the settings are saved, because saving is
             // the step that makes the function run.
             slider->alertFunction = t.thenReadsItsCapture([&slider = *slider] { slider.alertFunction = nullptr; });
             rows->addItem(slider);
             settings.saveSettings(rows.get());
         }},
        {"PageIndicatorRowsLayoutFactory",
         [](ThemeSitesTest& t) {
             const auto pages = platform::create<PageIndicator>();
             pages->tiledRowsLayoutFactory = t.thenReadsItsCapture([&pages = *pages] {
                 pages.tiledRowsLayoutFactory = nullptr;
                 return platform::create<platform::TiledRowsLayout>();
             });
             // Called without arguments, createLayout takes the rows factory. The result must not
             // be null, which shows that the layout made by the factory arrives although the
             // factory has cleared itself.
             EXPECT_TRUE(pages->createLayout());
         }},
        {"PageIndicatorColumnsLayoutFactory",
         [](ThemeSitesTest& t) {
             const auto pages = platform::create<PageIndicator>();
             pages->tiledColumnsLayoutFactory = t.thenReadsItsCapture([&pages = *pages] {
                 pages.tiledColumnsLayoutFactory = nullptr;
                 return platform::create<platform::TiledColumnsLayout>();
             });
             // The vertical direction together with vertical paging selects the columns factory.
             // Were the rows factory used instead, a layout might still come back, but `seen`
             // would stay empty and the closing check would fail.
             EXPECT_TRUE(pages->createLayout(Style::VERTICAL, platform::Paging::Vertical));
         }},
        {"AdNetworkManagerIsConditionValidFunc",
         [](ThemeSitesTest& t) {
             auto& ads = *platform::create<AdNetworkManager>("https://ads.example/exec", AdNetworks{});
             ads.addAdType("house", [] {});
             // The answer is false, so the condition refuses the request that asked for it.
             ads.isConditionValidFunc = t.thenReadsItsCapture([&ads] {
                 ads.isConditionValidFunc = nullptr;
                 return false;
             });
             ads.requestAdType(AdNetworkManager::STATUS_GAME_PAUSE);
         }},
        {"PromoteManagerBoxFactory",
         [](ThemeSitesTest& t) {
             const platform::Bytes logo = platform::encodePng(platform::solidBitmap(60, 30));
             // Answers the request for the picture. The "wide" in it must match the `logo` field
             // of the entry scripted next. Both answers are set before the manager is created, so
             // they are ready whenever it asks.
             t.testHost.peer.on("uc?id=wide", platform::ScriptedWeb::ok(std::string(platform::asText(logo))));
             // A list with one entry, enough for the single button that the case taps. The link is
             // percent-encoded, as text inside a query would be.
             t.testHost.peer.on("exec", platform::ScriptedWeb::ok(platform::toJson(platform::Value::List{
                                            platform::Value::Map{{"id", "a"},
                                                                 {"name", "a"},
                                                                 {"link", "https%3A%2F%2Fgames.example%2Fa"},
                                                                 {"genre", "Sport"},
                                                                 {"description", "Fun"},
                                                                 {"logo", "wide"}}})));
             const auto list = platform::create<DrillDownList>();
             list->setSize(300, 300);
             const auto pages = platform::create<PageIndicator>();
             list->setLayout(pages->createLayout());
             pages->bindTo(*list);
             platform::create<PromoteManager>("https://promo.example/exec", "https://files.example/", "mine", list);
             // Gives the scripted answers time to arrive and become buttons. Without an entry
             // loaded, `buttons()[0]` below would have nothing to refer to.
             t.step(0.5);
             // The object created above was not kept, so it is fetched again as the current
             // manager.
             PromoteManager& promotion = PromoteManager::CurrentManager();
             // The box is built before the factory is cleared and returned after it, so the
             // manager has to go on with a box whose factory no longer exists.
             promotion.promoteResponseBoxFactory = t.thenReadsItsCapture([&promotion] {
                 auto box = PromoteManager::defaultPromoteResponseBox(promotion);
                 promotion.promoteResponseBoxFactory = nullptr;
                 return box;
             });
             t.tap(*t.staged(promotion.buttons()[0]));
         }},
    };
}

TEST_P(ThemeSitesTest, ACallbackThatLetsGoOfItselfFinishesItsRun) {
    GetParam().run(*this);
    // Without this check a case whose action never reached its callback would pass, because
    // several rows hold no expectation of their own.
    EXPECT_EQ(seen, captured);
}

INSTANTIATE_TEST_SUITE_P(StoredCallbacks, ThemeSitesTest, testing::ValuesIn(ThemeSitesTest::sites()),
                         siteName<ThemeSitesTest>);

// ---- the boxes that rate and share ----

class SocialSitesTest : public SocialTest, public Witness, public testing::WithParamInterface<Site<SocialSitesTest>> {
public:
    /// The table of cases; its rows reach what the fixture keeps to itself.
    static std::vector<Site<SocialSitesTest>> sites();

protected:
    /// A rating box whose closing submits, as the game's does.
    std::shared_ptr<RatingBox> ratingBox(const char* statistics) {
        auto box = platform::create<RatingBox>(nullptr, std::nullopt, "game");
        box->setRatingData(statistics);
        // Holds a plain reference, since the box owns this callback and a shared pointer in it
        // would keep the box alive for good. A case may assign its own function over this one, and
        // closing then no longer submits.
        box->onCloseFunc = [&box = *box] { box.submitToURL("https://maker.example/rate", {}); };
        return box;
    }

    void giveStars(const RatingBox& box, double stars) {
        // at(0) throws when the box holds no bar, so the case stops there instead of tapping at a
        // meaningless place.
        const platform::Rectangle bar = findAll<ScaleBar>(box).at(0)->boundsIn(nullptr);
        // Aims three quarters of the way into the chosen star, with the bar taken as five equal
        // parts. For 2 stars this is (2 - 0.25) / 5 = 0.35 of the width, inside the second part,
        // which runs from 0.2 to 0.4. Staying off the borders keeps rounding from picking a
        // neighbour; 1 to 5 stars give 0.15 to 0.95, all within the bar.
        tap({bar.x + bar.width * (stars - 0.25) / 5, bar.center().y});
        frame();
    }

    std::shared_ptr<ShareBox> shareBox() {
        ShareContent content{.message = "Hello"};
        // The initializer above names the message alone, so the parameters have to be created
        // before one can be added.
        content.params = platform::create<Params>();
        content.params->addParam("game", "https://game.example/");
        return platform::create<ShareBox>(nullptr, std::nullopt, "", ShareBox::FACEBOOK, login.get(), content);
    }
};

std::vector<Site<SocialSitesTest>> SocialSitesTest::sites() {
    return {
        {"RatingBoxOnCloseFuncOnShowing",
         [](SocialSitesTest& t) {
             const auto box = t.ratingBox(R"({"popUpType": "Simple"})");
             // Takes the place of the submitting function that ratingBox installed, so this case
             // sends no rating.
             box->onCloseFunc = t.thenReadsItsCapture([&box = *box] { box.onCloseFunc = nullptr; });
             // No tap follows: showing the box with this data, and the frame after it, must be
             // enough to run the function.
             box->show();
             t.frame();
         }},
        {"RatingBoxOnSubmitRatingFunc",
         [](SocialSitesTest& t) {
             const auto box = t.ratingBox("");
             // ratingBox's own closing function is left in place here, since submitting the rating
             // is what leads to this callback.
             box->onSubmitRatingFunc = t.thenReadsItsCapture([&box = *box] { box.onSubmitRatingFunc = nullptr; });
             box->show();
             t.frame();
             // The stars are given before the button is tapped, so there is a rating of 2 to
             // submit.
             t.giveStars(*box, 2);
             t.tapButton("Submit");
         }},
        {"ShareBoxOnShareSucceededFunc",
         [](SocialSitesTest& t) {
             // Stored before the box is made, so the share starts with a token at hand.
             t.storeToken();
             const auto box = t.shareBox();
             box->onShareSucceededFunc = t.thenReadsItsCapture([&box = *box] { box.onShareSucceededFunc = nullptr; });
             box->setUp({}).show();
             t.tapButton("Share");
             // Sharing doesn't end with the tap, so the test waits for the outcome before `seen`
             // is checked.
             t.settle();
         }},
        {"WebShareBoxOnShareSucceededFunc",
         [](SocialSitesTest& t) {
             const auto box = platform::create<WebShareBox>(nullptr, std::nullopt, ShareBox::TWITTER,
                                                            TwitterIntentsParams::intents("https://s.example"));
             // Must be set before show(), because showing the box is the last action of this case
             // and no tap follows.
             box->onShareSucceededFunc = t.thenReadsItsCapture([&box = *box] { box.onShareSucceededFunc = nullptr; });
             box->show();
             // Exactly one page was opened, so clearing the callback during its run neither
             // stopped the share nor repeated it.
             EXPECT_EQ(t.testHost.browser().opened.size(), 1U);
         }},
    };
}

TEST_P(SocialSitesTest, ACallbackThatLetsGoOfItselfFinishesItsRun) {
    GetParam().run(*this);
    EXPECT_EQ(seen, captured);
}

INSTANTIATE_TEST_SUITE_P(StoredCallbacks, SocialSitesTest, testing::ValuesIn(SocialSitesTest::sites()),
                         siteName<SocialSitesTest>);

} // namespace
} // namespace morvik
