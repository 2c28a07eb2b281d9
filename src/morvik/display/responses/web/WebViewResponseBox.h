#pragma once

#include "morvik/display/responses/ContentBox.h"
#include "platform/kit/media/WebView.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class TextInput;
} // namespace platform

namespace morvik {

/// Shows a sign-in page, with history buttons and its address. The caller watches the web view and closes the box
/// when the address holds the result; the player's one way out counts as a left response. While the box is on the
/// stage, the application draws few frames, which leaves the device to the page.
class WebViewResponseBox : public ContentBox {
public:
    /// Without a designer, the box takes nearly the whole stage.
    WebViewResponseBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
                       bool autoFitContent = false, double contentWidth = platform::NOT_A_NUMBER,
                       double contentHeight = platform::NOT_A_NUMBER);

    void loadURL(const std::string& url) { _webView->loadURL(url); }
    /// May hold credentials: never log it.
    std::string location() const { return _webView->location(); }
    platform::WebView& webView() const { return *_webView; }

protected:
    void draw() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void layOutControls();
    void locationChangeHandler();
    void goBack();
    void goForward();
    void refreshHistoryButtons();

    std::shared_ptr<platform::Button> _backButton;
    std::shared_ptr<platform::Button> _forwardButton;
    std::shared_ptr<platform::TextInput> _addressField;
    std::shared_ptr<platform::WebView> _webView;
    double _restoreFrameRate = 0;
};

} // namespace morvik
