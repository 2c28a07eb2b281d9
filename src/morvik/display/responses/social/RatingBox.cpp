#include "morvik/display/responses/social/RatingBox.h"

#include "morvik/constants/Highlight.h"
#include "morvik/data/values/Params.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/core/bars/ScaleBar.h"
#include "morvik/services/api/ServiceAlerts.h"
#include "morvik/util/device/DeviceUtils.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/ScopedValue.h"
#include "platform/host/Browser.h"
#include "platform/host/Host.h"
#include "platform/kit/buttons/Button.h"
#include "platform/kit/edit/TextInput.h"
#include "platform/kit/layout/LayoutGroup.h"
#include "platform/kit/layout/LinearLayout.h"
#include "platform/kit/text/TextRenderer.h"
#include "platform/web/WebLoader.h"

#include <fmt/core.h>

#include <algorithm>

namespace morvik {
namespace {

constexpr double STAR_BAR_HEIGHT = 100;
constexpr double INITIAL_STARS = 2.5;

std::shared_ptr<platform::LayoutGroup> createCentredColumn() {
    const auto column = platform::create<platform::VerticalLayout>();
    column->setHorizontalAlign(platform::HorizontalAlign::Center);
    column->setVerticalAlign(platform::VerticalAlign::Middle);
    auto group = platform::create<platform::LayoutGroup>();
    group->setLayout(column);
    return group;
}

std::shared_ptr<ScaleBar> createQuarterStarBar() {
    constexpr int QUARTERS = 20;
    return ScaleBar::create5StarsBar({.height = STAR_BAR_HEIGHT,
                                      .value = INITIAL_STARS,
                                      .proportions = std::vector<double>(QUARTERS, 1.0 / QUARTERS),
                                      .measurementUnit = 0.25});
}

platform::Value readStatistics(const platform::Value& data) {
    if (data.map() || !data.toBool()) {
        return data;
    }
    if (platform::Value parsed = data.isText() ? platform::tryParseJson(*data.text()) : nullptr; parsed.map()) {
        return parsed;
    }
    platform::logLine("[WARNING] Unknown Rating Data");
    return {};
}

} // namespace

bool RatingBox::isAutoShowEnabled(int minVisitCount, int frequency, double lastShowWithinDays) {
    return RatingRecords().countVisit(minVisitCount, frequency, lastShowWithinDays);
}

bool RatingBox::isLastRatingUnderThreshold() {
    return RatingRecords().isLastRatingUnderThreshold();
}

bool RatingBox::hasLastShowRatingDateWithin(double days) {
    return RatingRecords().hasLastShowRatingDateWithin(days);
}

RatingBox::RatingBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view name,
                     RatingTexts texts)
    : BaseResponseBox(prototype, designer), _name(name), _texts(std::move(texts)), _ratingGroup(createCentredColumn()),
      _stars(ScaleBar::create5StarsBar({.height = STAR_BAR_HEIGHT, .value = INITIAL_STARS})),
      _comment(platform::create<platform::TextInput>()), _statisticsGroup(createCentredColumn()),
      _statisticsMessage(GUIUtil::createGUIRenderer("", "TITLE_TEXT_FORMAT_CENTER")),
      _statisticsStars(createQuarterStarBar()) {}

void RatingBox::onCreated() {
    BaseResponseBox::onCreated();
    getTemplate().setTitle(textOr(_texts.title, "Rate Us Now!"));
    getTemplate().setResponseArea({leftResponse(textOr(_texts.leftButtonLabel, "Later")),
                                   rightResponse(textOr(_texts.rightButtonLabel, "Submit"))});

    _stars->setHasInteraction(true);
    _stars->addEventListener(platform::Event::CHANGE, this, &RatingBox::refreshView);
    _comment->setPrompt(textOr(_texts.commentPrompt, "Any Suggestion? :)\n"));
    _ratingGroup->addChild(_stars);

    _statisticsMessage->setWordWrap(true);
    _statisticsGroup->addChild(_statisticsMessage);
    _statisticsGroup->addChild(_statisticsStars);
    _statisticsGroup->setVisible(false);
}

void RatingBox::setRatingData(const platform::Value& data) {
    _ratingData = readStatistics(data);
    if (const std::string* message = _ratingData[PARAM_MESSAGE].text()) {
        _statisticsMessage->setText(*message);
    }
    if (const double score = _ratingData[PARAM_SCORE].toNumber(); std::isfinite(score)) {
        _statisticsStars->setValue(score);
    }
    invalidate();
}

double RatingBox::rating() const {
    return _stars->value();
}

double RatingBox::ratio() const {
    return _stars->ratio();
}

