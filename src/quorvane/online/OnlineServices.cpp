/*
 * Connects the game to its ad networks, social features, rating box, promotion list and game
 * center. Each function stands alone and hands identifiers from the service settings or the
 * constants to a manager or a theme. No state is kept here between calls.
 */
#include "quorvane/online/OnlineServices.h"

#include "morvik/data/values/Url.h"
#include "morvik/display/components/lists/facebook/FacebookFriendScoreView.h"
#include "morvik/display/managers/SocialManager.h"
#include "morvik/display/managers/promote/PromoteManager.h"
#include "morvik/display/responses/social/RatingBox.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/services/advertisement/AdNetworkManager.h"
#include "morvik/services/gamecenter/LocalGameCenterManager.h"
#include "morvik/services/gamecenter/facebook/FacebookGameService.h"
#include "morvik/util/device/DeviceUtils.h"
#include "quorvane/ad/AdmobAdvertiser.h"
#include "quorvane/ad/ChartBoostAdvertiser.h"
#include "quorvane/ad/VungleAdvertiser.h"
#include "quorvane/data/Constants.h"
#include "quorvane/data/ServiceSettings.h"

namespace quorvane {

void OnlineServices::startAds() {
    // Identifiers for both platforms are passed on, so the choice between Android and iOS is not
    // made here.
    const ServiceSettings& settings = ServiceSettings::current();
    const ServiceSettings::ChartBoost& chartBoost = settings.chartBoost;
    const std::vector<std::string> keywords{"game", "casual", "tap"};

    platform::create<morvik::AdNetworkManager>(
        settings.scripts.adMediation,
        morvik::AdNetworks{
            platform::create<AdmobAdvertiser>(settings.admob.androidUnitId, settings.admob.iosUnitId, keywords),
            platform::create<ChartBoostAdvertiser>(chartBoost.androidAppId, chartBoost.androidSignature,
                                                   chartBoost.iosAppId, chartBoost.iosSignature),
            platform::create<VungleAdvertiser>(settings.vungle.androidAppId, settings.vungle.iosAppId),
        },
        true);
}

void OnlineServices::styleSocialButtons(morvik::DefaultTheme& theme) {
    constexpr platform::Color SOCIAL_BLUE = 0x3B5998;

    // The sharing and login buttons get the same blue, so the two Facebook actions look alike.
    theme.addDisplayObjectSkinColor(*morvik::FacebookGameService::SHARE_BUTTON_STYLE_NAME, SOCIAL_BLUE);
    theme.addDisplayObjectSkinColor(*morvik::FacebookFriendScoreView::LOGIN_BUTTON_STYLE_NAME, SOCIAL_BLUE);
    theme.addDisplayObjectScale(*morvik::FacebookGameService::CHECK_STYLE_NAME, 0.5);
}

void OnlineServices::styleSocialLists() {
    // These names are static members, so setting them changes the style for the whole application
    // and not for a single list.
    morvik::FacebookGameService::MENTION_ITEM_RENDERER_STYLE_NAME = std::string(morvik::DefaultTheme::PRIMARY_SKIN);
    morvik::FacebookFriendScoreView::SCORE_ITEM_RENDERER_STYLE_NAME = std::string(morvik::DefaultTheme::INVERT_SKIN);
}

void OnlineServices::configureRating(std::shared_ptr<morvik::DefaultTemplate> boxTemplate) {
    // The device type is a set of bits, so it is masked rather than compared. Any device without
    // the Android bit is reported as iOS.
    const bool isAndroid = (morvik::DeviceUtils::deviceType() & morvik::DeviceUtils::DEVICE_ANDROID_LINUX) != 0;
    const auto statistics = platform::create<morvik::Url>(Constants::SCRIPT_RATING_STAT());
    // The parameters are added before the address is handed over, so the rating box receives it
    // with the device type and the game's key already in place.
    statistics->addParam(morvik::RatingBox::PARAM_DEVICE_TYPE,
                         isAndroid ? morvik::RatingBox::DEVICE_TYPE_ANDROID : morvik::RatingBox::DEVICE_TYPE_IOS);
    statistics->addParam(morvik::RatingBox::PARAM_APP_KEY, Constants::GAME_ID);

    // The same game ID serves as the key in the statistics and as the portal's application ID, so
    // the two must stay in step. The template is moved and can't be used here afterwards.
    morvik::SocialManager::CURRENT_MANAGER().setRatingBox({
        .ratingTemplate = std::move(boxTemplate),
        .portalAppID = std::string(Constants::GAME_ID),
        .ratingStatURL = statistics,
        .portalURL = Constants::SCRIPT_CUSTOM_RATING(),
    });
}

void OnlineServices::startPromotion(std::shared_ptr<platform::List> list) {
    constexpr int BUTTONS = 3;

    // Ownership of this pointer to the list passes to the manager, along with the number of
    // buttons.
    platform::create<morvik::PromoteManager>(Constants::SCRIPT_PROMOTE(), ServiceSettings::current().promotion.logoHost,
                                             Constants::GAME_ID, std::move(list), BUTTONS);
}

void OnlineServices::startGameCenter() {
    const auto gameCenter = platform::create<morvik::LocalGameCenterManager>();
    // Set-up runs at once only for a player with a sign-in on record. For anyone else the manager
    // is created but its set-up is not started here.
    if (gameCenter->hasSignInRecord()) {
        gameCenter->setUpGameCenter();
    }
}

} // namespace quorvane
