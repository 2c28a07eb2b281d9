#pragma once

#include "soak/monkey/Dice.h"
#include "soak/monkey/MoodyWeb.h"
#include "support/GameDriver.h"
#include "support/MemoryStorage.h"

#include <set>
#include <string>

namespace quorvane {

/// All that follows from one seed: a device, and several runs of the application on it in the hands of a monkey.
class Outing {
public:
    /// With `isTraced`, it prints each thing that the monkey does.
    Outing(unsigned seed, bool isTraced);

    /// An error when the game fails.
    void run();

    const std::set<std::string>& placesReached() const { return _placesReached; }
    int actionCount() const { return _actionCount; }

private:
    void live();
    void prepare(platform::TestHost& host);
    void spoilRecords();
    void checkErrors(GameDriver& game, std::size_t& checkedCount) const;

    Dice _dice;
    bool _isTraced;
    bool _hasServices;
    bool _isPhone;
    bool _hasBadLuck;
    platform::ScreenMetrics _screen;
    MoodyWeb _web;
    platform::MemoryStorage _records;
    platform::MemoryKeyStore _secrets;
    bool _hasDiskFailed = false;
    std::set<std::string> _placesReached;
    int _actionCount = 0;
};

} // namespace quorvane
