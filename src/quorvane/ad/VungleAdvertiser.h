#pragma once

#include "morvik/services/advertisement/BaseAdNetwork.h"
#include "quorvane/ad/AdPlugIn.h"

namespace quorvane {

/// Videos, through the video ad plug-in.
class VungleAdvertiser : public morvik::BaseAdNetwork {
public:
    static constexpr std::string_view PLUG_IN_ID = "com.mossdrift.ads.video";
    static constexpr std::string_view AD_TYPE_VIDEO = "VG_VIDEO";

    // The bits of an orientation hint.
    static constexpr int HINT_LANDSCAPE = 1;
    static constexpr int HINT_PORTRAIT = 2;
    static constexpr int HINT_ANDROID_AUTO_ROTATE = 0x100;
    static constexpr int HINT_ANDROID_MATCH_VIDEO = 0x200;

    VungleAdvertiser(std::string_view androidId, std::string_view iOSId, bool isSoundEnabled = true);

    bool isSupported() const override;
    void setup() override;

    /// A hint of -1 follows the screen.
    void displayAd(bool showCloseButton = true, int orientationHint = -1);

private:
    AdPlugIn _plugIn{PLUG_IN_ID};
    bool _isSoundEnabled;
};

} // namespace quorvane
