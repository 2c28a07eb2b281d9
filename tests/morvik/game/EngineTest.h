/*
 * Starts an engine with a timer for the tests and gives them cycles that record their updates.
 * Probes keep a reference to the fixture's journal, which takeJournal reads and empties, so they
 * must not be updated once the fixture is gone. With tick the timer moves on by one frame before
 * each update of the given cycle.
 */
#pragma once

#include "morvik/game/cycle/LeafCycle.h"
#include "morvik/game/timers/Timer.h"
#include "platform/core/Error.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace morvik {

using Journal = std::vector<std::string>;

// The whole message has to match, not a part of it.
inline auto failsWith(const std::string& message) {
    return testing::ThrowsMessage<platform::Error>(testing::StrEq(message));
}

/// A cycle that writes its name into a journal at each update.
class Probe : public LeafCycle {
public:
    Probe(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    std::function<void()> onUpdate;

    const std::string& name() const { return _name; }

    bool update() override {
        // The name is written before the hook runs, so an update whose hook throws still shows in
        // the journal.
        _journal.push_back(_name);
        if (onUpdate) {
            onUpdate();
        }
        return true;
    }

private:
    Journal& _journal;
    std::string _name;
};

class EngineTest : public platform::RuntimeTest {
protected:
    EngineTest() {
        drawsFrames = false;
        startEngine();
        timer.init();
        timer.setTotalElapseFrames(0);
    }

    std::shared_ptr<Probe> probe(std::string name) { return platform::create<Probe>(journal, std::move(name)); }
    Journal takeJournal() { return std::exchange(journal, {}); }

    /// Logic frames for one cycle alone.
    void tick(ICycle& cycle, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            timer.setTotalElapseFrames(timer.totalElapseFrames() + 1);
            cycle.update();
        }
    }

    Journal journal;
    Timer timer;
};

} // namespace morvik
