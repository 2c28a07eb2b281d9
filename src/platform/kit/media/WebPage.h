#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

#include <optional>
#include <string>

namespace platform {

/// A browser that the system lays over the stage. It dispatches the events that `WebView` names.
class WebPage : public EventDispatcher {
public:
    virtual void loadURL(const std::string& url) = 0;
    virtual std::string location() const = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    /// In stage points; none hides the page.
    virtual void setViewport(const std::optional<Rectangle>& viewport) = 0;
};

} // namespace platform
