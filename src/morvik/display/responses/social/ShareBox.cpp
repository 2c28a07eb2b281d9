/*
 * Puts an editable message into a response box and, on the right response, logs in and posts it to
 * Facebook or Twitter. The content arrives with the constructor, onCreated fills the field, and
 * templateInitializeHandler lays out the field, the photo and the Mention button. The right
 * response takes the message down and leaves it to post, which runs once the login has closed and
 * picks the request by the kind of login. The box is itself the listener of that request, so it
 * has to outlive its own closing, and so do the mentions, which dispose saves for the post.
 */
#include "morvik/display/responses/social/ShareBox.h"

#include "morvik/constants/Highlight.h"
#include "morvik/data/responses/ResponseData.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/responses/social/FacebookMentionResponseBox.h"
#include "morvik/display/responses/social/ThemeIcon.h"
#include "morvik/display/theme/ThemeSettings.h"
#include "morvik/services/api/facebook/FacebookGraphicAPI.h"
#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "morvik/services/api/facebook/FacebookPostParams.h"
#include "morvik/services/api/twitter/TwitterAPI.h"
#include "morvik/services/api/twitter/TwitterOAuth.h"
#include "morvik/services/api/twitter/TwitterParams.h"
#include "platform/host/Host.h"
#include "platform/host/ImageCodec.h"
#include "platform/kit/buttons/Button.h"
#include "platform/kit/edit/TextInput.h"
#include "platform/kit/media/ImageLoader.h"

#include <fmt/core.h>

namespace morvik {
namespace {

// Lets the photo show through the message field that lies over its lower part.
constexpr double MESSAGE_ALPHA = 0.75;
constexpr double MESSAGE_CLEAR_SIZE = 45;
constexpr double MESSAGE_CLEAR_ICON_SCALE = 0.5;
constexpr double MENTION_GAP = 10;
constexpr double MENTION_INSET = 5;
constexpr double MENTION_HEIGHT = 40;

} // namespace

ShareBox::ShareBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
                   std::string_view type, BaseOAuth* oauth, ShareContent content)
    : BaseResponseBox(prototype, designer), _type(type), _oauth(oauth), _share(std::move(content)),
      _input(platform::create<platform::TextInput>()) {
    // Refused this early because params() dereferences the pointer without a check of its own.
    if (!_share.params) {
        throw platform::Error("Need parameters for sharing.");
    }
    getTemplate().setTitle(title.empty() ? "Share to " + _type : title);
}

void ShareBox::onCreated() {
    BaseResponseBox::onCreated();
    getTemplate().setResponseArea({leftResponse("Later"), rightResponse("Share")});
    _input->setText(_share.message);
    _input->setPrompt(_share.message.empty() ? "Your Message Here" : _share.message);
    _input->setAlpha(MESSAGE_ALPHA);
    _input->editor().setMultiline(true);
}

// The factory is looked at when templateInitializeHandler lays out the box, so one that is set
// later adds no button.
ShareBox& ShareBox::setUp(MentionBoxFactory showMentionBoxFunc) {
    _mentionBoxFactory = std::move(showMentionBoxFunc);
    return *this;
}

void ShareBox::templateInitializeHandler() {
    BaseResponseBox::templateInitializeHandler();
    const bool hasMentions = _type == FACEBOOK && _mentionBoxFactory;

    const RegionNames regions = _share.photo ? layOutPhoto() : RegionNames(Highlight::CONTENT);
    // With a Mention button, 10 + 40 = 50 units stay free below the field, which the gap and the
    // button then fill exactly.
    addChildWithResize(_input, regions, Insets{.bottom = hasMentions ? MENTION_GAP + MENTION_HEIGHT : 0});
    // Read only after the field has been resized, because both buttons take their positions from
    // these bounds.
    const platform::Rectangle messageArea = _input->bounds();

    const auto clearButton =
        addChild(GUIUtil::createGUIButton(createThemeIcon("cross", MESSAGE_CLEAR_ICON_SCALE), "",
                                          ThemeSettings::TRANSPARENT_SKIN, {this, [this] { _input->setText(""); }}));
    clearButton->setSize(MESSAGE_CLEAR_SIZE, MESSAGE_CLEAR_SIZE);
    // Sets the button into the lower right corner of the field: if the area ends at (300, 200),
    // the button starts at (255, 155).
    clearButton->setPosition(messageArea.right() - MESSAGE_CLEAR_SIZE, messageArea.bottom() - MESSAGE_CLEAR_SIZE);

    if (hasMentions) {
        layOutMentionButton(messageArea);
    }
}

// Splits the content into seven rows, CONTENT_0 to CONTENT_6. The photo gets the whole height and
// the message the last three rows. The photo is added here, before the caller adds the field, so
// the field lies on top of it.
RegionNames ShareBox::layOutPhoto() {
    constexpr int ROWS = 7;
    designer().splitVertical(Highlight::CONTENT, ROWS, SHARED_SIZE, getTemplate().contentGap(), Highlight::CONTENT);
    const auto view = platform::create<platform::ImageLoader>();
    view->setSource(platform::Texture::fromBitmap(*_share.photo));
    addChildWithResize(view, {"CONTENT_0", "CONTENT_6"});
    return {"CONTENT_4", "CONTENT_6"};
}

void ShareBox::layOutMentionButton(const platform::Rectangle& messageArea) {
    _mentionButton = addChild(GUIUtil::createGUIButton(
        nullptr, "Mention Your Friends", *ResponseData::CONTENT_RESPONSE_STYLE, {this, &ShareBox::showMentionBox}));
    // An area that starts at x = 20 and is 300 wide gives a button at x = 25 that is 290 wide.
    _mentionButton->setPosition(messageArea.x + MENTION_INSET, messageArea.bottom() + MENTION_GAP);
    _mentionButton->setSize(messageArea.width - 2 * MENTION_INSET, MENTION_HEIGHT);
}

