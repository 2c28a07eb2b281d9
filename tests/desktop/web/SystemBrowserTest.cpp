/*
 * Lets SystemBrowser start real commands, and judges it by the arguments they get and by how they
 * end.
 */
#include "desktop/web/SystemBrowser.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace desktop {
namespace {

TEST(SystemBrowserTest, PassesAWebAddressAsOneUntouchedArgument) {
    const platform::TemporaryFolder folder;
    const std::string opener = folder.path() / "opener";
    // The script logs its argument count and first argument, so "1:" shows that nothing was split.
    // It appends without a newline, so a refused address that got through would spoil the same
    // line.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s:%s' $# \"$1\" >> \"$0.log\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    SystemBrowser browser(opener);
    for (const char* refused : {"--help", "file:///etc/passwd", "javascript:alert(1)", "example.org"}) {
        EXPECT_FALSE(browser.open(refused)) << refused;
    }
    EXPECT_TRUE(browser.open("https://example.org/?a=$(id);b='1'&c"));

    std::string passed;
    std::getline(std::ifstream(opener + ".log"), passed);
    EXPECT_EQ(passed, "1:https://example.org/?a=$(id);b='1'&c");
}

TEST(SystemBrowserTest, ReportsAnOpenerThatFailsOrIsMissing) {
    EXPECT_FALSE(SystemBrowser("false").open("https://example.org"));
    EXPECT_FALSE(SystemBrowser("no-such-opener").open("https://example.org"));
}

} // namespace
} // namespace desktop
