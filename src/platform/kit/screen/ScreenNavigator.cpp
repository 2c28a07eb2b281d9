/*
 * Keeps screens by id and shows one of them at a time. A request reaches switchTo, which hands the
 * item's properties to the screen, makes it the active one and runs the transition, if there is
 * one. Both ways end in finishSwitch, which removes the old screen and then starts the request
 * that came in meanwhile. The flag _isSwitching and the count _switchCount hold these steps
 * together.
 */
#include "platform/kit/screen/ScreenNavigator.h"

#include "platform/display/tree/Stage.h"

namespace platform {

void ScreenNavigator::addScreen(std::string_view id, std::shared_ptr<ScreenNavigatorItem> item) {
    if (hasScreen(id) || !item || !item->screen) {
        throw Error("Cannot add the screen " + std::string(id) + ".");
    }
    _entries.emplace(id, Entry{shared(item->screen.get()), item});
}

const ScreenNavigator::Entry& ScreenNavigator::entry(std::string_view id) const {
    const auto found = _entries.find(id);
    if (found == _entries.end()) {
        throw Error("There is no screen " + std::string(id) + ".");
    }
    return found->second;
}

Screen& ScreenNavigator::screen(std::string_view id) const {
    return *entry(id).screen;
}

Screen& ScreenNavigator::showScreen(std::string_view id, ScreenTransition transition) {
    // Looked up before anything else, so that an unknown id throws here and not later, when a
    // waiting request is served.
    Screen& target = screen(id);
    Request request{std::string(id), std::move(transition)};
    if (_isSwitching) {
        // Only the latest request waits: asking for B and then C during a switch to A leads from A
        // to C.
        _waiting = std::move(request);
    } else {
        switchTo(request);
    }
    return target;
}

void ScreenNavigator::switchTo(const Request& request) {
    const Entry& next = entry(request.id);
    if (_active == next.screen.get()) {
        return;
    }
    // A copy, because a screen may change its item's properties as it takes them.
    for (const auto& [name, value] : Value::Map(next.item->properties)) {
        next.screen->applyProperty(name, value);
    }

    // The number ties a transition's callback to its switch. If the callback of switch 3 comes
    // during switch 4, or comes twice, finishSwitch ignores it.
    const int number = ++_switchCount;
    _isSwitching = true;
    try {
        activate(request.id);
        if (request.transition) {
            request.transition(_leaving.get(), _active.get(), guarded(this, [this, number] { finishSwitch(number); }));
            return;
        }
    } catch (...) {
        finishSwitch(number); // or the navigator would stay deaf for good
        throw;
    }
    finishSwitch(number);
}

void ScreenNavigator::activate(const std::string& id) {
    for (const ListenerId listener : std::exchange(_wiring, {})) {
        _active->removeEventListener(listener);
    }
    const auto& [next, item] = entry(id);
    _leaving = std::exchange(_active, next);
    _activeId = id;
    for (const auto& wire : item->events) {
        _wiring.push_back(next->addEventListener(wire.first, this, &ScreenNavigator::follow));
    }

    // Sized and validated before the transition starts, since that may read the new screen's
    // height, as coverDownTransition does.
    const Size area = measure();
    next->allot(area.width, area.height);
    addChild(next);
    next->validate();
}

void ScreenNavigator::follow(Event& event) {
    // Read from the item at the time of the event, so a changed action counts at once, while a new
    // event type is only listened for at the next showing.
    const auto& events = entry(_activeId).item->events;
    const auto found = events.find(event.type());
    if (found == events.end()) {
        return;
    }
    const NavigationAction action = found->second; // a copy, since the action may rewire
    if (const auto* id = std::get_if<std::string>(&action)) {
        if (!id->empty()) {
            showScreen(*id);
        }
    } else if (const auto& handler = std::get<EventHandler>(action)) {
        handler(event);
    }
}

void ScreenNavigator::finishSwitch(int number) {
    if (!_isSwitching || number != _switchCount) {
        return;
    }
    // Cleared before transitionComplete, so that an override which shows a screen starts a switch
    // and does not queue one.
    _isSwitching = false;
    const std::optional<Request> waiting = std::exchange(_waiting, std::nullopt);
    transitionComplete();
    // If such an override has started a switch, that one wins and the waiting request is dropped.
    if (waiting && !_isSwitching) {
        switchTo(*waiting);
    }
}

void ScreenNavigator::transitionComplete() {
    if (Screen* leaving = std::exchange(_leaving, nullptr).get()) {
        removeChild(*leaving);
    }
}

DisplayObject* ScreenNavigator::hitTest(Point point) {
    return _isSwitching ? nullptr : Control::hitTest(point);
}

Size ScreenNavigator::measure() {
    const Size stageSize = stage() ? Size{stage()->stageWidth(), stage()->stageHeight()} : Size{};
    return {givenOr(givenWidth(), stageSize.width), givenOr(givenHeight(), stageSize.height)};
}

void ScreenNavigator::arrange() {
    if (_active) {
        _active->allot(width(), height());
    }
}

void ScreenNavigator::dispose() {
    // Screens are only ever added, which moves no entry of the map, and each entry holds its screen.
    for (const auto& each : _entries) {
        each.second.screen->dispose();
    }
    Control::dispose();
}

} // namespace platform
