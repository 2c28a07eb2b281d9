#pragma once

#include "morvik/data/renderers/facebook/FacebookUserData.h"

#include <cstdint>

namespace morvik {

/// A user with a score for this game. `data` describes the score, and the user under "user".
class FacebookUserScoreData : public FacebookUserData {
public:
    static constexpr std::int32_t NO_SCORE = -1;

    FacebookUserScoreData(int index, platform::TexturePtr defaultTexture, const platform::Value& data, bool isInstalled,
                          AccessoryFactory accessoryFactory = {}, IListItemDataListener* listener = nullptr);

    /// The "score" of a description, without its fraction and wrapped to 32 bits.
    /// What is no finite number is `NO_SCORE`.
    static std::int32_t scoreOf(const platform::Value& data);

    bool hasScore() const { return score >= 0; }

    std::int32_t score;
    std::string appName;
    std::string appid;
    std::string type;
};

} // namespace morvik
