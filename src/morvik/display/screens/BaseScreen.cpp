/*
 * Gives a screen its navigation, animations, pop-ups and shared data. Wiring a button or a key
 * stores an action under an event name in the navigator item; the trigger later makes the screen
 * dispatch that name, together with the data given at the wiring. Each name can be taken once, and
 * mapEvent guards this for buttons and keys alike. Keyboard listeners exist only while the screen
 * is on the stage, and pop-ups are listed so that they can be removed together.
 */
#include "morvik/display/screens/BaseScreen.h"

#include "platform/core/Log.h"
#include "platform/display/animation/ClockTween.h"
#include "platform/display/input/InputEvents.h"

#include <utility>

namespace morvik {
namespace {

// One bag for all screens: what one screen sets, another can read under the same key.
platform::Global<PropertyBag> sharedScreenData;

// An action is either a screen name or a handler, and an empty one of either kind counts as not
// mapped.
bool leadsAnywhere(const platform::NavigationAction& action) {
    const auto* screenName = std::get_if<std::string>(&action);
    return screenName ? !screenName->empty() : static_cast<bool>(std::get<platform::EventHandler>(action));
}

} // namespace

BaseScreen::BaseScreen(std::string_view name, ITransitionListener* listener)
    : _screenName(name), _listener(listener), _navigatorItem(std::make_shared<platform::ScreenNavigatorItem>()) {
    _navigatorItem->screen = this;
}

// Screens named "Menu" and "Game" give "from Menu to Game". The name depends on the two screens
// alone, so a pair of screens has one such event in each direction.
std::string BaseScreen::transitEventName(const IBaseScreen& fromScreen, const IBaseScreen& toScreen) {
    return "from " + fromScreen.screenName() + " to " + toScreen.screenName();
}

platform::Value BaseScreen::getSharedData(std::string_view key) const {
    return sharedScreenData->get(key);
}

void BaseScreen::setSharedData(std::string_view key, platform::Value value) {
    sharedScreenData->set(key, std::move(value));
}

void BaseScreen::transitScreenWhen(platform::EventDispatcher& button, const IBaseScreen& toScreen,
                                   platform::Value data) {
    // Goes through callFuncWhen with the target's name as the action, so addTriggeredEvent remains
    // the one place where a subclass can change the wiring.
    callFuncWhen(button, platform::Event::TRIGGERED, transitEventName(*this, toScreen), toScreen.screenName(),
                 std::move(data));
}

void BaseScreen::callFuncWhen(platform::EventDispatcher& dispatchBy, std::string_view eventType,
                              std::string_view eventName, platform::NavigationAction value, platform::Value data) {
    addTriggeredEvent(dispatchBy, eventType, eventName, std::move(value), std::move(data));
}

void BaseScreen::transitScreenWhenKeyboard(unsigned keyCode, bool isPressed, const IBaseScreen& toScreen,
                                           platform::Value data) {
    callFuncWhenKeyboard(keyCode, isPressed, toScreen.screenName(), std::move(data));
}

void BaseScreen::callFuncWhenKeyboard(unsigned keyCode, bool isPressed, platform::NavigationAction value,
                                      platform::Value data) {
    addKeyboardEvent(keyCode, isPressed, std::move(value), std::move(data));
}

// Unlike an event, a property can be set again, and the last value wins.
void BaseScreen::editProperty(std::string_view key, platform::Value value) {
    _navigatorItem->properties.insert_or_assign(std::string(key), std::move(value));
}

bool BaseScreen::isAnimating() const {
    return _lastTween && !_lastTween->isFinished();
}

// Returns true only if an animation was started. A screen that is not created yet, has no function
// or is still animating gives false, but has become touchable all the same.
bool BaseScreen::startShowAnimation() {
    setTouchable(true);
    if (!isCreated() || !_showAnimationFunc || isAnimating()) {
        return false;
    }
    _showAnimationFunc(*this);
    return true;
}

// Returns 0 when there is nothing to play, NaN when another animation is still running, and
// otherwise the result of the hide function. Callers must test for NaN with isnan, as it compares
// unequal even to itself.
double BaseScreen::startHideAnimation() {
    setTouchable(false);
    if (!_hideAnimationFunc || !parent()) {
        return 0;
    }
    return isAnimating() ? platform::NOT_A_NUMBER : _hideAnimationFunc(*this);
}

void BaseScreen::addPopUp(platform::DisplayObjectPtr popUp, bool isModal, bool isCentered,
                          const platform::DisplayObjectFactory& customOverlayFactory) {
    platform::PopUpManager::addPopUp(popUp, isModal, isCentered, customOverlayFactory);
    // Taken off the list before it is added, so a pop-up that is added twice is listed once.
    unlistPopUp(*popUp);
    _popUpList.emplace_back(popUp);
}

void BaseScreen::removePopUp(platform::DisplayObject& popUp, bool dispose) {
    unlistPopUp(popUp);
    platform::PopUpManager::removePopUp(popUp, dispose);
}

void BaseScreen::removeAllPopUps(bool dispose) {
    // A pop-up that is disposed may show or remove others.
    for (const auto& popUp : std::exchange(_popUpList, {})) {
        // An entry may have lost its pop-up since it was listed.
        if (popUp) {
            platform::PopUpManager::removePopUp(*popUp, dispose);
        }
    }
}

std::string BaseScreen::getKeyStatus(unsigned keyCode, bool isPressed) {
    return (isPressed ? "Pressed " : "Released ") + std::to_string(keyCode);
}

void BaseScreen::addTriggeredEvent(platform::EventDispatcher& dispatchBy, std::string_view eventType,
                                   std::string_view eventName, platform::NavigationAction value, platform::Value data) {
    // The listener is added only if the name was free. A second wiring under a taken name
    // therefore has no effect, and its dispatcher triggers nothing.
    if (mapEvent(eventName, std::move(value))) {
        // The name is copied into a string because the view may no longer be valid when the event
        // fires.
        dispatchBy.addEventListener(eventType, this, [this, name = std::string(eventName), data = std::move(data)] {
            dispatchEventWith(name, false, data);
        });
    }
}

void BaseScreen::addKeyboardEvent(unsigned keyCode, bool isPressed, platform::NavigationAction value,
                                  platform::Value data) {
    const std::string name = getKeyStatus(keyCode, isPressed);
    if (mapEvent(name, std::move(value))) {
        // Stored under the same text that keyHandler builds from the event, which is how a key
        // finds its data. A refused mapping leaves the data of the first one in place.
        _keyEventsData.set(name, std::move(data));
    }
}

// Dispatches for every key, mapped or not; a name without an action in the navigator item leads
// nowhere.
void BaseScreen::keyHandler(platform::KeyboardEvent& event) {
    const std::string name = getKeyStatus(event.keyCode(), event.type() == platform::KeyboardEvent::KEY_DOWN);
    dispatchEventWith(name, false, _keyEventsData.get(name));
}

void BaseScreen::onAddedToStage() {
    if (ITransitionListener* transitionListener = listener()) {
        transitionListener->onAddedToStage();
    }
    // Decided at each entry to the stage, so a screen without mapped keys does not listen to the
    // keyboard.
    if (hasKeyboardEvent()) {
        addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &BaseScreen::keyHandler);
        addEventListener(platform::KeyboardEvent::KEY_UP, this, &BaseScreen::keyHandler);
    }
    Screen::onAddedToStage();
}

