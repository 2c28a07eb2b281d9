/*
 * Drives the application one frame at a time and finds what to touch by walking the display tree.
 * A start builds a new runtime, prepares its host and only then launches the application, since
 * the launch may already use what was prepared. Looking rests on visibleObjects, from which
 * findAll, texts, shows and the button searches draw. Taps by label or icon end in the tap of an
 * object, which tests for cover before the runtime gets the touch. Waits advance the host's clock
 * frame by frame, and one that runs out ends in fail, which throws.
 */
#include "support/GameDriver.h"

#include "morvik/display/components/lists/DrillDownList.h"
#include "platform/core/Text.h"
#include "platform/display/animation/FrameClip.h"
#include "platform/display/text/BitmapText.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/display/tree/Image.h"
#include "platform/kit/buttons/Button.h"
#include "quorvane/Launch.h"
#include "quorvane/Test.h"
#include "quorvane/desk/screens/GameScreen.h"
#include "quorvane/desk/screens/ModeScreen.h"
#include "quorvane/game/BaseScript.h"
#include "support/TemporaryFolder.h"
#include "support/TestRuntime.h"

#include <algorithm>

namespace quorvane {

namespace {

/// How every start reports that the host has no games-and-ads extension.
constexpr std::string_view MISSING_EXTENSION_ERROR = "Cannot Construct Context";

// Null while there is no current world, so that screenName can be polled before the first screen
// exists.
platform::ScreenNavigator* currentNavigator() {
    const morvik::BaseWorld* world = morvik::BaseWorld::CURRENT_WORLD();
    return world ? world->navigator() : nullptr;
}

/// Collects, in drawing order, what has a part inside `window`, the stage area that its ancestors' clips leave.
void collectVisible(platform::DisplayObject& object, const platform::Matrix& toStage, platform::Rectangle window,
                    std::vector<platform::DisplayObject*>& found) {
    // An object hidden or fully transparent hides its whole subtree, so the walk stops here
    // without looking at the children.
    if (!object.isVisible() || object.alpha() == 0) {
        return;
    }
    // Taken before the clip narrows the window, since a container's own clip limits its children
    // and not its own bounds.
    const bool isInWindow = object.boundsUnder(toStage).intersects(window);
    found.push_back(&object);
    if (const auto* container = dynamic_cast<platform::Container*>(&object)) {
        // Clips add up on the way down: with a window from x 0 to 360 and a clip that lies at 100
        // to 200 on the stage, the descendants are tested against 100 to 200. The window is passed
        // by value, so siblings keep the wider one.
        if (container->clipRect()) {
            window = window.intersection(toStage.apply(*container->clipRect()));
        }
        for (const platform::DisplayObjectPtr& child : container->children()) {
            collectVisible(*child, child->transform().then(toStage), window, found);
        }
    }
    // A box has no size of its own, and is seen through its children.
    if (!isInWindow && found.back() == &object) {
        // The object went in before its children to keep the drawing order. It is still last only
        // if no descendant was added, and then neither it nor any part of it can be seen.
        found.pop_back();
    }
}

// Searches from the end, because the list is in drawing order and what is drawn last lies on top.
// Null when nothing matches.
template <class Matches>
platform::Button* topmostOf(const std::vector<platform::Button*>& buttons, Matches matches) {
    const auto found = std::find_if(buttons.rbegin(), buttons.rend(), matches);
    return found != buttons.rend() ? *found : nullptr;
}

std::string quote(std::string_view text) {
    return '"' + std::string(text) + '"';
}

} // namespace

// A given folder is used as it is. The path of a temporary one goes into the options, so that a
// later restart opens the same records.
GameDriver::GameDriver(DriverOptions options) : _options(std::move(options)) {
    if (_options.dataFolder.empty() && !_options.keepsRecordsInMemory) {
        _temporaryFolder = std::make_unique<platform::TemporaryFolder>();
        _options.dataFolder = _temporaryFolder->path();
    }
    start();
}

// Defined here, where the types that the header only declares are complete. The runtime is
// declared after the temporary folder and so is destroyed before it, while its files still exist.
GameDriver::~GameDriver() = default;

// Used by the constructor and by restart, so each run gets a new runtime and host from the same
// options and seed.
void GameDriver::start() {
    _runtime = std::make_unique<platform::TestRuntime>(platform::TestHostOptions{
        .screen = _options.screen,
        .seed = _options.seed,
        .hasRealGraphics = _options.savesFrames,
        .dataFolder = _options.dataFolder,
    });
    _runtime->drawsFrames = false;
    host().deviceFacts.application = appDescriptor();
    _options.services.install();
    // Last before the launch, so that the callback can override the facts set above and its
    // replies are in place for the first request.
    if (_options.prepareHost) {
        _options.prepareHost(host());
    }
    launch();
    waitForScreen(Test::MAIN_SCREEN);
}

// The errors are fetched after quitting, to include those raised while ending, and before the
// reset, which destroys the runtime that holds them.
void GameDriver::restart() {
    _runtime->quit();
    uncaughtErrors();
    _runtime.reset();
    start();
}

void GameDriver::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _runtime->frame(FRAME_DURATION);
    }
}

