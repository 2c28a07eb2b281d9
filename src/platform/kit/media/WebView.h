#pragma once

#include "platform/kit/core/Control.h"

#include <functional>
#include <optional>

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

/// A web page as a control. It dispatches "locationChanging", "locationChange", "complete" and "error", with the
/// data that the page gave them. A location may hold credentials: it is never logged.
class WebView : public Control {
public:
    static constexpr std::string_view LOCATION_CHANGING = "locationChanging";
    static constexpr std::string_view LOCATION_CHANGE = "locationChange";
    static constexpr std::string_view ERROR = "error";

    /// Set by a host that can embed a browser.
    static inline Global<std::function<std::shared_ptr<WebPage>()>> pageFactory;
    static bool isSupported() { return static_cast<bool>(*pageFactory); }

    WebView();

    /// Dispatches "error" where web views are not supported.
    void loadURL(const std::string& url);
    std::string location() const { return _page ? _page->location() : std::string(); }
    bool isHistoryBackEnabled() const { return _page && _page->canGoBack(); }
    bool isHistoryForwardEnabled() const { return _page && _page->canGoForward(); }
    void historyBack();
    void historyForward();

    void dispose() override;

protected:
    void arrange() override { placePage(); }
    void onRemovedFromStage() override;

private:
    void placePage();

    std::shared_ptr<WebPage> _page;
};

} // namespace platform