void ShareBox::updateMentionLabel() {
    // Runs when the mention box closes: 0 restores the invitation, 1 gives "Mention 1 Friend" and
    // 3 gives "Mention 3 Friends".
    const int count = _mentionBox->numMentions();
    _mentionButton->setLabel(count == 0 ? "Mention Your Friends"
                                        : fmt::format("Mention {} {}", count, count == 1 ? "Friend" : "Friends"));
}

// The factory runs on the first successful call, and later calls show the same box again, so the
// friends chosen before are still counted. Without a Facebook login the button does nothing.
void ShareBox::showMentionBox() {
    if (!dynamic_cast<FacebookOAuth*>(_oauth.get()) || _isMentionBoxPending) {
        return;
    }
    if (_mentionBox) {
        _mentionBox->show();
        return;
    }
    _mentionBox = _mentionBoxFactory();
    if (!_mentionBox) {
        throw platform::Error("Nothing returned from the mention box factory.");
    }
    _mentionBox->onCloseFunc = platform::guarded(this, &ShareBox::updateMentionLabel);
    // A box that the factory has not yet put on the stage is pending, and further presses are
    // ignored until it arrives there. Otherwise a second press would call show on a box that is
    // still on its way.
    _isMentionBoxPending = _mentionBox->stage() == nullptr;
    _mentionBox->addEventListener(platform::Event::ADDED_TO_STAGE, this, [this] { _isMentionBoxPending = false; });
}

void ShareBox::requireSupportedType() const {
    if (_type != FACEBOOK && _type != TWITTER) {
        throw platform::Error("Not supported social type.");
    }
}

// The type is checked before anything else, so an unsupported one throws before a login starts.
void ShareBox::rightButtonTriggerHandler() {
    requireSupportedType();
    const std::string message = _input->text().empty() ? _input->prompt() : _input->text();
    // The message is copied now, since the box will have closed when the post is made. The shared
    // pointer keeps the box alive until then. The callback is registered before start, so that
    // even a login that closes at once is noticed.
    _oauth->onceClosed([self = platform::shared(this), message] { self->post(message); });
    _oauth->start(false);
    BaseResponseBox::rightButtonTriggerHandler();
}

void ShareBox::post(const std::string& message) {
    // A login that closed without a token ends the share quietly, with no request and no call of
    // onShareSucceededFunc.
    if (!_oauth->token()) {
        return;
    }
    // The class of the login decides here, not the type string, because each request needs its own
    // kind of login.
    if (auto* twitter = dynamic_cast<TwitterOAuth*>(_oauth.get())) {
        postToTwitter(*twitter, message);
    } else if (auto* facebook = dynamic_cast<FacebookOAuth*>(_oauth.get())) {
        postToFacebook(*facebook, message);
    }
}

// Sends the message and the photo alone; the shared parameters play no part in a tweet.
void ShareBox::postToTwitter(TwitterOAuth& login, const std::string& message) {
    const Params status = TwitterParams::statuses_update(message);
    if (_share.photo) {
        TwitterAPI::statuses_updateWithMedia(login, status, photoAsJpeg(), platform::shared(this));
    } else {
        TwitterAPI::statuses_update(login, status, platform::shared(this));
    }
}

void ShareBox::postToFacebook(FacebookOAuth& login, const std::string& message) {
    constexpr std::string_view POST = FacebookGraphicAPI::POST;
    const APIActionListenerPtr listener = platform::shared(this);
    Params fields;
    // The fields are collected in a local object, so the message does not end up in the parameters
    // that the caller shares with this box.
    fields.merge(_share.params.get()).addParam("message", message);

    // The action type is tested first: content with both an action and a photo is posted as an
    // action, and its photo is not uploaded.
    if (!_share.action_type.empty()) {
        if (_mentionBox) {
            // After dispose, the saved mentions are the ones that count. This is a copy, so
            // setting the message leaves the saved ones as they were.
            ActionMessage mentions = _mentions.value_or(_mentionBox->getActionMessage(""));
            mentions.setMessage(message);
            mentions.writeObject(fields);
        }
        fields.addParam("fb:explicitly_shared", true);
        FacebookGraphicAPI::shareOpenGraph(login, false, POST, _share.action_type, fields, listener);
    } else if (_share.photo) {
        fields.merge(FacebookPostParams::photos(MIMEType::MULTIPART_FROM_DATA).values());
        FacebookGraphicAPI::photos(login, false, POST, fields, photoAsJpeg(), listener);
    } else {
        FacebookGraphicAPI::feed(login, false, POST, fields, listener);
    }
}

// Needs a photo, which both callers check first. The encoding happens at the post, so a box that
// is never shared costs none.
platform::Bytes ShareBox::photoAsJpeg() const {
    return platform::host().imageCodec().encodeJpeg(*_share.photo, _share.quality);
}

void ShareBox::onAPIActionSucceeded(platform::Object& /*action*/) {
    if (onShareSucceededFunc) {
        onShareSucceededFunc();
    }
}

void ShareBox::dispose() {
    BaseResponseBox::dispose();
    // The mentions must be read before their box is disposed, because the post comes later. Once
    // they are saved, a second dispose skips this block.
    if (_mentionBox && !_mentions) {
        _mentions = _mentionBox->getActionMessage("");
        _mentionBox->dispose();
    }
}

} // namespace morvik
