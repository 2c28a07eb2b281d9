#pragma once

#include "morvik/services/advertisement/IAdNetwork.h"
#include "platform/core/EventDispatcher.h"

namespace morvik {

/// Mutes the game while an ad is on the screen, and reports what happens as "change" events. Their data is the
/// name of an analytics event, or a record with "_eventName" and "errorMsg".
class BaseAdNetwork : public platform::EventDispatcher, public virtual IAdNetwork {
public:
    static constexpr std::string_view TRACK_EVENT_NOT_SUPPORT = "Ad Network Not Support";
    static constexpr std::string_view TRACK_EVENT_REQUEST_AD = "Ad Requested";
    static constexpr std::string_view TRACK_EVENT_SHOW_AD = "Ad Show Success";
    static constexpr std::string_view TRACK_EVENT_FAIL_LOAD_AD = "Ad Load Failure";
    static constexpr std::string_view TRACK_PARAM_AD_NETWORK_NAME_STRING = "Ad Network Name";
    static constexpr std::string_view TRACK_PARAM_AD_NETWORK_SDK_VER_STRING = "Ad Network SDK Version";

    explicit BaseAdNetwork(std::string name, std::string version = "unknown", bool isDebug = false);

    bool isSupported() const override { return _isSupported; }
    /// Whether the mediator allows ads.
    virtual bool isEnabled() const;
    bool isVisible() const override { return _isVisible; }
    const std::string& name() const override { return _name; }
    const std::string& version() const override { return _version; }

    void setup() override {}
    void closeAll() override {}

    platform::Value::Map getTrackInfo(std::string_view type, platform::Value::Map returnObject) override;

protected:
    virtual void onNotSupport();
    virtual void onLoadFailure(std::string_view errorMsg);
    virtual void onAdRequest();
    // However these two repeat or overlap, the player's mute setting is back when the last ad has closed.
    virtual void onAdShow();
    virtual void onAdClose();

    /// For a network whose plug-in cannot start.
    void markUnsupported() { _isSupported = false; }

private:
    void report(platform::Value data);

    bool _isSupported = true;
    bool _isVisible = false;
    std::string _name;
    std::string _version;
    bool _isDebug;
};

} // namespace morvik
