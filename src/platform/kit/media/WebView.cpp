/*
 * Drives a page that the system draws outside the display tree, passing its events on and telling
 * it where to lie. Where no page can be made, the pointer stays null and the view is an empty
 * control whose loadURL answers with an error event.
 */
#include "platform/kit/media/WebView.h"

#include "platform/kit/popup/PopUpManager.h"

namespace platform {

WebView::WebView() : _page(isSupported() ? (*pageFactory)() : nullptr) {
    if (!_page) {
        return;
    }
    for (const std::string_view type : {LOCATION_CHANGING, LOCATION_CHANGE, Event::COMPLETE, ERROR}) {
        _page->addEventListener(type, this,
                                [this](Event& event) { dispatchEventWith(event.type(), false, event.data()); });
    }
    addEventListener(Event::ENTER_FRAME, this, &WebView::placePage); // an ancestor may move without telling
}

void WebView::loadURL(const std::string& url) {
    if (_page) {
        _page->loadURL(url);
    } else {
        dispatchEventWith(ERROR, false, "Web views are not supported.");
    }
}

void WebView::historyBack() {
    // The check also covers a view without a page.
    if (isHistoryBackEnabled()) {
        _page->goBack();
    }
}

void WebView::historyForward() {
    if (isHistoryForwardEnabled()) {
        _page->goForward();
    }
}

void WebView::placePage() {
    if (_page) {
        // The page lies over the whole stage, so it has to give way to a pop-up.
        const bool isShown = stage() && isVisible() && !PopUpManager::isCovered(*this);
        _page->setViewport(isShown ? std::optional(boundsIn(nullptr)) : std::nullopt);
    }
}

void WebView::onRemovedFromStage() {
    if (_page) {
        _page->setViewport(std::nullopt);
    }
}

void WebView::dispose() {
    if (_page) {
        // The listeners hold a bare pointer to this view and go first, so that a page that
        // outlives it, or reports while being hidden, cannot call back.
        _page->removeEventListenersOf(*this);
        _page->setViewport(std::nullopt);
    }
    Control::dispose();
}

} // namespace platform
