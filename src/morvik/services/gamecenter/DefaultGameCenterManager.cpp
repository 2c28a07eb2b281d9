/*
 * Holds the one current game center of the run and keeps its save slots in local data, while
 * achievements, scores and views are refused. The constructor checks that no center is registered,
 * and onCreated then registers the new one, after which CURRENT_MANAGER can hand it out. Reading,
 * writing and clearing a slot share one key scheme, and syncing is a read followed by a write of
 * the same slot.
 */
#include "morvik/services/gamecenter/DefaultGameCenterManager.h"

#include "morvik/data/local/LocalDataManager.h"
#include "morvik/display/GUIUtil.h"

namespace morvik {

namespace {

platform::Global<std::shared_ptr<IGameCenter>> currentGameCenter;

// Slot 2, for example, is stored under "Game Center Save2".
std::string slotKey(int stateKey) {
    return std::string(DefaultGameCenterManager::LOCAL_DATA_NAME) + std::to_string(stateKey);
}

} // namespace

IGameCenter& DefaultGameCenterManager::CURRENT_MANAGER() {
    if (!*currentGameCenter) {
        throw platform::Error("Declare Game Center Manager before used.");
    }
    return **currentGameCenter;
}

DefaultGameCenterManager::DefaultGameCenterManager() {
    if (*currentGameCenter) {
        throw platform::Error("Game center already exist.");
    }
}

void DefaultGameCenterManager::onCreated() {
    currentGameCenter = platform::shared(this);
}

IGameCenter::SlotData DefaultGameCenterManager::getLocalSlot(int stateKey) {
    // Set inside makeSlot so that the handler can tell a missing factory, whose message passes
    // through unchanged, from other read errors, which get a prefix.
    bool lacksFactory = false;
    const auto makeSlot = [&]() -> platform::Value {
        lacksFactory = !slotDataFactory;
        if (lacksFactory) {
            throw platform::Error("[WARNING] Remembet to set the factory function of default slot.");
        }
        return slotDataFactory(stateKey);
    };
    try {
        return LocalDataManager::CURRENT_MANAGER().load(slotKey(stateKey), makeSlot).object<IGameCenterSlotData>();
    } catch (const platform::Error& error) {
        throw platform::Error((lacksFactory ? "" : "An error occur when reading slot data: ") +
                              std::string(error.what()));
    }
}

void DefaultGameCenterManager::setLocalSlot(int stateKey, const SlotData& slotData) {
    LocalDataManager::CURRENT_MANAGER().save(slotKey(stateKey), slotData);
}

void DefaultGameCenterManager::clearAllLocalSlots() {
    // Starts at 0, unlike syncAllSlots, so four keys are cleared, 0 to 3.
    for (int stateKey = 0; stateKey <= MAX_SLOT; ++stateKey) {
        LocalDataManager::CURRENT_MANAGER().clear(slotKey(stateKey));
    }
}

void DefaultGameCenterManager::syncSlot(int stateKey) {
    // A null slot is not written back, which leaves the stored data as it is.
    if (const SlotData slot = getLocalSlot(stateKey)) {
        setLocalSlot(stateKey, slot);
        // Marked only after the save has returned, so a save that throws leaves the revision
        // unmarked.
        slot->setRevisionSaved();
    }
}

void DefaultGameCenterManager::syncAllSlots() {
    for (int stateKey = 1; stateKey <= MAX_SLOT; ++stateKey) {
        syncSlot(stateKey);
    }
}

void DefaultGameCenterManager::deleteServerSlot(int /*stateKey*/) {
    throw platform::Error("Requiried override game center before delete slot.");
}

bool DefaultGameCenterManager::submitAchievement(std::string_view /*achievementID*/, int /*addSteps*/,
                                                 int /*maxSteps*/) {
    // Refuses without an alert, unlike submitScore.
    return false;
}

bool DefaultGameCenterManager::submitScore(std::string_view /*leaderboardID*/, int /*score*/) {
    return refuse();
}

bool DefaultGameCenterManager::refuse() {
    showUnsupportedAlert();
    return false;
}

void DefaultGameCenterManager::showUnsupportedAlert() {
    GUIUtil::createAlert("Sorry. Game Center is not support on this device yet.", "Not Support", {{"OK"}});
}

void DefaultGameCenterManager::showSignInAlert() {
    offerSetUp("Sign in is needed. Act now?", "Game Center");
}

void DefaultGameCenterManager::showCenterSupportAlert() {
    // isSupported is virtual and false in this class, so the offer appears only in a subclass that
    // overrides it.
    if (isSupported() && !_achievementAlertShown.value().toBool()) {
        offerSetUp("There are game achievements for you to unlock, but sign in is needed beforehand. Act now?",
                   "Unlock Achievements");
        // Recorded whichever button the player goes on to press, so "Later" also ends the offers.
        _achievementAlertShown.setValue(true);
    }
}

void DefaultGameCenterManager::offerSetUp(std::string_view message, std::string_view title) {
    // The call through the member pointer is virtual, so "Sure" runs a subclass's own set-up.
    GUIUtil::createAlert(message, title, {{"Later"}, {"Sure", {this, &DefaultGameCenterManager::setUpGameCenter}}});
}

} // namespace morvik
