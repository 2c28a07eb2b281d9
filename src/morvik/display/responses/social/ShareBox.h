#pragma once

#include "morvik/display/responses/BaseResponseBox.h"
#include "morvik/display/responses/social/MentionBoxFactory.h"
#include "morvik/services/api/IAPIActionListener.h"
#include "morvik/services/api/facebook/ActionMessage.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Callback.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class TextInput;
} // namespace platform

namespace morvik {

class BaseOAuth;
class FacebookOAuth;
class TwitterOAuth;

/// What is shared. The parameters and the photo are read at the moment of the post, so they can be filled in late.
struct ShareContent {
    /// The Open Graph action to post; without one, a post to the social network goes to the feed or the photos.
    std::string action_type;
    std::shared_ptr<Params> params;
    std::string message;
    std::shared_ptr<const platform::Bitmap> photo;
    /// Of the photo's JPEG file.
    int quality = 80;
};

/// Lets the player edit a message, and then logs in and posts it. The post is made after the box has closed.
class ShareBox : public BaseResponseBox, public IAPIActionListener {
public:
    static constexpr std::string_view FACEBOOK = "Facebook";
    static constexpr std::string_view TWITTER = "Twitter";

    /// An empty title means "Share to " and the type. Content without parameters is an error.
    ShareBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
             std::string_view type, BaseOAuth* oauth, ShareContent content);

    /// Gives a box for the social network its Mention button. Call it before showing the box.
    ShareBox& setUp(MentionBoxFactory showMentionBoxFunc);

    void templateInitializeHandler() override;
    void dispose() override;

    void onAPIActionSucceeded(platform::Object& action) override;
    /// Nothing: the requests report their own errors.
    void onAPIActionFailed(platform::Object& /*action*/) override {}

    /// Runs when the service has accepted the post, though the box has closed by then.
    platform::Callback<void()> onShareSucceededFunc;

protected:
    void onCreated() override;
    void rightButtonTriggerHandler() override;

    const std::string& type() const { return _type; }
    const Params& params() const { return *_share.params; }
    void requireSupportedType() const;

private:
    /// Returns the names of the regions that the message takes.
    RegionNames layOutPhoto();
    void layOutMentionButton(const platform::Rectangle& messageArea);
    void updateMentionLabel();
    void showMentionBox();

    void post(const std::string& message);
    void postToTwitter(TwitterOAuth& login, const std::string& message);
    void postToFacebook(FacebookOAuth& login, const std::string& message);
    platform::Bytes photoAsJpeg() const;

    std::string _type;
    platform::Ref<BaseOAuth> _oauth;
    ShareContent _share;
    std::shared_ptr<platform::TextInput> _input;
    std::shared_ptr<platform::Button> _mentionButton;
    MentionBoxFactory _mentionBoxFactory;
    std::shared_ptr<FacebookMentionResponseBox> _mentionBox;
    std::optional<ActionMessage> _mentions; // taken from the mention box when that is disposed
    bool _isMentionBoxPending = false;
};

} // namespace morvik
