#pragma once

#include "morvik/services/advertisement/BaseAdNetwork.h"
#include "morvik/services/googleplay/GooglePlayService.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

/// Interstitials or banners, through the games-and-ads extension.
class AdmobAdvertiser : public morvik::BaseAdNetwork {
public:
    static constexpr std::string_view AD_TYPE_INTERSTITIAL = "AM_INTERSTITIAL";
    static constexpr std::string_view AD_TYPE_BANNER = "AM_BANNER";

    AdmobAdvertiser(const std::string& androidAdUnitID, const std::string& iOSAdUnitID,
                    std::vector<std::string> keywords = {}, bool useInterstitial = true, bool isDebugMode = false);

    bool isSupported() const override;
    void setup() override;
    void closeAll() override { hideBanner(); }

    /// `position` is a banner's.
    void showAd(unsigned position = 20);
    void hideBanner();

    /// None on a device that is neither of the two kinds.
    std::optional<std::string> adUnitID;

private:
    void adLoadedHandler();

    morvik::GooglePlayService _admob;
    bool _useInterstitial;
    std::vector<std::string> _keywords;
};

} // namespace quorvane
