#include "desktop/web/AppLinkSocket.h"
#include "platform/core/Error.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using Links = std::vector<std::string>;

class AppLinkSocketTest : public testing::Test {
protected:
    bool send(const std::string& link) const { return AppLinkSocket(folder).send(link); }

    platform::TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path() / "links";
};

TEST_F(AppLinkSocketTest, TheOldestGameReceivesAndTheNextTakesOver) {
    EXPECT_FALSE(send("app://nobody"));
    std::optional<AppLinkSocket> oldest(folder);
    AppLinkSocket next(folder);
    oldest->receive();
    next.receive();

    EXPECT_TRUE(send("app://one?code=1"));
    EXPECT_EQ(next.receive(), Links());
    EXPECT_EQ(oldest->receive(), Links{"app://one?code=1"});

    oldest.reset();
    next.receive();
    EXPECT_TRUE(send("app://two"));
    EXPECT_EQ(next.receive(), Links{"app://two"});
}

TEST_F(AppLinkSocketTest, WhatIsNoLinkIsDropped) {
    AppLinkSocket game(folder);
    game.receive();
    for (const std::string& message : {std::string(), std::string("plain"), std::string("a:\n"),
                                       "a:" + std::string(AppLinkSocket::MAX_LINK_SIZE, 'x')}) {
        ASSERT_TRUE(send(message));
        EXPECT_EQ(game.receive(), Links());
    }
}

TEST_F(AppLinkSocketTest, NoLinkGoesToAFolderThatOthersCanEnter) {
    AppLinkSocket game(folder);
    game.receive();
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    EXPECT_FALSE(send("app://secret"));
}

TEST_F(AppLinkSocketTest, ASecondStartGivesUpOnAGameThatTakesNoLinksRatherThanStartAnother) {
    AppLinkSocket game(folder);
    game.receive();
    const auto fillTheQueue = [&] {
        for (int sent = 0; sent < 1000; ++sent) {
            if (!send("app://more")) {
                return;
            }
        }
    };
    EXPECT_THROW(fillTheQueue(), platform::Error);
}

} // namespace
} // namespace desktop
