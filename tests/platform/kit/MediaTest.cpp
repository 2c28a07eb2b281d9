/*
 * Checks an image loader against scripted web replies and a web view against a scripted page,
 * including what each does when a picture cannot be read or no host offers pages.
 */
#include "platform/kit/KitTest.h"
#include "platform/kit/media/ImageLoader.h"
#include "support/ScriptedWebPage.h"

namespace platform {
namespace {

using MediaTest = KitTest;

TEST_F(MediaTest, ALoaderFitsTheLatestPictureAndSurvivesAFailure) {
    const Bytes png = encodePng(solidBitmap(20, 10));
    const WebReply picture = ScriptedWeb::ok({png.begin(), png.end()});
    const auto loader = show(create<ImageLoader>(), {0, 0, 100, 100});
    loader->setSource(std::string("https://example.com/old"));
    loader->setSource(std::string("https://example.com/new"));
    // The second source has replaced this request, so its late reply must not supply a texture.
    testHost.peer.answer("old", picture);
    EXPECT_FALSE(loader->texture());
    testHost.peer.answer("new", picture);
    frame();
    // The 20 by 10 picture grows fivefold to fit the width, and centring leaves (100 - 50) / 2 =
    // 25 above it.
    EXPECT_EQ(loader->childAt(0)->bounds(), (Rectangle{0, 25, 100, 50}));

    const int& failures = countOf(*loader, ErrorEvent::IO_ERROR);
    loader->setSource(std::string("https://example.com/broken"));
    // The request succeeds but its body is no picture, which must count as a failure and hide the
    // previous one.
    testHost.peer.answer("broken", ScriptedWeb::ok("no picture"));
    frame();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(loader->childAt(0)->isVisible());
}

TEST_F(MediaTest, AWebViewIsUnsupportedUntilAHostOffersPages) {
    const auto unsupported = create<WebView>();
    const int& errors = countOf(*unsupported, WebView::ERROR);
    unsupported->loadURL("https://example.com/");
    EXPECT_EQ(errors, 1);

    ScriptedWebPage::install();
    const auto view = show(create<WebView>(), {10, 20, 100, 200});
    ScriptedWebPage& page = *ScriptedWebPage::latest();
    const int& moves = countOf(*view, WebView::LOCATION_CHANGE);
    page.visit("https://example.com/a");
    page.visit("https://example.com/b");
    view->historyBack();
    // There is no page left to go back to, so this adds no fourth location change.
    view->historyBack();
    EXPECT_EQ(view->location(), "https://example.com/a");
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(page.viewport, (Rectangle{10, 20, 100, 200}));
    view->removeFromParent();
    EXPECT_FALSE(page.viewport);
}

} // namespace
} // namespace platform
