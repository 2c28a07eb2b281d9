#pragma once

#include "platform/core/Callback.h"

#include <string>
#include <string_view>

namespace morvik {

/// The alerts with one "OK" button by which logins and shares report that they did not work.
class ServiceAlerts {
public:
    ServiceAlerts() = delete;

    static void show(std::string_view message, std::string_view title, platform::Callback<void()> onOK = {});

    /// `feature` begins the sentence, as in "Logging in".
    static void showNotSetUp(std::string_view feature, platform::Callback<void()> onOK = {});
    static void showNoBrowser(platform::Callback<void()> onOK = {});

    /// Opens a page whose address is a setting. When that cannot work, one of the two alerts above says why.
    static bool openPage(const std::string& address, std::string_view feature);
};

} // namespace morvik
