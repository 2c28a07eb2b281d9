#pragma once

#include <optional>
#include <string>

namespace platform {

struct AppDescriptor {
    std::string id;
    std::string name;
    std::string versionNumber;
};

/// What does not change during a run. For the screen, see `ScreenMetrics`.
struct DeviceFacts {
    std::string operatingSystem;
    std::string manufacturer;
    /// Such as "en".
    std::string language;
    std::string runtimeVersion;
    bool isDebugBuild = false;
    bool hasPhysicalKeyboard = false;
    /// The address of the web page that hosts the application, where one does.
    std::optional<std::string> pageAddress;
    AppDescriptor application;
};

} // namespace platform
