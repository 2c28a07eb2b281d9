#pragma once

#include "morvik/data/renderers/DescriptiveListItemData.h"

namespace morvik {

/// An achievement, whose description tells the progress while it is locked.
class AchievementListItemData : public DescriptiveListItemData {
public:
    AchievementListItemData(std::string_view achievementID, platform::TexturePtr texture, std::string_view label,
                            std::string_view description);

    const std::string& achievementID() const { return _achievementID; }

    /// The steps reached. They are capped by the maximum of that moment, so set the maximum first.
    int addSteps() const { return _addSteps; }
    void setAddSteps(int steps);
    int maxSteps() const { return _maxSteps; }
    void setMaxSteps(int steps) { _maxSteps = steps; }
    /// Negative steps stand for an achievement that was unlocked at once.
    bool isUnlocked() const { return _addSteps < 0 || _addSteps >= _maxSteps; }

    std::string description() const override;

private:
    std::string _achievementID;
    int _addSteps = 0;
    int _maxSteps = 1;
};

} // namespace morvik
