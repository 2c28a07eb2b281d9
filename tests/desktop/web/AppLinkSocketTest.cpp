#include "desktop/web/AppLinkSocket.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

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
    EXPECT_EQ(next.receive(), std::nullopt);
    EXPECT_EQ(oldest->receive(), "app://one?code=1");

    oldest.reset();
    next.receive();
    EXPECT_TRUE(send("app://two"));
    EXPECT_EQ(next.receive(), "app://two");
}

TEST_F(AppLinkSocketTest, WhatIsNoLinkIsDropped) {
    AppLinkSocket game(folder);
    game.receive();
    for (const std::string& message : {std::string(), std::string("plain"), std::string("a:\n"),
                                       "a:" + std::string(AppLinkSocket::MAX_LINK_SIZE, 'x')}) {
        ASSERT_TRUE(send(message));
        EXPECT_EQ(game.receive(), std::nullopt);
    }
}

TEST_F(AppLinkSocketTest, NoLinkGoesToAFolderThatOthersCanEnter) {
    AppLinkSocket game(folder);
    game.receive();
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    EXPECT_FALSE(send("app://secret"));
}

} // namespace
} // namespace desktop