void GameDriver::wait(double seconds) {
    _runtime->step(seconds);
}

// With a limit of 10 seconds the deadline is 10000 milliseconds ahead on the host's clock, about
// 600 frames. The condition is asked before the time, so one that already holds succeeds even with
// a limit of zero.
bool GameDriver::waitUntil(const std::function<bool()>& isDone, double limitSeconds) {
    // By the clock and not by counting, since `isDone` may take frames of its own.
    const double deadline = host().clock().milliseconds() + limitSeconds * 1000;
    while (!isDone()) {
        if (host().clock().milliseconds() >= deadline) {
            return false;
        }
        step();
    }
    return true;
}

void GameDriver::waitForText(std::string_view text, double limitSeconds) {
    if (!waitUntil([&] { return shows(text); }, limitSeconds)) {
        fail("The text " + quote(text) + " did not appear.");
    }
}

// The name is compared first: a screen name that is not empty proves that there is a navigator to
// ask about the transition. One more frame runs after the transition has ended.
void GameDriver::waitForScreen(std::string_view name) {
    if (!waitUntil([&] { return screenName() == name && !currentNavigator()->isTransitionActive(); })) {
        fail("The screen " + quote(name) + " did not arrive.");
    }
    step();
}

void GameDriver::press(platform::Point point, int finger) {
    _runtime->press(point, finger);
}

void GameDriver::move(platform::Point point, int finger) {
    _runtime->moveTo(point, finger);
}

void GameDriver::release(platform::Point point, int finger) {
    _runtime->release(point, finger);
}

void GameDriver::tapAt(platform::Point point) {
    _runtime->tap(point);
}

void GameDriver::drag(platform::Point from, platform::Point to, double seconds) {
    _runtime->drag(from, to, seconds);
}

void GameDriver::tap(std::string_view label) {
    const platform::Button* found = button(label);
    if (!found) {
        fail("There is no button " + quote(label) + ".");
    }
    tap(*found);
}

void GameDriver::tapIcon(std::string_view region) {
    const platform::Button* found = iconButton(region);
    if (!found) {
        fail("There is no button with the icon " + quote(region) + ".");
    }
    tap(*found);
}

// Aims at the middle of the part that lies on the stage: on a stage 360 wide, an object from x 300
// to 420 is tapped at 330. The hit is usually a descendant, such as a button's label, so its
// ancestors are searched for the object. If it is not among them, something else would get the
// touch.
void GameDriver::tap(const platform::DisplayObject& object) {
    const platform::Rectangle window{0, 0, stage().stageWidth(), stage().stageHeight()};
    const platform::Point middle = object.boundsIn(&stage()).intersection(window).center();
    const platform::DisplayObject* hit = stage().hitTest(middle);
    while (hit && hit != &object) {
        hit = hit->parent();
    }
    if (!hit) {
        fail("What was to be tapped is covered or takes no touches.");
    }
    tapAt(middle);
}

void GameDriver::type(std::string_view text) {
    _runtime->typeText(text);
}

