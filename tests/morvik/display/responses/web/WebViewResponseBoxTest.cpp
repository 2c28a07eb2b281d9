/*
 * Tests a box that shows a web page with a tool bar, using a scripted page in place of a browser.
 * Visits made on the page have to reach the buttons, the address field and the location that the
 * box reports. The box also changes the frame rate of the stage while it is open.
 */
#include "morvik/display/responses/web/WebViewResponseBox.h"
#include "platform/kit/edit/TextInput.h"
#include "support/ScriptedWebPage.h"
#include "support/ThemeTest.h"

namespace morvik {

class WebViewResponseBoxTest : public ThemeTest {
protected:
    WebViewResponseBoxTest() {
        // Must come before the box is created, so that the box gets the scripted page.
        platform::ScriptedWebPage::install();
        box = platform::create<WebViewResponseBox>(nullptr, OptionalDesigner(), "Authentication");
        box->loadURL("https://sign.in/");
        box->show();
        frame();
    }

    platform::Button& tool(int index) {
        // The buttons share a parent with the web view and are its first children, so this depends
        // on the order in which they were added.
        return dynamic_cast<platform::Button&>(*box->webView().parent()->childAt(index));
    }

    std::shared_ptr<WebViewResponseBox> box;
};

TEST_F(WebViewResponseBoxTest, TheToolBarFollowsThePage) {
    platform::ScriptedWebPage& page = *platform::ScriptedWebPage::latest();
    platform::Button& back = tool(0);
    platform::Button& forward = tool(1);
    EXPECT_EQ(page.requests, std::vector<std::string>{"https://sign.in/"});
    EXPECT_FALSE(back.isEnabled() || forward.isEnabled());

    page.visit("https://sign.in/");
    page.visit("https://sign.in/?secret");
    EXPECT_EQ(back.alpha(), 1);
    // A button that cannot be used is shown at half strength. After two visits there is a page to
    // go back to but none ahead.
    EXPECT_EQ(forward.alpha(), 0.5);
    tap(back);
    EXPECT_EQ(findAll<platform::TextInput>().at(0)->text(), "https://sign.in/");
    tap(forward);
    EXPECT_EQ(box->location(), "https://sign.in/?secret");
    // The query may carry login data. The box reports the full address, but the log must not
    // contain it.
    EXPECT_FALSE(hasLogged("secret"));
}

TEST_F(WebViewResponseBoxTest, LeavingConfirmsNothingAndRestoresTheFrameRate) {
    // The stage runs at 7 frames while the page is open, and closing must bring back 60.
    EXPECT_EQ(platform::runtime().nativeStage().frameRate(), 7);
    tapButton("Exit Without Auth");
    EXPECT_FALSE(box->hasShown() || box->isRightButtonTriggered());
    EXPECT_EQ(platform::runtime().nativeStage().frameRate(), 60);
}

} // namespace morvik
