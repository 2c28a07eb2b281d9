/*
 * Plays out one seed: its remainders choose the device, the services and the luck, and then the
 * application runs three times with a monkey at the controls. What one run stores is copied out
 * after it quits and into the next run's host, damaged in between when the luck is bad. Uncaught
 * errors are checked after each action and again after quitting, and one that neither a spoilt
 * reply nor a failed disk accounts for ends the outing.
 */
#include "soak/monkey/Outing.h"

#include "morvik/data/records/BaseRecord.h"
#include "morvik/services/googleplay/GooglePlayService.h"
#include "quorvane/ad/ChartBoostAdvertiser.h"
#include "quorvane/ad/VungleAdvertiser.h"
#include "quorvane/game/modes/InstructionScript.h"
#include "soak/monkey/Monkey.h"
#include "soak/monkey/Spoiling.h"
#include "support/TestRuntime.h"

#include <fmt/format.h>

#include <array>

namespace quorvane {
namespace {

constexpr int RUNS = 3;
constexpr int ACTIONS_PER_RUN = 300;
constexpr int ACTIONS_PER_ROUND_TRIP = 150;

// Indexed by the seed modulo 5, so the default screen gets two seeds in five. Seed 7, for example,
// gives index 2, the 640 by 960 screen, on a device with services that is not a phone and has bad
// luck.
constexpr std::array SCREENS{platform::ScreenMetrics{}, platform::ScreenMetrics{},
                             platform::ScreenMetrics{640, 960, 326}, platform::ScreenMetrics{1080, 2400, 420},
                             platform::ScreenMetrics{1536, 2048, 264}};

/// A write that nothing depends on may fail as an uncaught error.
constexpr std::string_view DISK_ERROR = "The storage failed.";

} // namespace

// The seed's lowest digits choose the circumstances, so that a few consecutive seeds meet them all.
Outing::Outing(unsigned seed, bool isTraced)
    : _dice(seed), _isTraced(isTraced), _hasServices(seed % 4 != 0), _isPhone(seed % 3 == 0),
      _hasBadLuck(seed % 2 == 1), _screen(SCREENS.at(seed % SCREENS.size())), _web(_dice, _hasBadLuck) {}

void Outing::run() {
    for (int count = 0; count < RUNS; ++count) {
        live();
        if (_hasBadLuck) {
            spoilRecords();
        }
    }
}

void Outing::live() {
    DriverOptions options;
    // Drawn from the outing's own dice, so each run differs but the whole outing repeats with its
    // seed.
    options.seed = static_cast<unsigned>(_dice.below(1'000'000));
    options.screen = _screen;
    options.keepsRecordsInMemory = true;
    options.services = _hasServices ? Publisher::settings() : ServiceSettings();
    options.prepareHost = [this](platform::TestHost& host) { prepare(host); };
    GameDriver game(options);
    platform::TestHost& host = game.host();
    if (_actionCount > 0) {
        InstructionScript::RECORD().setValue(true); // no monkey would earn it; the mode screen then opens on "Ranking"
    }
    Monkey monkey(game, _dice, _placesReached);

    // Lives as long as the run, so that each error is judged only once.
    std::size_t checkedErrors = 0;
    try {
        for (int count = 0; count < ACTIONS_PER_RUN; ++count, ++_actionCount) {
            // A failing spell begins with one chance in 100 per action and ends with one in 20, so
            // it lasts about 20 actions on average. Both stores switch together.
            if (_hasBadLuck && _dice.oneIn(host.records.failsWrites ? 20 : 100)) {
                host.records.failsWrites = host.secrets.items.failsWrites = !host.records.failsWrites;
                host.browser().isInstalled = !_dice.oneIn(3);
                _hasDiskFailed = true;
            }
            // The remainder is 75 at counts 75 and 225, so the monkey is sent home twice per run
            // and has time to wander before and after.
            if (count % ACTIONS_PER_ROUND_TRIP == ACTIONS_PER_ROUND_TRIP / 2) {
                monkey.returnToTitle();
            }
            const std::string action = monkey.act();
            if (_isTraced) {
                fmt::print(stderr, "{} {} -> {}\n", _actionCount, action, fmt::join(placesShown(game), " / "));
            }
            checkErrors(game, checkedErrors);
        }
    } catch (const platform::Error& error) {
        // The game is declared outside the try block, so it can still be asked what it shows. The
        // count has not yet moved on, so it matches the number in the trace.
        throw platform::Error(fmt::format("{}\nAfter action {}, at {}, which shows: {}", error.what(), _actionCount,
                                          fmt::join(placesShown(game), " / "), fmt::join(game.texts(), " | ")));
    }
    game.runtime().quit(); // wherever the monkey happens to be
    checkErrors(game, checkedErrors);
    // Taken after quitting, so that anything written on the way out is included. Only the contents
    // come back, not the failure flags, so a disk that fails at the end of one run works again in
    // the next.
    _records.stored = host.records.stored;
    _secrets.items.stored = host.secrets.items.stored;
}

void Outing::prepare(platform::TestHost& host) {
    // The host gets a pointer to the one web that serves all the runs, so a spoilt reply in an
    // early run still counts in later ones.
    host.realWeb = &_web;
    host.records = _records;
    host.secrets = _secrets;
    if (_isPhone) {
        host.deviceFacts.manufacturer = "Android Linux";
        for (const std::string_view id : {morvik::GooglePlayService::EXTENSION_ID, ChartBoostAdvertiser::PLUG_IN_ID,
                                          VungleAdvertiser::PLUG_IN_ID}) {
            host.extensions().install(std::string(id));
        }
    }
}

void Outing::spoilRecords() {
    for (platform::MemoryStorage* storage : {&_records, &_secrets.items}) {
        for (auto& [name, bytes] : storage->stored) {
            if (_dice.oneIn(2)) {
                spoilRecord(bytes, _dice);
            }
        }
    }
}

void Outing::checkErrors(GameDriver& game, std::size_t& checkedCount) const {
    for (const std::vector<std::string>& errors = game.uncaughtErrors(); checkedCount < errors.size(); ++checkedCount) {
        const std::string& error = errors[checkedCount];
        if (!(_web.hasSpoilt() && isAboutUnreadableReply(error)) && !(_hasDiskFailed && error.ends_with(DISK_ERROR))) {
            throw platform::Error("Uncaught error: " + error);
        }
    }
}

} // namespace quorvane