void RatingBox::templateInitializeHandler() {
    constexpr double SIDE_MARGIN = 0.075;
    constexpr double STATISTICS_STARS_SHARE = 2.0 / 3;
    constexpr double MIN_COMMENT_HEIGHT = 40;
    constexpr double MAX_COMMENT_HEIGHT = 80;
    BaseResponseBox::templateInitializeHandler();

    const Insets margins = designer().getResizeWithRatio(Highlight::CONTENT, SIDE_MARGIN, 1 - SIDE_MARGIN);
    addChildWithResize(_ratingGroup, Highlight::CONTENT, margins);
    addChildWithResize(_statisticsGroup, Highlight::CONTENT, margins);

    const double groupWidth = _ratingGroup->explicitWidth();
    _stars->setWidth(groupWidth);
    _comment->setWidth(groupWidth);
    _comment->setHeight(
        std::clamp(_ratingGroup->explicitHeight() - STAR_BAR_HEIGHT, MIN_COMMENT_HEIGHT, MAX_COMMENT_HEIGHT));
    _statisticsMessage->setWidth(groupWidth);
    _statisticsStars->setWidth(groupWidth * STATISTICS_STARS_SHARE);
}

void RatingBox::draw() {
    BaseResponseBox::draw();
    refreshView();
}

void RatingBox::refreshView() {
    _statisticsGroup->setVisible(isReviewStat());
    _ratingGroup->setVisible(!isReviewStat());
    if (platform::Button* right = getTemplate().respRight()) {
        right->setLabel(isReviewStat() ? "Rate Us" : textOr(_texts.rightButtonLabel, "Submit"));
    }
    if (ratio() >= THRESHOLD_RATIO) {
        _comment->removeFromParent();
    } else if (!_comment->parent()) {
        _ratingGroup->addChild(_comment);
    }
}

BaseResponseBox* RatingBox::show(bool isModal, const platform::DisplayObjectFactory& customOverlayFactory) {
    RatingRecords().markShown();
    if (isSimpleView() && onCloseFunc) {
        const platform::ScopedValue aboutToShow(_isAboutToShow, true);
        _hasLedToStore = false;
        onCloseFunc();
        if (_hasLedToStore) {
            return nullptr;
        }
    }
    return BaseResponseBox::show(isModal, customOverlayFactory);
}

bool RatingBox::submitToURL(const std::string& defaultURL, const StoreURLs& stores) {
    const std::string store = storeURL(stores);
    // Before the box shows, the player has rated nothing: there is at most a store to offer.
    if (_isAboutToShow ? store.empty() : !isRightButtonTriggered()) {
        return false;
    }
    _hasLedToStore = !store.empty();
    if (_hasLedToStore) {
        leadToStore(store);
    } else {
        sendRating(defaultURL);
    }
    if (onSubmitRatingFunc) {
        onSubmitRatingFunc();
    }
    return _hasLedToStore;
}

/// Empty when the rating is not to go to a store.
std::string RatingBox::storeURL(const StoreURLs& stores) const {
    if (isOriginalView() || (isSimpleView() && ratio() < THRESHOLD_RATIO)) {
        return "";
    }
    const std::pair<std::uint32_t, const std::string&> byDevice[] = {
        {DeviceUtils::DEVICE_IOS, stores.appleURL},   {DeviceUtils::DEVICE_ANDROID_LINUX, stores.androidURL},
        {DeviceUtils::DEVICE_WINDOWS, stores.pcURL},  {DeviceUtils::DEVICE_MAC_OS, stores.macURL},
        {DeviceUtils::DEVICE_LINUX, stores.linuxURL},
    };
    for (const auto& [devices, address] : byDevice) {
        if ((DeviceUtils::deviceType() & devices) != 0) {
            return address;
        }
    }
    return "";
}

void RatingBox::leadToStore(const std::string& address) const {
    // A player whom no store page reached has rated nothing, and may be asked again.
    const auto openStore = [address, given = ratio()] {
        if (platform::host().browser().open(address)) {
            RatingRecords().markCompleted(given);
        } else {
            ServiceAlerts::showNoBrowser();
        }
    };
    if (isReviewStat()) {
        openStore();
    } else {
        GUIUtil::createAlert("Rate us on app store now!", "Please Help!", {{"Later"}, {"Sure!", openStore}});
    }
}

void RatingBox::sendRating(const std::string& scriptURL) const {
    RatingRecords().markCompleted(ratio());
    const std::string device = fmt::format("{} ({})", DeviceUtils::deviceType(), DeviceUtils::resolution());
    std::string address = fmt::format("{}?name={}&deviceType={}&rating={}", scriptURL, _name, Params::encode(device),
                                      platform::numberToText(rating()));
    if (!_comment->text().empty()) {
        address += "&comment=" + Params::encode(_comment->text());
    }
    platform::create<platform::WebLoader>()->load({.url = address});
}

void RatingBox::dispose() {
    BaseResponseBox::dispose();
    _comment->dispose();
    onSubmitRatingFunc = nullptr;
}

} // namespace morvik
