#pragma once

#include "morvik/data/renderers/facebook/FacebookUserScoreData.h"
#include "morvik/display/responses/social/MentionBoxFactory.h"
#include "morvik/display/theme/templates/DefaultTemplate.h"
#include "morvik/services/api/IAPIActionListener.h"
#include "platform/core/Callback.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Global.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class List;
}

namespace morvik {

class FacebookGraphicAPI;
class FacebookOAuth;
struct SubmissionsUnderWay;

struct FacebookGameServiceOptions {
    /// The list to fill. Without one the service only reads and submits the player's score.
    platform::List* list = nullptr;
    /// For rows without a photo.
    platform::TexturePtr defaultTexture;
    platform::Callback<void()> onAPICompletedFunc;
    platform::Callback<void()> onAPIFailureFunc;
    /// Told when a row's picture arrives; without one the service redraws the list itself.
    IListItemDataListener* listUpdateListener = nullptr;
};

/// Reads and submits scores at the social network, and turns friends into list rows. A service is cheap: make
/// one, ask, and drop it; its requests and its rows keep it alive. It runs one request of each kind at a time
/// and ignores further ones meanwhile.
class FacebookGameService : public platform::EventDispatcher, public IAPIActionListener, public IListItemDataListener {
public:
    /// When a submitted score takes the place of the stored one.
    enum class SubmitType { Max, Min, Replace };

    static constexpr SubmitType TYPE_MAX = SubmitType::Max;
    static constexpr SubmitType TYPE_MIN = SubmitType::Min;
    static constexpr SubmitType TYPE_REPLACE = SubmitType::Replace;

    /// The "Share" button of a row without a score was triggered; the data is the list's selected item.
    static constexpr std::string_view INVITE_FRIENDS = "INVITE_FRIENDS";
    static inline const std::vector<std::string> FACEBOOK_SCOPE{"publish_actions", "user_games_activity",
                                                                "user_friends"};

    static inline platform::Global<std::string> MENTION_ITEM_RENDERER_STYLE_NAME{"MENTION_ITEM_RENDERER_STYLE_NAME"};
    static inline platform::Global<std::string> CHECK_STYLE_NAME{"CHECK_STYLE_NAME"};
    static inline platform::Global<std::string> SCORE_BUTTON_STYLE_NAME{"morvik-transparent-skin"};
    static inline platform::Global<std::string> SHARE_BUTTON_STYLE_NAME{"SHARE_BUTTON_STYLE_NAME"};

    /// A placeholder row. The default score reads back as none.
    static std::shared_ptr<FacebookUserScoreData>
    getDummyUserData(std::string_view userName = {}, std::uint32_t score = std::numeric_limits<std::uint32_t>::max(),
                     IListItemData::AccessoryFactory accessoryFactory = {});

    /// A factory for the share box's Mention button. Each box that it makes shows itself once its friends are in.
    static MentionBoxFactory createMentionResponseBoxFunc(DefaultTemplatePtr prototype, OptionalDesigner designer,
                                                          std::shared_ptr<FacebookOAuth> oauth,
                                                          std::shared_ptr<platform::List> list,
                                                          std::uint32_t limit = 500);

    /// An empty list gets the row "Loading...".
    explicit FacebookGameService(FacebookOAuth& oauth, FacebookGameServiceOptions options = {});

    /// The player's score as last read; -1 while it is unknown.
    std::int32_t score() const { return _score; }

    void requestFriendScores(bool isSilence, std::uint32_t limit = 50, bool withProfilePicture = true);
    void requestTaggableFriends(bool isSilence, std::uint32_t limit = 500);
    void requestPlayerScore(bool isSilence);
    /// `TYPE_MAX` reads the stored score first, and posts unless that is higher or unknown. `TYPE_MIN` is an error.
    void sumbitScore(bool isSilence, SubmitType type, std::uint32_t score);
    /// The service takes no submission after this.
    void deleteScore(bool isSilence);
    /// Follows a request that the caller has made with this service as its listener.
    void share(FacebookGraphicAPI& action);

    void onAPIActionSucceeded(platform::Object& action) override;
    void onAPIActionFailed(platform::Object& action) override;
    void onListItemDataUpdated(IListItemData& item) override;

private:
    /// Taken until its request's reply is handled, and so for good when that request is dropped.
    using Slot = std::optional<platform::Ref<FacebookGraphicAPI>>;

    Slot& slotOf(const platform::Object& action);
    /// False when the reply is not what its kind of request expects.
    bool readReply(const Slot& slot, const platform::Value& reply);
    bool readPlayerScore(const platform::Value& reply);
    void showFriendScores(const platform::Value::List& elements);
    void showTaggableFriends(const platform::Value::List& elements);
    void showRows(platform::Value::List rows);
    IListItemData::AccessoryFactory scoreAccessoryFactory();
    platform::DisplayObjectPtr createScoreAccessory(const FacebookUserScoreData& row);

    void submitIfHighest(bool isSilence, std::uint32_t score);
    void postScore(bool isSilence, std::uint32_t score);

    platform::Ref<FacebookOAuth> _oauth;
    platform::Ref<platform::List> _list;
    platform::Ref<IListItemDataListener> _listUpdateListener;
    platform::TexturePtr _defaultTexture;
    platform::Callback<void()> _onCompleted;
    platform::Callback<void()> _onFailure;

    Slot _taggableFriends;
    Slot _friendScores;
    Slot _playerScore;
    Slot _submission;
    Slot _share;

    std::shared_ptr<SubmissionsUnderWay> _underWay; // held during a `TYPE_MAX` submission
    std::uint32_t _taggableLimit = 0;
    std::int32_t _score = FacebookUserScoreData::NO_SCORE;
    bool _withProfilePicture = true;
};

} // namespace morvik