// Undoes onAddedToStage in the reverse order, with the transition listener told last.
void BaseScreen::onRemovedFromStage() {
    Screen::onRemovedFromStage();
    removeEventListener(platform::KeyboardEvent::KEY_DOWN, this, &BaseScreen::keyHandler);
    removeEventListener(platform::KeyboardEvent::KEY_UP, this, &BaseScreen::keyHandler);
    if (ITransitionListener* transitionListener = listener()) {
        transitionListener->onRemovedFromStage();
    }
}

bool BaseScreen::mapEvent(std::string_view eventName, platform::NavigationAction value) {
    // Looking up a new name creates an empty entry, which leadsAnywhere reports as free. The
    // reference points into the map, so the assignment below fills that entry.
    platform::NavigationAction& action = _navigatorItem->events[std::string(eventName)];
    if (leadsAnywhere(action)) {
        platform::logLine("[Alert] Event Name '", eventName, "'already exist.");
        return false;
    }
    action = std::move(value);
    return true;
}

void BaseScreen::unlistPopUp(const platform::DisplayObject& popUp) {
    // Drops entries whose pop-up is gone along with the given one, so the list does not grow with
    // dead entries.
    std::erase_if(_popUpList, [&popUp](const auto& listed) { return !listed || listed == &popUp; });
}

} // namespace morvik
