/*
 * Splits a score entry in two: the part under "user" builds the base row, and the rest gives the
 * score, its type and its application.
 */
#include "morvik/data/renderers/facebook/FacebookUserScoreData.h"

#include "platform/core/Number.h"
#include "platform/core/Text.h"

namespace morvik {

FacebookUserScoreData::FacebookUserScoreData(int index, platform::TexturePtr defaultTexture,
                                             const platform::Value& data, bool isInstalled,
                                             AccessoryFactory accessoryFactory, IListItemDataListener* listener)
    : FacebookUserData(index, std::move(defaultTexture), data["user"], isInstalled, std::move(accessoryFactory),
                       listener),
      score(scoreOf(data)), appName(replyText(data["application"]["name"])),
      appid(replyText(data["application"]["id"])), type(replyText(data["type"])) {}

std::int32_t FacebookUserScoreData::scoreOf(const platform::Value& data) {
    const platform::Value& score = data["score"];
    // Blank text is refused before it is converted, so it gives `NO_SCORE` and not whatever number
    // it would convert to. The text "12.7" gives 12, and 4294967301, which is 2^32 + 5, gives 5.
    const bool isNumeric = score.isNumber() || (score.isText() && !platform::trim(*score.text()).empty());
    return isNumeric && std::isfinite(score.toNumber()) ? platform::toInt32(score.toNumber()) : NO_SCORE;
}

} // namespace morvik
