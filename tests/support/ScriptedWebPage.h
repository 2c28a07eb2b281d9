#pragma once

#include "platform/kit/media/WebView.h"

#include <vector>

namespace platform {

/// An embedded browser that goes wherever the test sends it.
class ScriptedWebPage : public WebPage {
public:
    /// Makes web views supported until the runtime ends.
    static void install() {
        WebView::pageFactory = [] {
            auto page = create<ScriptedWebPage>();
            _latest = page;
            return page;
        };
    }

    /// The page of the newest web view, while that lives.
    static ScriptedWebPage* latest() { return _latest->get(); }

    /// Arrives at an address, as after a load, a link or a redirect.
    void visit(const std::string& url) {
        _history.resize(_shownCount++);
        _history.push_back(url);
        announceArrival();
    }

    void fail() { dispatchEventWith(WebView::ERROR); }

    /// The addresses asked for. Nothing loads until `visit`.
    std::vector<std::string> requests;
    std::optional<Rectangle> viewport;

    void loadURL(const std::string& url) override { requests.push_back(url); }
    std::string location() const override { return _shownCount > 0 ? _history[_shownCount - 1] : std::string(); }
    bool canGoBack() const override { return _shownCount > 1; }
    bool canGoForward() const override { return _shownCount < _history.size(); }
    void setViewport(const std::optional<Rectangle>& area) override { viewport = area; }

    void goBack() override {
        --_shownCount;
        announceArrival();
    }

    void goForward() override {
        ++_shownCount;
        announceArrival();
    }

private:
    void announceArrival() {
        const ReleaseScope scope;
        const std::string url = location();
        for (const std::string_view type : {WebView::LOCATION_CHANGING, WebView::LOCATION_CHANGE, Event::COMPLETE}) {
            dispatchEventWith(type, false, url);
        }
    }

    static inline Global<Ref<ScriptedWebPage>> _latest;

    std::vector<std::string> _history;
    std::size_t _shownCount = 0;
};

} // namespace platform
