/*
 * Holds the state behind the key queries: two masks for the current frame, a history of events,
 * and a record for each key. A key's bit means the same key in all of them, so most queries come
 * down to a mask test. `update` empties the frame masks, so presses and releases have to be read
 * before it runs.
 */
#pragma once

#include "morvik/game/cycle/LeafCycle.h"
#include "morvik/game/recorders/IKeyRecorder.h"
#include "morvik/game/recorders/keys/IKeyCombination.h"
#include "platform/core/Global.h"
#include "platform/core/LiveList.h"
#include "platform/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace morvik {

class KeyRecorder : public LeafCycle, public IKeyRecorder {
public:
    /// The events that the history keeps after an update.
    static inline platform::Global<int> MAX_KEY_RECORD{20};

    explicit KeyRecorder(ITimer& timer);

    KeyRecorder& recordInput(unsigned keycode) override;
    KeyRecorder& recordCombo(unsigned comboKeycode, const std::vector<unsigned>& keycodeCombination,
                             double pressDuration = 0.3) override;

    void addController(IController& controller) override;
    bool hasAnyConnection() const override;
    bool hasAllConnection() const override;
    void connect() override;
    void disconnect(bool autoReleaseKeys = true) override;

    void keyDown(unsigned keycode) override;
    void keyUp(unsigned keycode) override;
    void keyUpAll() override;

    // An unregistered key has bit 0, which makes this test false without a separate check.
    bool isPressed(unsigned keycode) const override { return (_pressInFrame & stateOf(keycode).bit) != 0; }
    bool isHold(unsigned keycode) const override;
    bool isHoldShorter(unsigned keycode1, unsigned keycode2) const override;
    bool isPressedOrHold(unsigned keycode) const override { return isPressed(keycode) || isHold(keycode); }
    bool isHoldingFor(double minDuration, unsigned keycode) const override;
    bool isHoldAndReleasedFor(double minDuration, unsigned keycode) const override;
    bool isReleased(unsigned keycode) const override { return (_releaseInFrame & stateOf(keycode).bit) != 0; }

    /// Every call restarts the history.
    void init() override;
    void reset(std::string_view type = {}) override;
    bool update() override;
    bool destroy(bool validateDispose = false) override;

protected:
    // Lets a subclass count frames on the same timer that stamps the history.
    ITimer& timer() const { return *_timer; }

private:
    struct KeyState {
        std::uint32_t bit = 0; // none while the key is not registered
        // Follows the raw events and is used to ignore repeated downs; `isHold` reads the history
        // instead.
        bool isDown = false;
        // Main clock seconds, set by an accepted press and back to 0 on release.
        double pressTimeStamp = 0;
        // Written at each release of a registered key and kept until the next one.
        double lastHoldDuration = 0;
    };

    // Returns a copy, which is a default state for an unknown key.
    KeyState stateOf(unsigned keycode) const;
    std::uint32_t takeKeyBit(unsigned keycode);
    void addKey(std::uint32_t keyDown, std::uint32_t keyUp);
    void releaseBit(std::uint32_t bit);
    void fireFirstCombination();
    void restartHistory();

    platform::Ref<ITimer> _timer;
    std::uint32_t _keyBit = 1; // of the next registration; 0 when all are taken
    std::uint32_t _pressInFrame = 0;
    std::uint32_t _releaseInFrame = 0;
    std::vector<BaseKey> _keySequence; // oldest first, and never empty
    // The last entry that existed when the frame began; those after it belong to the current
    // frame.
    std::size_t _lastProcessedIndex = 0;
    std::map<unsigned, KeyState> _keys;
    // In order of registration, which decides which one fires when several match.
    std::vector<std::unique_ptr<IKeyCombination>> _keyCombinations;
    platform::LiveList<platform::Ref<IController>> _controllers; // one that is gone is swept out after a walk
};

} // namespace morvik
