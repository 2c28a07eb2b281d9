#pragma once

#include "morvik/services/tracking/ITrackInfo.h"
#include "platform/core/Global.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvik {

/// What the application asks about the device and about itself. An object of it serves as an `ITrackInfo`.
class DeviceUtils : public ITrackInfo {
public:
    static constexpr std::uint32_t DEVICE_UNKNOWN = 0;
    static constexpr std::uint32_t DEVICE_IPHONE = 1;
    static constexpr std::uint32_t DEVICE_IPAD = 2;
    static constexpr std::uint32_t DEVICE_ANDROID_LINUX = 4;
    static constexpr std::uint32_t DEVICE_WINDOWS = 8;
    static constexpr std::uint32_t DEVICE_MAC_OS = 16;
    static constexpr std::uint32_t DEVICE_LINUX = 32;

    static constexpr std::uint32_t DEVICE_DESKTOP = DEVICE_WINDOWS | DEVICE_MAC_OS | DEVICE_LINUX;
    static constexpr std::uint32_t DEVICE_IOS = DEVICE_IPHONE | DEVICE_IPAD;
    static constexpr std::uint32_t DEVICE_PORTABLE = DEVICE_IOS | DEVICE_ANDROID_LINUX;

    /// A text that sets a bit when it occurs in the name of the operating system or its manufacturer.
    struct DeviceKey {
        std::string_view text;
        std::uint32_t bit;
    };
    static constexpr std::array<DeviceKey, 6> DEVICE_LIST{{
        {"iphone", DEVICE_IPHONE},
        {"ipad", DEVICE_IPAD},
        {"android linux", DEVICE_ANDROID_LINUX},
        {"windows", DEVICE_WINDOWS},
        {"mac os", DEVICE_MAC_OS},
        {"linux", DEVICE_LINUX},
    }};

    static constexpr std::string_view TRACK_PARAM_DEVICE_TYPE_STRING = "Device Type";
    static constexpr std::string_view TRACK_PARAM_DEVICE_LANG_STRING = "Device Lang";
    static constexpr std::string_view TRACK_PARAM_DEVICE_PLAYER_VERSION_STRING = "Device Player Version";
    static constexpr std::string_view TRACK_PARAM_DEVICE_RESOLUTION_STRING = "Device Resolution";
    static constexpr std::string_view TRACK_PARAM_DEVICE_GPU_CONDITION_STRING = "Device GPU Condition";
    static constexpr std::string_view TRACK_PARAM_DEVICE_APP_VERSION_STRING = "Device App Version";

    /// Set by the world when it asks for an aspect ratio.
    static inline platform::Global<bool> isLandScape;

    /// Made on first use and kept across runs. One that cannot be read any more is replaced.
    static std::string deviceUID();
    /// Several bits may be set: a tablet that also calls itself a phone has both.
    static std::uint32_t deviceType();
    static std::string language();
    static std::string playerVersion();

    // Empty when the application's descriptor does not say.
    static std::string appID();
    static std::string appVersion();
    static bool isDebug();

    /// Such as "720 x 1280 [320dpi]".
    static std::string resolution();
    /// The driver and the content scale; empty before there is a display engine.
    static std::string gpuCondition();
    static bool hasPhysicalKeyboard();
    /// The address of the web page that hosts the application, where one does.
    static std::optional<std::string> browserURL();

    /// Adds the six parameters that describe the device, which are the same for every type of event.
    static platform::Value::Map withTrackInfo(platform::Value::Map returnObject);
    platform::Value::Map getTrackInfo(std::string_view type, platform::Value::Map returnObject) override;
};

} // namespace morvik
