/*
 * Runs achievements and leaderboards from records on the device and shows them in boxes. The game
 * adds its achievements first; addAchievement merges stored progress into list items, and
 * submitAchievement later changes the item and the record together. A score goes from submitScore
 * through a box that asks for a name to storeScore, which sorts and trims the rows that rowsOf
 * reads. Row 0 of those rows is a header, and the steps that rank, sort and trim all leave it in
 * place.
 */
#include "morvik/services/gamecenter/LocalGameCenterManager.h"

#include "morvik/data/renderers/AchievementListItemData.h"
#include "morvik/display/components/lists/AchievementListItemRenderer.h"
#include "morvik/display/responses/LeaderboardListBox.h"
#include "morvik/display/responses/ScoreSubmissionBox.h"
#include "morvik/display/responses/SimpleBox.h"
#include "morvik/display/theme/ThemeSettings.h"
#include "platform/display/DisplayEngine.h"

#include <algorithm>

namespace morvik {

namespace {

// Counts scores alone; with the header, a stored leaderboard has at most 101 rows.
constexpr std::size_t MAX_SCORE_ROWS = 100;

// The keys are the stored format, which addAchievement reads back, so renaming one would lose
// players' progress.
platform::Value achievementProgress(int addSteps, int maxSteps) {
    return platform::Value::Map{{"addSteps", addSteps}, {"maxSteps", maxSteps}};
}

platform::Value::List addRanking(platform::Value::List rows) {
    // Skipping the header makes the index equal the rank: the best score, at index 1, gets rank 1.
    // With the header alone the loop does not run.
    for (std::size_t rank = 1; rank < rows.size(); ++rank) {
        if (platform::Value::Map* row = rows[rank].map()) {
            (*row)["rank"] = rank;
        }
    }
    return rows;
}

} // namespace

LocalGameCenterManager::LocalGameCenterManager() {
    // The list is tied to the collection once, so later changes to achievements go through the
    // collection and not through the list.
    _achievementList->setDataProvider(_achievements);
    _achievementList->setItemRendererFactory(defaultAchievementItemRendererFactory);
}

void LocalGameCenterManager::addAchievement(std::string_view achievementID, platform::TexturePtr texture,
                                            std::string_view label, std::string_view description) {
    // An achievement without a record starts at 0 of 1 steps.
    const platform::Value progress = _achievementRecord.getProperty(achievementID, achievementProgress(0, 1));
    const auto item = platform::create<AchievementListItemData>(achievementID, std::move(texture), label, description);
    item->setMaxSteps(platform::toInt32(platform::givenOr(progress["maxSteps"].toNumber(), 1)));
    item->setAddSteps(platform::toInt32(progress["addSteps"].toNumber()));
    _achievements->addItem(item);
}

void LocalGameCenterManager::addLeaderboard(std::string_view name, std::string_view leaderboardID, bool isDescending,
                                            int numRecords) {
    _leaderboards.emplace_back(platform::Value::Map{
        {"name", name}, {"id", leaderboardID}, {"isDescending", isDescending}, {"numRecords", numRecords}});
}

// Adds the given steps to those already made. The result is true even when the ID is empty or
// matches no achievement, so it does not tell whether progress changed.
bool LocalGameCenterManager::submitAchievement(std::string_view achievementID, int addSteps, int maxSteps) {
    for (int index = 0; !achievementID.empty() && index < _achievements->length(); ++index) {
        const auto item = _achievements->itemAt(index).object<AchievementListItemData>();
        if (item->achievementID() != achievementID) {
            continue;
        }
        // An unlocked achievement is left alone, so a later submission can't take it back or
        // rewrite its record.
        if (!item->isUnlocked()) {
            item->setMaxSteps(maxSteps);
            // Added as double, since the sum of two ints could overflow an int: 2 steps held and 3
            // submitted give 5.
            item->setAddSteps(platform::toInt32(static_cast<double>(item->addSteps()) + addSteps));
            _achievements->updateItemAt(index);
            // Read back from the item, so the record holds what the item now reports rather than
            // the raw arguments.
            _achievementRecord.setProperty(achievementID, achievementProgress(item->addSteps(), item->maxSteps()));
        }
        break;
    }
    return true;
}

// Returns true as soon as the box is shown, before the player has decided whether to store the
// score. An empty ID shows no box.
bool LocalGameCenterManager::submitScore(std::string_view leaderboardID, int score) {
    if (leaderboardID.empty()) {
        return true;
    }
    const auto box = platform::create<ScoreSubmissionBox>(nullptr, OptionalDesigner(), "Submit Score",
                                                          addRanking(rowsOf(leaderboardID)));
    // The box is captured by reference because an owning pointer in its own callback would keep it
    // alive in a cycle. The ID is copied into a string, since the view may not outlast this call.
    box->onCloseFunc = platform::guarded(this, [this, &closed = *box, id = std::string(leaderboardID), score] {
        if (closed.isRightButtonTriggered()) {
            storeScore(id, closed.submitName(), score);
        }
    });
    box->show();
    return true;
}

platform::Value::List LocalGameCenterManager::rowsOf(std::string_view leaderboardID) {
    const platform::Value::List headerAlone{platform::Value::Map{{"rank", ""}, {"name", "Name"}, {"score", "Score"}}};
    const platform::Value stored = _leaderboardRecord.getProperty(leaderboardID, headerAlone);
    // Anything but a filled list falls back to the header, so callers can count on row 0;
    // storeScore's begin() + 1 depends on it.
    return stored.list() && !stored.list()->empty() ? *stored.list() : headerAlone;
}

void LocalGameCenterManager::storeScore(std::string_view leaderboardID, const std::string& name, int score) {
    platform::Value::List rows = rowsOf(leaderboardID);
    rows.emplace_back(platform::Value::Map{{"name", name}, {"score", score}});
    // The new row was appended last and the sort is stable, so on a tie the older score stays
    // ahead: 50, 40 and a new 40 become 50, the old 40, the new 40.
    std::stable_sort(rows.begin() + 1, rows.end(), [](const platform::Value& first, const platform::Value& second) {
        return platform::toInt32(first["score"].toNumber()) > platform::toInt32(second["score"].toNumber());
    });
    // Cuts from the end, where the lowest scores are: a 101st score makes 102 rows, and the last
    // one goes.
    rows.resize(std::min(rows.size(), 1 + MAX_SCORE_ROWS));
    _leaderboardRecord.setProperty(leaderboardID, std::move(rows));
}

bool LocalGameCenterManager::showAchievementsView() {
    const auto box = platform::create<SimpleBox>(nullptr, OptionalDesigner(), "Achievement", _achievementList);
    // The list serves the next box too, so it leaves before this one is disposed.
    box->onCloseFunc = [list = _achievementList] { list->removeFromParent(); };
    box->show();
    return true;
}

bool LocalGameCenterManager::showLeaderboardView(std::string_view /*leaderboardID*/) {
    const auto box = platform::create<LeaderboardListBox>(nullptr, OptionalDesigner(), "Leaderboards", _leaderboards);
    box->onCloseFunc = platform::guarded(this, [this, &closed = *box] {
        // Closing the box without a selection, or by other means than the right button, opens
        // nothing.
        if (const auto id = closed.selectedLeaderboardID(); id && closed.isRightButtonTriggered()) {
            showLeaderboard(*id);
        }
    });
    box->show();
    return true;
}

void LocalGameCenterManager::showLeaderboard(std::string_view leaderboardID) {
    constexpr double TOP_PADDING = 50;

    const auto list = platform::create<platform::List>();
    // The list is built anew for each showing, so unlike the achievement list it need not be
    // detached when its box closes.
    list->setDataProvider(platform::create<platform::ListCollection>(addRanking(rowsOf(leaderboardID))));
    list->setItemRendererFactory(defaultLeaderboardItemRendererFactory);
    list->setHeight(platform::currentStage().stageHeight());
    list->setPaddingTop(TOP_PADDING);
    platform::create<SimpleBox>(nullptr, OptionalDesigner(), "Leaderboard", list)->show();
}

std::shared_ptr<platform::ItemRenderer> LocalGameCenterManager::defaultAchievementItemRendererFactory() {
    auto renderer = platform::create<AchievementListItemRenderer>();
    renderer->addStyleName(ThemeSettings::SEPERATED_LINE_ITEM_RENDERER);
    renderer->setHorizontalAlign(platform::HorizontalAlign::Left);
    renderer->iconLoaderFactory = [] { return platform::create<platform::ImageLoader>(); };
    return renderer;
}

// Borrowed from the submission box, so that rows look the same in both places.
std::shared_ptr<platform::ItemRenderer> LocalGameCenterManager::defaultLeaderboardItemRendererFactory() {
    return ScoreSubmissionBox::defaultItemRendererFactory();
}

std::string LocalGameCenterManager::defaultLeaderboardLabelFunction(const platform::Value& item) {
    return ScoreSubmissionBox::defaultLeaderboardLabelFunction(item);
}

} // namespace morvik
