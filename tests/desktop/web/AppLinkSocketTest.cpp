#include "desktop/web/AppLinkSocket.h"
#include "platform/core/Error.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <barrier>
#include <csignal>
#include <thread>

namespace desktop {
namespace {

using namespace std::chrono_literals;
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

TEST_F(AppLinkSocketTest, WhatIsNoLinkIsDroppedAndAStartWithoutOneOnlyCallsTheGame) {
    AppLinkSocket game(folder);
    game.receive();
    for (const std::string& message :
         {std::string("plain"), std::string("a:\n"), "a:" + std::string(AppLinkSocket::MAX_LINK_SIZE, 'x')}) {
        ASSERT_TRUE(send(message));
        EXPECT_EQ(game.receive(), Links());
    }
    EXPECT_TRUE(send(""));
    EXPECT_EQ(game.receive(), Links{""});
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

TEST_F(AppLinkSocketTest, OfTwoStartsAtTheSameInstantOneIsTheGameAndTheOtherHandsItsLinkOver) {
    for (int round = 0; round < 20; ++round) {
        // A double-click on the desktop's launcher brings no link; a login that returns twice brings one each.
        const auto linkOf = [round](std::size_t start) {
            return round % 2 == 0 ? std::string() : "app://start?number=" + std::to_string(start);
        };
        const std::filesystem::path roundFolder = temporary.path() / std::to_string(round);
        std::array<std::optional<AppLinkSocket>, 2> starts;
        std::array<bool, 2> handedOver{};
        std::barrier together(2);
        {
            const auto start = [&](std::size_t number) {
                together.arrive_and_wait();
                handedOver.at(number) = starts.at(number).emplace(roundFolder).send(linkOf(number));
            };
            const std::jthread first(start, 0);
            const std::jthread second(start, 1);
        }
        ASSERT_NE(handedOver[0], handedOver[1]) << "round " << round;
        const std::size_t game = handedOver[0] ? 1 : 0;
        EXPECT_EQ(starts.at(game)->receive(), Links{linkOf(1 - game)}) << "round " << round;
    }
}

TEST_F(AppLinkSocketTest, AGameThatWasKilledLeavesNoClaimBehind) {
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t killed = fork();
    if (killed == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const AppLinkSocket game(folder);
        if (write(ready[1], "", 1) == 1) {
            pause();
        }
        std::_Exit(EXIT_FAILURE);
    }
    char byte = 1;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(send("app://to-the-game"));
    kill(killed, SIGKILL);
    waitpid(killed, nullptr, 0);

    AppLinkSocket next(folder);
    EXPECT_FALSE(next.send("app://its-own"));
    EXPECT_TRUE(send("app://to-the-next"));
    EXPECT_EQ(next.receive(), Links{"app://to-the-next"});
}

TEST_F(AppLinkSocketTest, AStartWaitsForAGameThatHasClaimedButDoesNotListenYet) {
    struct Case {
        const char* name;
        std::chrono::milliseconds claimHeld; // until the game ends; zero for ever
    };
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    for (const Case& game : {Case{"ends before it listens", 300ms}, Case{"never listens", 0ms}}) {
        SCOPED_TRACE(game.name);
        // The claim as a game holds it between taking it and listening.
        std::optional<FileDescriptor> claim(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_EQ(flock(claim->get(), LOCK_EX | LOCK_NB), 0);
        const auto start = std::chrono::steady_clock::now();
        std::jthread ending;
        if (game.claimHeld > 0ms) {
            ending = std::jthread([&] {
                std::this_thread::sleep_for(game.claimHeld);
                claim.reset();
            });
            EXPECT_FALSE(send("app://late")) << "this start plays";
            EXPECT_GE(std::chrono::steady_clock::now() - start, game.claimHeld);
        } else {
            EXPECT_THROW(send("app://late"), platform::Error);
            EXPECT_GE(std::chrono::steady_clock::now() - start, AppLinkSocket::HANDOVER_WAIT);
        }
    }
}

} // namespace
} // namespace desktop
