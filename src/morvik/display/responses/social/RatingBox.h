#pragma once

#include "morvik/display/responses/BaseResponseBox.h"
#include "morvik/display/responses/social/RatingRecords.h"
#include "platform/core/Callback.h"

#include <memory>
#include <string>

namespace platform {
class LayoutGroup;
class TextInput;
class TextRenderer;
} // namespace platform

namespace morvik {

class ScaleBar;

/// An empty text keeps the default.
struct RatingTexts {
    std::string title;
    std::string commentPrompt;
    std::string rightButtonLabel;
    std::string leftButtonLabel;
};

/// The game's pages in the stores; empty where it has none.
struct StoreURLs {
    std::string appleURL;
    std::string androidURL;
    std::string pcURL;
    std::string macURL;
    std::string linuxURL;
};

/// Asks for stars and, with few of them, for a suggestion. The statistics choose its view: the standard one, one
/// that shows the game's reviews, or a simple one that first offers the store.
class RatingBox : public BaseResponseBox {
public:
    static constexpr std::string_view RECORD_NAME = RatingRecords::RECORD_NAME;
    static constexpr double THRESHOLD_RATIO = RatingRecords::THRESHOLD_RATIO;

    // The query of the statistics, and their reply.
    static constexpr std::string_view PARAM_DEVICE_TYPE = "type";
    static constexpr std::string_view PARAM_APP_KEY = "key";
    static constexpr std::string_view PARAM_SCORE = "score";
    static constexpr std::string_view PARAM_POP_UP_TYPE = "popUpType";
    static constexpr std::string_view PARAM_MESSAGE = "message";
    static constexpr std::string_view PARAM_REVIEW_NUM = "reviewNum";
    static constexpr std::string_view DEVICE_TYPE_ANDROID = "android";
    static constexpr std::string_view DEVICE_TYPE_IOS = "ios";
    static constexpr std::string_view POPUP_TYPE_ORIGINAL = "Original";
    static constexpr std::string_view POPUP_TYPE_REVIEWSTAT = "ReviewStat";
    static constexpr std::string_view POPUP_TYPE_SIMPLEVIEW = "Simple";

    /// Counts a visit, and tells whether the box should show itself on this one.
    static bool isAutoShowEnabled(int minVisitCount = 2, int frequency = 3, double lastShowWithinDays = 0.5);
    static bool isLastRatingUnderThreshold();
    static bool hasLastShowRatingDateWithin(double days);

    /// `name` names the game to the rating script.
    RatingBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view name,
              RatingTexts texts = {});

    /// The statistics, as a map or as its JSON text. What cannot be read counts as none.
    void setRatingData(const platform::Value& data);
    bool isReviewStat() const { return hasPopUpType(POPUP_TYPE_REVIEWSTAT); }
    bool isSimpleView() const { return hasPopUpType(POPUP_TYPE_SIMPLEVIEW); }
    bool isOriginalView() const { return !isReviewStat() && !isSimpleView(); }

    /// 0 to 5 stars.
    double rating() const;
    double ratio() const;

    /// The simple view first runs the close callback, and stays hidden if that offered the store.
    BaseResponseBox* show(bool isModal = true,
                          const platform::DisplayObjectFactory& customOverlayFactory = {}) override;

    /// Meant for the close callback. It leads to the device's store where the view and the stars allow that, and
    /// else sends the rating that the player submitted to the script. True for the store.
    bool submitToURL(const std::string& defaultURL, const StoreURLs& stores = {});

    void templateInitializeHandler() override;
    void dispose() override;

    platform::Callback<void()> onSubmitRatingFunc;

protected:
    void onCreated() override;
    void draw() override;

private:
    bool hasPopUpType(std::string_view type) const { return _ratingData[PARAM_POP_UP_TYPE] == platform::Value(type); }
    void refreshView();
    std::string storeURL(const StoreURLs& stores) const;
    void leadToStore(const std::string& address) const;
    void sendRating(const std::string& scriptURL) const;

    std::string _name;
    RatingTexts _texts;
    platform::Value _ratingData;
    std::shared_ptr<platform::LayoutGroup> _ratingGroup;
    std::shared_ptr<ScaleBar> _stars;
    std::shared_ptr<platform::TextInput> _comment;
    std::shared_ptr<platform::LayoutGroup> _statisticsGroup;
    std::shared_ptr<platform::TextRenderer> _statisticsMessage;
    std::shared_ptr<ScaleBar> _statisticsStars;
    bool _isAboutToShow = false;
    bool _hasLedToStore = false;
};

} // namespace morvik
