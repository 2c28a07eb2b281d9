/*
 * Wraps a web view in a content box with a tool bar of back, forward and a read-only address. The
 * constructor builds and anchors the controls, and from then on the web view's location changes
 * drive the address field and the state of the history buttons. Entering the stage lowers the
 * frame rate of the whole application, and leaving it puts the earlier rate back, so the two
 * handlers must stay a pair.
 */
#include "morvik/display/responses/web/WebViewResponseBox.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "platform/kit/edit/TextInput.h"
#include "platform/kit/layout/AnchorLayout.h"
#include "platform/kit/layout/LayoutGroup.h"
#include "platform/stage/Runtime.h"

namespace morvik {
namespace {

constexpr double BROWSING_FRAME_RATE = 7;
constexpr double SIDE_MARGIN = 15;
constexpr double END_MARGIN = 25;
/// The height of the tool bar, and the width of each of its buttons.
constexpr double TOOL_SIZE = 40;
// Leaves 10 units between the tool bar, which is 40 high, and the page.
constexpr double PAGE_TOP = 50;
constexpr double HISTORY_ICON_SCALE = 0.5;
constexpr double UNAVAILABLE_ALPHA = 0.5;

// The label is empty and the skin transparent, so the icon is all that shows of the button, while
// the area that reacts is the full 40 by 40.
std::shared_ptr<platform::Button> createHistoryButton(std::string_view textureName, const TriggeredFunc& onTriggered) {
    auto button =
        GUIUtil::createGUIButton(GUIUtil::createIcon(DefaultTheme::uiTexture(textureName), HISTORY_ICON_SCALE), "",
                                 ThemeSettings::TRANSPARENT_SKIN, onTriggered);
    button->setSize(TOOL_SIZE, TOOL_SIZE);
    return button;
}

// Dims a button as well as disabling it, so that the player can see there is no page in that
// direction.
void setAvailable(platform::Button& button, bool isAvailable) {
    button.setEnabled(isAvailable);
    button.setAlpha(isAvailable ? 1 : UNAVAILABLE_ALPHA);
}

} // namespace

WebViewResponseBox::WebViewResponseBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer,
                                       std::string_view title, bool autoFitContent, double contentWidth,
                                       double contentHeight)
    : ContentBox(prototype,
                 designer.value_or(GUIDesigner::createScreenGUI(SIDE_MARGIN, END_MARGIN, SIDE_MARGIN, END_MARGIN)),
                 title, platform::create<platform::LayoutGroup>(), autoFitContent, contentWidth, contentHeight),
      _backButton(createHistoryButton("prev", {this, &WebViewResponseBox::goBack})),
      _forwardButton(createHistoryButton("next", {this, &WebViewResponseBox::goForward})),
      _addressField(platform::create<platform::TextInput>()), _webView(platform::create<platform::WebView>()) {
    getTemplate().setResponseArea(
        {DefaultTemplate::getResponseData(nullptr, "Exit Without Auth", *ResponseData::RIGHT_RESPONSE_STYLE,
                                          {this, &WebViewResponseBox::leftButtonTriggerHandler})});
    _addressField->setHeight(TOOL_SIZE);
    // The field only displays the address; typing into it is not a way to navigate.
    _addressField->setEnabled(false);
    _webView->addEventListener(platform::WebView::LOCATION_CHANGE, this, &WebViewResponseBox::locationChangeHandler);
    // Comes last, since it adds the controls created above to the group.
    layOutControls();
}

void WebViewResponseBox::draw() {
    ContentBox::draw();
    refreshHistoryButtons();
}

// The rate is saved before it is lowered. If the application runs at 60, the box stores 60, sets
// 7, and onRemovedFromStage returns to 60.
void WebViewResponseBox::onAddedToStage() {
    platform::NativeStage& screen = platform::runtime().nativeStage();
    _restoreFrameRate = screen.frameRate();
    screen.setFrameRate(BROWSING_FRAME_RATE);
    ContentBox::onAddedToStage();
}

void WebViewResponseBox::onRemovedFromStage() {
    ContentBox::onRemovedFromStage();
    platform::runtime().nativeStage().setFrameRate(_restoreFrameRate);
}

void WebViewResponseBox::layOutControls() {
    // The cast holds because the constructor always passes a LayoutGroup as the content.
    auto& group = static_cast<platform::LayoutGroup&>(*_content);
    const auto layout = platform::create<platform::AnchorLayout>();
    group.setLayout(layout);
    layout->setAnchors(*group.addChild(_backButton), {.top = 0, .left = 0});
    layout->setAnchors(*group.addChild(_forwardButton), {.top = 0, .left = TOOL_SIZE});
    // The two buttons take 0 to 40 and 40 to 80, so the address starts at 80 and stretches to the
    // right edge.
    layout->setAnchors(*group.addChild(_addressField), {.top = 0, .right = 0, .left = 2 * TOOL_SIZE});
    layout->setAnchors(*group.addChild(_webView), {.top = PAGE_TOP, .right = 0, .bottom = 0, .left = 0});
}

// Catches every move of the page, including links followed inside it, which the history buttons
// would otherwise not notice.
void WebViewResponseBox::locationChangeHandler() {
    _addressField->setText(location());
    refreshHistoryButtons();
}

// Asks the web view again instead of relying on the button, whose state dates from the last
// refresh. The buttons are refreshed even if there was nowhere to go, which corrects a stale one.
void WebViewResponseBox::goBack() {
    if (_webView->isHistoryBackEnabled()) {
        _webView->historyBack();
    }
    refreshHistoryButtons();
}

void WebViewResponseBox::goForward() {
    if (_webView->isHistoryForwardEnabled()) {
        _webView->historyForward();
    }
    refreshHistoryButtons();
}

void WebViewResponseBox::refreshHistoryButtons() {
    setAvailable(*_backButton, _webView->isHistoryBackEnabled());
    setAvailable(*_forwardButton, _webView->isHistoryForwardEnabled());
}

} // namespace morvik
