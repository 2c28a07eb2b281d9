#pragma once

#include "platform/core/Callback.h"
#include "platform/kit/core/Control.h"
#include "platform/kit/media/WebPage.h"

namespace platform {

/// A web page as a control. It dispatches "locationChanging", "locationChange", "complete" and "error", with the
/// data that the page gave them. A location may hold credentials: it is never logged.
class WebView : public Control {
public:
    static constexpr std::string_view LOCATION_CHANGING = "locationChanging";
    static constexpr std::string_view LOCATION_CHANGE = "locationChange";
    static constexpr std::string_view ERROR = "error";

    /// Set by a host that can embed a browser.
    static inline Global<Callback<std::shared_ptr<WebPage>()>> pageFactory;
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
