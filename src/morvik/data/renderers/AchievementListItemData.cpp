#include "morvik/data/renderers/AchievementListItemData.h"

#include <algorithm>

namespace morvik {

AchievementListItemData::AchievementListItemData(std::string_view achievementID, platform::TexturePtr texture,
                                                 std::string_view label, std::string_view description)
    : DescriptiveListItemData(std::move(texture), label, description), _achievementID(achievementID) {}

void AchievementListItemData::setAddSteps(int steps) {
    if (steps != _addSteps) {
        _addSteps = std::min(steps, _maxSteps);
    }
}

std::string AchievementListItemData::description() const {
    if (isUnlocked()) {
        return DescriptiveListItemData::description();
    }
    const int percentage = platform::toInt32(static_cast<double>(_addSteps) / _maxSteps * 100);
    return DescriptiveListItemData::description() + " [Completed " + std::to_string(percentage) + "%]";
}

} // namespace morvik
