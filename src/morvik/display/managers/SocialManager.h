#pragma once

#include "morvik/display/responses/social/MentionBoxFactory.h"
#include "morvik/display/theme/templates/DefaultTemplate.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Callback.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class WebLoader;
}

namespace morvik {

class FacebookOAuth;
class Params;
class ShareBox;
class TwitterOAuth;
class Url;

struct ShareSettings {
    /// Shares through the browser even where a login would work.
    bool useWebShare = false;
    /// Without one, the dialog prototype.
    DefaultTemplatePtr shareTemplate;
    OptionalDesigner shareDesigner;
    std::shared_ptr<TwitterOAuth> twitterOAuth;
    std::shared_ptr<FacebookOAuth> facebookOAuth;
    platform::Callback<void()> onShareSucceededFunc;
    MentionBoxFactory showMensionBoxFunc;
};

struct RatingSettings {
    /// Without one, the dialog prototype.
    DefaultTemplatePtr ratingTemplate;
    /// Names the game to the rating script.
    std::string portalAppID;
    /// Asked once, at once.
    std::shared_ptr<Url> ratingStatURL;
    /// The rating script.
    std::string portalURL;
    std::string ituneURL;
    std::string googleplayURL;
    platform::Callback<void()> onSubmitRatingFunc;
};

/// The one place through which a game shares and asks for a rating. For every share it chooses between the
/// browser and the box that posts with a login.
class SocialManager : public virtual platform::Object {
public:
    /// Usable as a button's handler.
    using ShareHandler = platform::Callback<void()>;
    using Photo = std::shared_ptr<const platform::Bitmap>;

    static constexpr std::string_view SHARING_MAIN_SCREEN = "Share Main Screen";
    static constexpr std::string_view SHARING_HIGH_SCORE = "Share Hight Score";
    static constexpr std::string_view SHARING_COMPLETE_STAGE = "Share Complete Stage";

    /// Made on first use.
    static SocialManager& CURRENT_MANAGER();

    /// A second one is an error.
    SocialManager();

    void setShareBox(ShareSettings settings);
    void setRatingBox(RatingSettings settings);

    // A handler keeps `params` itself, so what is written into them later is shared too.
    void addShareTwitterHandler(std::string_view type, std::shared_ptr<Params> params, std::string_view message = {},
                                Photo photo = {});
    void addShareFacebookHandler(std::string_view type, std::string_view actionType, std::shared_ptr<Params> params,
                                 std::string_view message = {}, Photo photo = {});
    // None, with a warning, for a type that has no handler.
    ShareHandler getShareTwitterHandler(std::string_view type) const;
    ShareHandler getShareFacebookHandler(std::string_view type) const;

    bool useTwitterWebShare() const;
    bool useFacebookWebShare() const;

    /// `shareType` is "Twitter" or "Facebook". For a web share, `params` is the whole address.
    std::shared_ptr<ShareBox> shareBoxFactory(std::string_view shareType, std::string_view actionType,
                                              std::shared_ptr<Params> params, std::string_view message = {},
                                              Photo photo = {}, bool autoShow = true) const;

    /// Counts a visit and, when one is due, opens the rating box as soon as the statistics are in.
    void remindRateUs(int minVisitCount = 2, int frequency = 3, double lastShowWithinDays = 1.0 / 24);
    /// Opens a new rating box.
    void rateHandler();
    void popUpRateUsHandler() { rateHandler(); }

protected:
    void onCreated() override;

private:
    using ShareHandlers = std::map<std::string, ShareHandler, std::less<>>;

    static ShareHandler findHandler(const ShareHandlers& handlers, std::string_view type);
    void loadStatistics(const Url& address);
    void endStatisticsLoad();

    ShareSettings _share;
    ShareHandlers _twitterHandlers;
    ShareHandlers _facebookHandlers;

    RatingSettings _rating;
    std::shared_ptr<platform::WebLoader> _statisticsLoader; // while they load
    std::string _statistics;
    bool _isPromptPending = false;
};

} // namespace morvik