// Starts from the title or the mode screen. The pause after each tap lets the page turn end before
// the texts are read again.
void GameDriver::chooseMode(std::string_view mode) {
    constexpr double PAGE_TURN_SECONDS = 0.6;

    if (screenName() == Test::MAIN_SCREEN) {
        tap("START");
    }
    waitForScreen(Test::MODE_SCREEN);
    wait(PAGE_TURN_SECONDS);
    const ModeScreen& screen = *findAll<ModeScreen>().at(0);
    // Pages forward until the mode shows or the arrow disappears, then back in the same way. From
    // page 2 of 4 it thus sees 3 and 4 first, then returns as far as 1.
    for (const platform::DisplayObject* arrow : {&*screen.list().nextIcon(), &*screen.list().preIcon()}) {
        while (!shows(mode) && arrow->isVisible()) {
            tap(*arrow);
            wait(PAGE_TURN_SECONDS);
        }
    }
    if (!shows(mode)) {
        fail("There is no mode " + quote(mode) + ".");
    }
}

void GameDriver::startGame(std::string_view mode) {
    chooseMode(mode);
    tap("GO!");
    waitForScreen(Test::GAME_SCREEN);
}

platform::Stage& GameDriver::stage() const {
    return platform::currentStage();
}

std::string GameDriver::screenName() const {
    const platform::ScreenNavigator* navigator = currentNavigator();
    return navigator ? navigator->activeScreenId() : std::string();
}

// Null when another screen is active or when the script is not a BaseScript.
BaseScript* GameDriver::script() const {
    const auto* screen = dynamic_cast<GameScreen*>(currentNavigator()->activeScreen());
    return screen ? dynamic_cast<BaseScript*>(screen->gameScript()) : nullptr;
}

// Empty while there is no display engine, so waits and failure messages can ask at such a time
// too.
std::vector<platform::DisplayObject*> GameDriver::visibleObjects() const {
    std::vector<platform::DisplayObject*> found;
    if (platform::DisplayEngine::current()) {
        collectVisible(stage(), {}, {0, 0, stage().stageWidth(), stage().stageHeight()}, found);
    }
    return found;
}

// Leaves out texts of nothing but white space, but returns the others untrimmed.
std::vector<std::string> GameDriver::texts() const {
    std::vector<std::string> texts;
    for (const auto* text : findAll<platform::BitmapText>()) {
        if (!platform::trim(text->text()).empty()) {
            texts.push_back(text->text());
        }
    }
    return texts;
}

// Compares whole texts: "GO" does not find "GO!".
bool GameDriver::shows(std::string_view text) const {
    return std::ranges::count(texts(), text) > 0;
}

platform::Button* GameDriver::button(std::string_view label) const {
    return topmostOf(findAll<platform::Button>(),
                     [label](const platform::Button* button) { return button->label() == label; });
}

// Icons are matched by texture, since a button does not carry the region's name. A clip is asked
// for frame 0, because the frame it shows changes with time.
platform::Button* GameDriver::iconButton(std::string_view region) const {
    const platform::TexturePtr texture = Test::UI_ATLAS->get()->texture(region);
    return topmostOf(findAll<platform::Button>(), [&texture](const platform::Button* button) {
        const auto* icon = dynamic_cast<platform::Image*>(button->currentIcon());
        const auto* clip = dynamic_cast<const platform::FrameClip*>(icon);
        return icon && (clip ? clip->frameTexture(0) : icon->texture()) == texture;
    });
}

std::vector<std::string> GameDriver::soundsPlayed() const {
    return host().audio().playedNames();
}

// Takes the new messages out of the runtime and adds them to the driver's own list, which outlives
// restarts. The reference stays valid as long as the driver, but later calls may lengthen the
// list.
const std::vector<std::string>& GameDriver::uncaughtErrors() {
    for (std::string& message : _runtime->takeUncaughtErrors()) {
        if (!message.ends_with(MISSING_EXTENSION_ERROR)) {
            _uncaughtErrors.push_back(std::move(message));
        }
    }
    return _uncaughtErrors;
}

platform::TestHost& GameDriver::host() const {
    return _runtime->testHost;
}

void GameDriver::saveFrame(const std::filesystem::path& file) {
    _runtime->saveFrame(file);
}

// Gathers the texts and errors before throwing, since an error the application raised often
// explains why something never appeared.
void GameDriver::fail(const std::string& what) {
    std::string message = what + " The screen " + quote(screenName()) + " shows:";
    for (const std::string& text : texts()) {
        message += ' ' + quote(text);
    }
    for (const std::string& error : uncaughtErrors()) {
        message += "\nUncaught error: " + error;
    }
    throw platform::Error(message);
}

} // namespace quorvane
