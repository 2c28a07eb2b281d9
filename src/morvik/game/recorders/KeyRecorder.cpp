/*
 * Turns key events into masks for the current frame and into a history of what was held. Each
 * registered key or combination has one bit, and all state is kept in terms of these bits.
 * `keyDown` and `keyUp` mark the frame masks and append a history entry, and `keyDown` then tries
 * the combinations against that history. `update` closes the frame: it clears the masks, trims the
 * history and remembers where the next frame's entries will begin.
 */
#include "morvik/game/recorders/KeyRecorder.h"

#include "morvik/game/controllers/IController.h"
#include "morvik/game/recorders/keys/PressCombination.h"
#include "morvik/game/timers/ITimer.h"
#include "platform/display/animation/AnimationClock.h"

#include <algorithm>
#include <utility>

namespace morvik {

namespace {

/// Room for the kept history and for the events of a busy frame on top of it.
constexpr std::size_t RESERVED_KEY_EVENTS = 64;

} // namespace

KeyRecorder::KeyRecorder(ITimer& timer) : _timer(&timer) {
    _keySequence.reserve(RESERVED_KEY_EVENTS);
    restartHistory();
}

KeyRecorder& KeyRecorder::recordInput(unsigned keycode) {
    takeKeyBit(keycode);
    return *this;
}

KeyRecorder& KeyRecorder::recordCombo(unsigned comboKeycode, const std::vector<unsigned>& keycodeCombination,
                                      double pressDuration) {
    std::vector<std::uint32_t> memberBits;
    for (const unsigned member : keycodeCombination) {
        // Members are checked before the combination takes its own bit, so a call that fails here
        // uses none up.
        if (memberBits.emplace_back(stateOf(member).bit) == 0) {
            throw platform::Error();
        }
    }
    const std::uint32_t bit = takeKeyBit(comboKeycode);
    _keyCombinations.push_back(
        std::make_unique<PressCombination>(comboKeycode, bit, std::move(memberBits), pressDuration));
    return *this;
}

std::uint32_t KeyRecorder::takeKeyBit(unsigned keycode) {
    if (_keyBit == 0) {
        throw platform::Error();
    }
    _keys[keycode].bit = _keyBit;
    // The 32nd registration gets the top bit. The shift then pushes it out and leaves 0, which the
    // test above reports as full.
    return std::exchange(_keyBit, _keyBit << 1);
}

KeyRecorder::KeyState KeyRecorder::stateOf(unsigned keycode) const {
    // Uses `find` rather than `[]`, so that a query never adds a key.
    const auto found = _keys.find(keycode);
    return found != _keys.end() ? found->second : KeyState();
}

void KeyRecorder::addController(IController& controller) {
    _controllers.add(&controller);
}

bool KeyRecorder::hasAnyConnection() const {
    return std::ranges::any_of(_controllers.entries(),
                               [](const auto& controller) { return controller && controller->isConnected(); });
}

// Controllers that are gone are skipped, so an empty list counts as fully connected.
bool KeyRecorder::hasAllConnection() const {
    return std::ranges::all_of(_controllers.entries(),
                               [](const auto& controller) { return !controller || controller->isConnected(); });
}

void KeyRecorder::connect() {
    // A controller's own code runs here, and may add or remove controllers.
    _controllers.walk([](const platform::Ref<IController>& controller) { controller->connect(); });
}

void KeyRecorder::disconnect(bool autoReleaseKeys) {
    // Cleared before `keyUpAll`, so that the releases made there can still be seen until the next
    // update.
    _pressInFrame = _releaseInFrame = 0;
    if (autoReleaseKeys) {
        keyUpAll();
    }
    _controllers.walk([](const platform::Ref<IController>& controller) { controller->disconnect(); });
}

void KeyRecorder::keyDown(unsigned keycode) {
    KeyState& key = _keys[keycode];
    // A repeated down must stop here, or it would move `pressTimeStamp` forward and shorten the
    // measured hold. `isDown` is tracked for unregistered keys as well.
    if (std::exchange(key.isDown, true) || key.bit == 0) {
        return;
    }
    _pressInFrame |= key.bit;
    key.pressTimeStamp = platform::mainClock().elapsedTime();
    addKey(key.bit, 0);
    // Must follow `addKey`, because the combination has to find this press at the end of the
    // history.
    fireFirstCombination();
}

void KeyRecorder::keyUp(unsigned keycode) {
    KeyState& key = _keys[keycode];
    const bool wasDown = std::exchange(key.isDown, false);
    if (key.bit == 0) {
        return;
    }
    // A release without a press gets a duration of 0, since there is no start time to subtract.
    key.lastHoldDuration = wasDown ? platform::mainClock().elapsedTime() - key.pressTimeStamp : 0;
    key.pressTimeStamp = 0;
    releaseBit(key.bit);
}

void KeyRecorder::keyUpAll() {
    // `keyUp` only looks up a key that is already in the map, so nothing is inserted while this
    // loop runs.
    for (const auto& [keycode, key] : _keys) {
        if (key.isDown) {
            keyUp(keycode);
        }
    }
}

void KeyRecorder::releaseBit(std::uint32_t bit) {
    _releaseInFrame |= bit;
    addKey(0, bit);
}

void KeyRecorder::addKey(std::uint32_t keyDown, std::uint32_t keyUp) {
    // Built before `push_back`, which may move the entries; the pointer to the last one is needed
    // only during construction.
    const BaseKey entry(*_timer, keyDown, keyUp, &_keySequence.back());
    _keySequence.push_back(entry);
}

void KeyRecorder::fireFirstCombination() {
    for (const auto& combination : _keyCombinations) {
        if (combination->matchCombo(_keySequence)) {
            // Combinations are tried in the order of registration and one press fires at most one.
            // The release written here also marks the point past which this combination will not
            // look back.
            releaseBit(combination->keyBit());
            return;
        }
    }
}

bool KeyRecorder::isHold(unsigned keycode) const {
    return (_keySequence.back().press() & stateOf(keycode).bit) != 0;
}

bool KeyRecorder::isHoldShorter(unsigned keycode1, unsigned keycode2) const {
    return isHold(keycode1) &&
           (!isHold(keycode2) || stateOf(keycode1).pressTimeStamp > stateOf(keycode2).pressTimeStamp);
}

bool KeyRecorder::isHoldingFor(double minDuration, unsigned keycode) const {
    const std::uint32_t bit = stateOf(keycode).bit;
    if (bit == 0) {
        return false;
    }
    // Looks for a run of entries that hold the key and that reaches into this frame's.
    double run = 0;
    for (std::size_t i = _keySequence.size(); i-- > 0;) {
        const bool holdsKey = (_keySequence[i].press() & bit) != 0;
        // Entries up to `_lastProcessedIndex` can only lengthen a run that newer ones began. With
        // index 4 and six entries, entry 5 must hold the key before entry 4 counts.
        if (i <= _lastProcessedIndex && (run == 0 || !holdsKey)) {
            return false;
        }
        run = holdsKey ? run + _keySequence[i].deltaTime() : 0;
        if (run >= minDuration) {
            return true;
        }
    }
    return false;
}

bool KeyRecorder::isHoldAndReleasedFor(double minDuration, unsigned keycode) const {
    return isReleased(keycode) && stateOf(keycode).lastHoldDuration >= minDuration;
}

void KeyRecorder::init() {
    LeafCycle::init();
    restartHistory();
}

void KeyRecorder::restartHistory() {
    _keySequence.assign(1, BaseKey(*_timer, 0, 0, nullptr));
    _lastProcessedIndex = 0;
}

void KeyRecorder::reset(std::string_view type) {
    LeafCycle::reset(type);
    _pressInFrame = _releaseInFrame = 0;
}

bool KeyRecorder::update() {
    _pressInFrame = _releaseInFrame = 0;
    // At least one entry stays, because the newest carries the held keys forward. With 25 entries
    // and a limit of 20, the oldest five go.
    if (const int kept = std::max(*MAX_KEY_RECORD, 1); std::ssize(_keySequence) > kept) {
        _keySequence.erase(_keySequence.begin(), _keySequence.end() - kept);
    }
    _lastProcessedIndex = _keySequence.size() - 1;
    return true;
}

bool KeyRecorder::destroy(bool validateDispose) {
    if (!LeafCycle::destroy(validateDispose)) {
        return false;
    }
    _keys.clear();
    // The last entry is kept so that `back()` stays valid for calls after destruction.
    _keySequence.erase(_keySequence.begin(), _keySequence.end() - 1);
    _lastProcessedIndex = 0;
    _keyCombinations.clear();
    _controllers.clear();
    return true;
}

} // namespace morvik
